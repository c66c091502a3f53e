// Values too large for a double: a blank cell or no point where the tasks
// say what happens to huge values, else error 6; never "inf" or "nan" on
// screen. And plots that always end, and the skip at the tangent's pole.
#include "extras_play.h"
#include "platform/palette.h"
#include "support/case_name.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace extras_test;
using testing_support::Pictures;
using testing_support::Play;
using testing_support::Snapshot;

constexpr platform::Rgb kDarkGrey = platform::kVgaPalette[8];
constexpr platform::Rgb kLightGreen = platform::kVgaPalette[10];

bool ShowsInfOrNan(const Snapshot& snap) {
  for (int row = 1; row <= 30; ++row) {
    std::string text = snap.Row(row);
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (text.find("inf") != std::string::npos || text.find("nan") != std::string::npos) {
      return true;
    }
  }
  return false;
}

struct HugeCase {
  const char* what;
  std::string key;
  std::vector<std::string> entries;
  std::string headline;
  std::pair<int, std::string> row; // row 28 without the menu hint
};

void PrintTo(const HugeCase& c, std::ostream* os) {
  *os << c.what;
}

class HugeValues : public testing::TestWithParam<HugeCase> {};

// The table shows a blank cell and the plot ends with the menu hint.
TEST_P(HugeValues, LeaveBlankCellsAndNoPoints) {
  const HugeCase& c = GetParam();
  const auto run =
      Play("px10", kToExtras + "key " + c.key + "\n" + FieldKeys(c.entries) + "snap graph\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  const Snapshot& graph = run.Snap("graph");
  EXPECT_EQ(graph.mode, "mode 12");
  EXPECT_EQ(graph.Row(2), HeadlineRow(c.headline));
  const auto& [row, text] = c.row;
  EXPECT_EQ(graph.Row(row), row == 28 ? StatusRow(text) : Padded(text));
  EXPECT_EQ(graph.TextAt(28, 63, 16), ">m<...zum Menü !");
  EXPECT_FALSE(ShowsInfOrNan(graph));
}

INSTANTIATE_TEST_SUITE_P(
    All, HugeValues,
    testing::Values(
        HugeCase{"x to the power -99 near 0 overflows in the plot",
                 "p",
                 {"1", "-99"},
                 "Die Potenzfunktion y = ƒ(x) =  1* x^ -99",
                 {26, "   y :     0       0      -1      --       1       0       0       0"}},
        HugeCase{"a times the power overflows in the table",
                 "p",
                 {"1e308", "2"},
                 "Die Potenzfunktion y = ƒ(x) =  1E+308* x^  2",
                 {26, "   y :                             0"}},
        HugeCase{"the power of a huge base overflows",
                 "e",
                 {"1", "1e300"},
                 "Die Exponentialfunktion y = ƒ(x) =  1 *  1E+300^ x !",
                 {26, "   y :     0       0       0       1"}},
        HugeCase{"the factor times the power overflows",
                 "e",
                 {"1e300", "1e300"},
                 "Die Exponentialfunktion y = ƒ(x) =  1E+300 *  1E+300^ x !",
                 {26, "   y :     0       0       1"}},
        HugeCase{
            "sine with b far above 200",
            "s",
            {"1", "1e300"},
            "Die Funktion y = ƒ(x) = 1 sin( 1E+300x) !",
            {27, "   Nullstellen : alle Vielfachen von  3.141592654E-300 [ bzw.von 1.8E-298 ° ]"}},
        HugeCase{"cosine with b just above 200",
                 "k",
                 {"1", "250"},
                 "Die Funktion y = ƒ(x) = 1 cos( 250x) !",
                 {28, "   kleinste Periode : p =  .025133"}}),
    testing_support::ByWhat{});

struct OverflowCase {
  const char* what;
  std::string key;
  std::vector<std::string> entries;
};

void PrintTo(const OverflowCase& c, std::ostream* os) {
  *os << c.what;
}

class Overflow : public testing::TestWithParam<OverflowCase> {};

// Where no rule says what a huge value shows, it is error 6 on the error
// screen, which leads back to the main menu with "w".
TEST_P(Overflow, EndsOnTheErrorScreen) {
  const OverflowCase& c = GetParam();
  const auto run = Play("px10", kToExtras + "key " + c.key + "\n" + FieldKeys(c.entries) +
                                    "snap error\nkey w\nsnap menu\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  const Snapshot& error = run.Snap("error");
  EXPECT_EQ(error.mode, "mode 12");
  EXPECT_EQ(error.TextAt(28, 4, 37), "Es ist der Fehler Nr. 6 in der Zeile ");
  EXPECT_FALSE(ShowsInfOrNan(error));
  EXPECT_EQ(run.Snap("menu").TextAt(1, 2, 8), "Parabolx");
}

INSTANTIATE_TEST_SUITE_P(All, Overflow,
                         testing::Values(OverflowCase{"linear table", "l", {"1e308", "0"}},
                                         OverflowCase{"linear zero", "l", {"1e-300", "1e300"}},
                                         OverflowCase{"cubic table", "f", {"1e308", "0", "0", "0"}},
                                         OverflowCase{
                                             "cubic zeros", "f", {"1e-300", "1", "0", "0"}}),
                         testing_support::ByWhat{});

// y = 0.01·tan(2x): the samples at x = 0.79 and 0.795, 22 and 10 pixels
// below the axis in column 336, round to the pole 0.79 and are left out; the
// one at 0.8, 7 pixels below, is drawn.
TEST(TangentPlot, LeavesOutTheFirstPoleRightOfTheOrigin) {
  const auto run = Play("px10", kToExtras + "key t\n" + FieldKeys({"0.01", "2"}) + "snap graph\n",
                        "", Pictures::Read);
  ASSERT_EQ(run.status, 0) << run.errors;
  const platform::Picture& graph = run.PictureOf("graph");
  EXPECT_EQ(graph.At(336, 222), kLightGreen);
  EXPECT_EQ(graph.At(336, 210), kLightGreen);
  EXPECT_EQ(graph.At(336, 207), kDarkGrey);
  // The pole left of the origin has no such test: its sample is drawn.
  EXPECT_EQ(graph.At(304, 178), kDarkGrey);
}

} // namespace
