#include "extras/value_table.h"

#include "display/number_text.h"
#include "platform/codepage.h"
#include "platform/machine.h"
#include "screen/colours.h"

#include <cmath>

namespace {

constexpr int kLabelColumn = 4;
constexpr int kXRow = 24;
constexpr int kRuleFirstColumn = 3;
constexpr int kRuleLastColumn = 76;
constexpr unsigned char kRuleChar = 196;
constexpr int kFirstX = -3;
constexpr int kLastX = 4;
constexpr double kBlankFrom = 1e10;

void PrintAt(int row, int col, std::string_view text) {
  auto& pc = platform::machine();
  pc.Locate(row, col);
  pc.Print(text);
  pc.NewLine();
}

void PrintEntry(int row, int col, const TableEntry& entry) {
  auto& pc = platform::machine();
  pc.Locate(row, col);
  if (const auto* number = std::get_if<double>(&entry)) {
    PrintNumber(*number);
  } else {
    pc.Print(std::get<std::string>(entry));
  }
  pc.NewLine();
}

} // namespace

void PrintValueTable(const std::function<TableEntry(double)>& entry, TableRows rows) {
  const int yRow = rows == TableRows::Two ? kXRow + 1 : kXRow + 2;
  PrintAt(kXRow, kLabelColumn, "x :");
  PrintAt(yRow, kLabelColumn, "y :");
  if (rows == TableRows::Three) {
    PrintAt(kXRow + 1, kRuleFirstColumn,
            std::string(kRuleLastColumn - kRuleFirstColumn + 1, static_cast<char>(kRuleChar)));
  }
  int tableColumn = 0;
  for (int x = kFirstX; x <= kLastX; ++x) {
    ++tableColumn;
    const int col = 8 * tableColumn + 3;
    PrintEntry(kXRow, col, static_cast<double>(x));
    PrintEntry(yRow, col, entry(x));
  }
  auto& g = platform::machine().Graphics();
  if (rows == TableRows::Two) {
    g.Line(20, 383, 620, 383, kWhite);
    g.Line(50, 370, 50, 398, kWhite);
  } else {
    g.Line(50, 370, 50, 414, kWhite);
  }
}

std::string TableText(std::optional<double> y) {
  if (!y || !(std::fabs(*y) < kBlankFrom)) {
    return "";
  }
  return NumberText(RoundTo(*y, 2));
}
