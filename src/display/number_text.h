// How numbers look as text, how they are rounded and how typed numbers are read.
#pragma once

#include "platform/machine.h"

#include <source_location>
#include <string>
#include <string_view>

// Sign position (" " or "-"), then at most 15 significant digits: plain when that
// needs no more than 15 digits, else "d.dddE+n". No "0" before the point; every
// zero is " 0". A non-finite value is an overflow error at the caller's line.
std::string NumberText(double x, std::source_location where = std::source_location::current());

// NumberText and one blank at the print cursor, starting a new row if the text
// would not fit into the rest of this one.
void PrintNumber(platform::Machine& pc, double x,
                 std::source_location where = std::source_location::current());
// Whether PrintNumber, with the cursor at col, starts a new row for a text of
// this length (its blank included).
bool NumberStartsNewRow(int col, int printedLength);

// x rounded to n decimals (0 to 18), a tie going to the even neighbour.
double RoundTo(double x, int n);
// RoundTo, unless that would show a nonzero x as 0: then x itself, which
// NumberText writes in exponent form where it is that small.
double RoundToNonZero(double x, int n);

// The value of the readable beginning of a typed text: blanks, tabs and line
// feeds, a sign, digits with at most one point, an exponent after E, e, D or d.
// Without any digit 0. Never fails: beyond the range of a double it gives the
// largest double with the sign, below it zero.
double ReadNumber(std::string_view text);
