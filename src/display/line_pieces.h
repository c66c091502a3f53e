// Screen and sheet lines are fixed pieces and numbers one after the other,
// with no blanks added between them.
#pragma once

#include "platform/machine.h"

#include <initializer_list>
#include <source_location>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// A fixed piece, taken as it stands, or a number.
using LinePiece = std::variant<std::string_view, double>;

// Writes the pieces from (row, col), numbers as PrintNumber shows them with
// their sign position and trailing blank, and ends the row. Nothing spills
// into the next row: the row is cut at column 80, and where that would cut a
// number (also one inside a fixed piece), before it. A number that cannot be
// shown is an error at the caller's line.
void PrintLineAt(platform::Machine& pc, int row, int col, std::initializer_list<LinePiece> pieces,
                 std::source_location where = std::source_location::current());
void PrintLineAt(platform::Machine& pc, int row, int col, std::span<const LinePiece> pieces,
                 std::source_location where);

// The pieces as one stored text, numbers through NumberText.
std::string JoinLine(std::initializer_list<LinePiece> pieces,
                     std::source_location where = std::source_location::current());
std::string JoinLine(std::span<const LinePiece> pieces, std::source_location where);
