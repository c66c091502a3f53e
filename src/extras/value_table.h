// The x/y value table of the linear, power, exponential and cubic tasks, in
// the results frame below the graph.
#pragma once

#include "platform/machine.h"

#include <functional>
#include <optional>
#include <string>
#include <variant>

enum class TableRows {
  Two,   // x in row 24, y in row 25
  Three, // x in row 24, a rule in row 25, y in row 26
};

// A y entry: a number, written as PrintNumber writes it, or a text as it stands.
using TableEntry = std::variant<double, std::string>;

// x = -3 ... 4 with entry(x) below each, the k-th at column 8k + 3. A number
// that does not fit into the rest of its row starts the next, as PrintNumber
// writes it; an entry that would run into one shown after it, where that one
// lands, leaves its cell blank.
void PrintValueTable(platform::Machine& pc, const std::function<TableEntry(double)>& entry,
                     TableRows rows);

// The text of a y in the three-row table: rounded to 2 decimals, a blank cell
// from 10^10 on and where y is too large to be computed.
std::string TableText(std::optional<double> y);
