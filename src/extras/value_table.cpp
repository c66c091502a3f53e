/*
 * Prints eight x values with their y entries below them and draws the separating lines around the
 * cells. The y entries are all gathered before the first is printed, because whether one is shown
 * depends on those to its right. TableText prepares a y as text, and the table prints such a text
 * unchanged.
 */
#include "extras/value_table.h"

#include "display/number_text.h"
#include "platform/box_chars.h"
#include "platform/codepage.h"
#include "platform/machine.h"
#include "screen/colours.h"

#include <array>
#include <cmath>
#include <limits>

namespace {

constexpr int kLabelColumn = 4;
constexpr int kXRow = 24;
constexpr int kRuleFirstColumn = 3;
constexpr int kRuleLastColumn = 76;
constexpr unsigned char kRuleChar = platform::box::kHorizontal;
constexpr int kFirstX = -3;
constexpr int kLastX = 4;
constexpr int kEntries = kLastX - kFirstX + 1;
constexpr int kCellWidth = 8;
constexpr double kBlankFrom = 1e10;

void PrintAt(platform::Machine& pc, int row, int col, std::string_view text) {
  pc.Locate(row, col);
  pc.Print(text);
  pc.NewLine();
}

// Counts entries from 0: entry 0 starts at column 11, the last one, 7, at column 67.
int ColumnOf(int entry) {
  return kCellWidth * (entry + 1) + 3;
}

std::string EntryText(const TableEntry& entry) {
  if (const auto* number = std::get_if<double>(&entry)) {
    return NumberText(*number);
  }
  return std::get<std::string>(entry);
}

void PrintEntry(platform::Machine& pc, int row, int col, const TableEntry& entry) {
  pc.Locate(row, col);
  if (const auto* number = std::get_if<double>(&entry)) {
    PrintNumber(pc, *number);
  } else {
    pc.Print(std::get<std::string>(entry));
  }
  pc.NewLine();
}

// An entry that runs into the next one shown would lose its end under it and
// read as a wrong number, so its cell stays blank. The last entry has the
// rest of the row.
std::array<bool, kEntries> ShownEntries(const std::array<TableEntry, kEntries>& entries) {
  std::array<bool, kEntries> shown{};
  int nextStart = std::numeric_limits<int>::max();
  // Runs from right to left, since an entry can only be judged once the start of the next one
  // shown is known.
  for (int k = kEntries - 1; k >= 0; --k) {
    const int length = static_cast<int>(EntryText(entries[k]).size());
    // Entry 3 starts at column 35 and entry 4 at 43, so 8 characters just fit and a ninth blanks
    // the cell.
    shown[k] = k == kEntries - 1 || ColumnOf(k) + length <= nextStart;
    // A hidden or empty entry leaves nextStart alone, so the entry to its left may run on through
    // the free cell.
    if (shown[k] && length > 0) {
      nextStart = ColumnOf(k);
    }
  }
  return shown;
}

} // namespace

void PrintValueTable(platform::Machine& pc, const std::function<TableEntry(double)>& entry,
                     TableRows rows) {
  const int yRow = rows == TableRows::Two ? kXRow + 1 : kXRow + 2;
  PrintAt(pc, kXRow, kLabelColumn, "x :");
  PrintAt(pc, yRow, kLabelColumn, "y :");
  if (rows == TableRows::Three) {
    // The rule is text of 74 characters, columns 3 to 76, in the row that the three-row form keeps
    // free between x and y.
    PrintAt(pc, kXRow + 1, kRuleFirstColumn,
            std::string(kRuleLastColumn - kRuleFirstColumn + 1, static_cast<char>(kRuleChar)));
  }
  std::array<TableEntry, kEntries> ys;
  for (int k = 0; k < kEntries; ++k) {
    const int x = kFirstX + k;
    PrintEntry(pc, kXRow, ColumnOf(k), static_cast<double>(x));
    ys[k] = entry(x);
  }
  const std::array<bool, kEntries> shown = ShownEntries(ys);
  for (int k = 0; k < kEntries; ++k) {
    if (shown[k]) {
      PrintEntry(pc, yRow, ColumnOf(k), ys[k]);
    }
  }
  auto& g = pc.Graphics();
  // Two rows leave no text row for a rule, so a drawn line divides them. With three rows only the
  // upright line is needed, 16 pixels longer to reach past the lower row.
  if (rows == TableRows::Two) {
    g.Line(20, 383, 620, 383, kWhite);
    g.Line(50, 370, 50, 398, kWhite);
  } else {
    g.Line(50, 370, 50, 414, kWhite);
  }
}

std::string TableText(std::optional<double> y) {
  // Written as a negated "less than" so that NaN, for which every such comparison fails, is
  // blanked too. The absolute value treats large negative numbers alike.
  if (!y || !(std::fabs(*y) < kBlankFrom)) {
    return "";
  }
  return NumberText(RoundTo(*y, 2));
}
