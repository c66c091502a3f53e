// Result lines of the graph screen, written piece by piece.
#pragma once

#include <initializer_list>
#include <source_location>
#include <string_view>
#include <variant>

// A fixed piece, written as it stands, or a number, written by PrintNumber
// with its sign position and trailing blank.
using LineItem = std::variant<std::string_view, double>;

// Writes the items one after the other from (row, col), nothing in between;
// a number that cannot be shown is an error at the caller's line.
void PrintLineAt(int row, int col, std::initializer_list<LineItem> items,
                 std::source_location where = std::source_location::current());
