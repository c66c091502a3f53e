#include "extras/value_table.h"

#include "display/number_text.h"
#include "platform/box_chars.h"
#include "platform/codepage.h"
#include "platform/machine.h"
#include "screen/colours.h"

#include <array>
#include <cmath>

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
constexpr int kColumns = platform::TextScreen::kColumns;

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

// The cells an entry's text covers where it really lands, counted from the
// start of the y row: a number that does not fit into the rest of the row
// starts the next one, and its blank follows it.
struct Cells {
  int first = 0;
  int text = 0;    // the cells of its text
  int printed = 0; // and of its blank
};

Cells CellsOf(int k, const TableEntry& entry) {
  const int col = ColumnOf(k);
  const int length = static_cast<int>(EntryText(entry).size());
  if (!std::holds_alternative<double>(entry)) {
    return {col - 1, length, length};
  }
  const int first = NumberStartsNewRow(col, length + 1) ? kColumns : col - 1;
  return {first, length, length + 1};
}

// Whether the entry printed later covers part of own's text (own's blank may
// go under it).
bool Covers(const Cells& later, const Cells& own) {
  return later.printed > 0 && later.first < own.first + own.text &&
         own.first < later.first + later.printed;
}

// An entry that runs into one shown after it would lose its end under it and
// read as a wrong number, so its cell stays blank. The last entry has the
// rest of the row.
std::array<bool, kEntries> ShownEntries(const std::array<TableEntry, kEntries>& entries) {
  std::array<bool, kEntries> shown{};
  std::array<Cells, kEntries> cells;
  for (int k = kEntries - 1; k >= 0; --k) {
    cells[k] = CellsOf(k, entries[k]);
    shown[k] = true;
    for (int later = k + 1; later < kEntries; ++later) {
      shown[k] = shown[k] && !(shown[later] && Covers(cells[later], cells[k]));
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
