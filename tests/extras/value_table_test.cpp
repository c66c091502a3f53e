/*
 * Checks the table of values for x from -3 to 4 that PrintValueTable writes under the graph, both
 * as text and as pixels. A function supplies the entry for a given x, as a number or a ready text,
 * and the layout decides whether y stands in row 25 or, below a rule, in row 26. The tests read
 * whole 80-column rows and single pixels back from the scripted machine; TableText, which makes
 * the rounded texts, is also tested by itself.
 */
#include "extras/value_table.h"
#include "screen/colours.h"
#include "screen/screen_routines.h"
#include "support/case_name.h"
#include "support/recorded_text.h"
#include "support/scripted_machine.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

using testing_support::RecordedText;

class ValueTable : public testing::Test {
protected:
  void SetUp() override { SetScreen(pc.machine(), kGraphicsMode, kWhite, kGreen); }
  // Reads the full width, trailing blanks included, so an expected row must come to exactly 80
  // columns.
  std::string Row(int row) const { return RecordedText(pc.machine(), row, 1, 80); }
  int Pixel(int x, int y) const { return pc.machine().Graphics().Pixel(x, y); }
  testing_support::ScriptedMachine pc;
};

const std::string kXRow =
    "   x :    -3      -2      -1       0       1       2       3       4            ";
const std::string kBlankRow(80, ' ');

struct TableCase {
  const char* what;
  std::function<TableEntry(double)> entry;
  TableRows rows;
  std::string row25;
  std::string row26;
};

void PrintTo(const TableCase& c, std::ostream* os) {
  *os << c.what;
}

// ValueTable already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class Rows : public ValueTable, public testing::WithParamInterface<TableCase> {};

// Every column of the rows: the entries 8 columns apart from column 11, a
// blank cell for an entry longer than it, the last entry in the next row when
// it does not fit its own.
TEST_P(Rows, FillTheirColumns) {
  const TableCase& c = GetParam();
  PrintValueTable(pc.machine(), c.entry, c.rows);
  EXPECT_EQ(Row(24), kXRow);
  EXPECT_EQ(Row(25), c.row25);
  EXPECT_EQ(Row(26), c.row26);
  // Row 27 stays blank in both layouts, even when the last entry has moved down to row 26.
  EXPECT_EQ(Row(27), kBlankRow);
}

// Two blanks, 74 line characters and four blanks make 80 columns. The line character takes several
// bytes in UTF-8, so it is appended as a string, not repeated as a single char.
std::string RuleRow() {
  std::string row = "  ";
  for (int i = 0; i < 74; ++i) {
    row += "\u2500";
  }
  return row + "    ";
}

// The entry for x starts at column 11 + 8(x + 3), the last one at column 67 with 14 columns left.
// In these rows a longer entry stands where the cell it runs into is free: with x * -1e13 the
// entry for 4 has 15 characters and moves down, so the one for 3 is whole, 2 is blank and 1 is
// whole again.
INSTANTIATE_TEST_SUITE_P(
    All, Rows,
    testing::Values(
        TableCase{
            "two rows, numbers with their sign position and trailing blank",
            [](double x) -> TableEntry { return 2 * x - 3; }, TableRows::Two,
            "   y :    -9      -7      -5      -3      -1       1       3       5            ",
            kBlankRow},
        TableCase{"two rows, entries too long for their cells left blank",
                  [](double x) -> TableEntry { return x == 4 ? x : x / 3; }, TableRows::Two,
                  "   y :    -1" + std::string(22, ' ') + " 0" + std::string(22, ' ') + " 1      " +
                      " 4" + std::string(12, ' '),
                  kBlankRow},
        TableCase{"two rows, eight characters fill a cell and nine leave it blank",
                  [](double x) -> TableEntry {
                    // The sign place counts: -12345.6 has eight characters, 12345.67 has nine with
                    // its leading blank, and -2.7E+301 has nine as well.
                    return x == -3 ? -2.7e301 : x == -2 ? -12345.6 : x == -1 ? 12345.67 : x;
                  },
                  TableRows::Two,
                  "   y :            -12345.6         0       1       2       3       4" +
                      std::string(12, ' '),
                  kBlankRow},
        TableCase{"two rows, the last entry too long for its row starts the next",
                  [](double x) -> TableEntry { return x == 4 ? 1.23456789012345e20 : x; },
                  TableRows::Two,
                  "   y :    -3      -2      -1       0       1       2       3      " +
                      std::string(14, ' '),
                  " 1.23456789012345E+20 " + std::string(58, ' ')},
        TableCase{"two rows, the 7th entry whole where the 8th starts the next row",
                  [](double x) -> TableEntry { return x * -1e13; }, TableRows::Two,
                  "   y :             20000000000000  0      -10000000000000 -30000000000000" +
                      std::string(7, ' '),
                  "-40000000000000 " + std::string(64, ' ')},
        TableCase{"two rows, the 7th entry blank where it would start the next row under the 8th",
                  [](double x) -> TableEntry { return x < 3 ? x : -1.23456789012345e100; },
                  TableRows::Two,
                  "   y :    -3      -2      -1       0       1       2      " +
                      std::string(22, ' '),
                  "-1.23456789012345E+100 " + std::string(57, ' ')},
        TableCase{
            "three rows, texts as they stand under a rule",
            [](double x) -> TableEntry { return x < 0 ? "--" : TableText(x * x); },
            TableRows::Three, RuleRow(),
            "   y :    --      --      --       0       1       4       9       16           "},
        TableCase{
            "three rows, the widest texts in every second cell up to the row's end",
            [](double) -> TableEntry { return TableText(-9999999999.99); }, TableRows::Three,
            RuleRow(),
            "   y :            -9999999999.99  -9999999999.99  -9999999999.99  -9999999999.99"}),
    testing_support::ByWhat{});

// White beside green pins where a line stops: the horizontal one begins at x = 20, the vertical
// one ends at y = 398, inside the table's first two rows.
TEST_F(ValueTable, TwoRowsHaveALineUnderXAndOneRightOfTheLabels) {
  PrintValueTable(
      pc.machine(), [](double x) -> TableEntry { return x; }, TableRows::Two);
  EXPECT_EQ(Pixel(20, 383), kWhite);
  EXPECT_EQ(Pixel(620, 383), kWhite);
  EXPECT_EQ(Pixel(19, 383), kGreen);
  EXPECT_EQ(Pixel(50, 370), kWhite);
  EXPECT_EQ(Pixel(50, 398), kWhite);
  EXPECT_EQ(Pixel(50, 399), kGreen);
  EXPECT_EQ(Pixel(50, 410), kGreen);
}

// The vertical line reaches 16 pixels further than with two rows, to y = 414. No line is drawn at
// y = 383, since here the rule is made of characters in row 25. Empty entries leave only the label
// in row 26.
TEST_F(ValueTable, ThreeRowsHaveOneLineRightOfTheLabels) {
  PrintValueTable(
      pc.machine(), [](double) -> TableEntry { return ""; }, TableRows::Three);
  EXPECT_EQ(Pixel(50, 370), kWhite);
  EXPECT_EQ(Pixel(50, 414), kWhite);
  EXPECT_EQ(Pixel(50, 415), kGreen);
  EXPECT_EQ(Pixel(620, 383), kGreen);
  EXPECT_EQ(Row(26), "   y :" + std::string(74, ' '));
}

// Two decimals at most, without a leading or trailing 0. 0.125 is exact in binary and so a true
// tie, which goes to the even .12. The longest text, -9999999999.99, has 14 characters, just what
// is left from column 67 to 80; from 1e10 on either side the text is empty, as it is for
// infinities, NaN and a missing value.
TEST(TableText, RoundsAndLeavesHugeValuesBlank) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    std::optional<double> y;
    std::string text;
  } cases[] = {
      {0.125, " .12"},
      {-2.0 / 3, "-.67"},
      {1000, " 1000"},
      {0.001, " 0"},
      {9999999999.99, " 9999999999.99"},
      {-9999999999.99, "-9999999999.99"},
      {1e10, ""},
      {-1e10, ""},
      {1e300, ""},
      {inf, ""},
      {-inf, ""},
      {std::numeric_limits<double>::quiet_NaN(), ""},
      {std::nullopt, ""},
  };
  for (const auto& c : cases) {
    // In a failure message -1 stands for the case without a value.
    EXPECT_EQ(TableText(c.y), c.text) << (c.y ? *c.y : -1);
  }
}

} // namespace
