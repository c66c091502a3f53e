#include "platform/headless/png_file.h"
#include "play_rows.h"
#include "support/dialog_keys.h"

namespace {

using intersect_test::ExpectRow;
using intersect_test::kToLineParabola;
using intersect_test::kToTwoParabolas;
using testing_support::FieldKeys;
using testing_support::Play;

constexpr platform::Rgb kRed = platform::kVgaPalette[4];
constexpr platform::Rgb kDarkGrey = platform::kVgaPalette[8];
constexpr platform::Rgb kYellow = platform::kVgaPalette[14];

// Both tasks one after the other from the menu, each left with "m".
const std::string kBothTasks = kToLineParabola + FieldKeys({"2", "-1", "1", "0", "-4"}) +
                               "snap line\nkey m\nsnap menu\n" + kToTwoParabolas +
                               FieldKeys({"1", "0", "0", "-1", "0", "2"}) +
                               "snap parabolas\nkey Esc\nsnap menu2\n";

TEST(IntersectionsFromTheMenu, BothTasksShowTheirRows) {
  const auto run = Play("px10", kBothTasks);
  ASSERT_EQ(run.status, 0) << run.errors;
  const auto& line = run.Snap("line");
  ExpectRow(line, 24, "Gleichsetzen der Funktionen :  2 x +-1  =  1 x² + 0 x + -4 ");
  ExpectRow(line, 25, "Durch Umstellen entsteht 0 =  1 x² + -2 x + -3 ");
  ExpectRow(line, 26, "und weiter ...           0 = x² + -2 x + -3 ");
  // x² - 2x - 3 is (x - 3)(x + 1), so x is 3 and -1. The line then gives y = 2 * 3 - 1 = 5 and 2 *
  // (-1) - 1 = -3.
  ExpectRow(line, 27, "Schnittpunkte : S1( 3 ; 5 ) und S2(-1 ;-3 )");
  const auto& parabolas = run.Snap("parabolas");
  ExpectRow(parabolas, 24, "Gleichsetzen :  1 x² +  0 x +  0  = -1 x² +  0 x +  2 ");
  ExpectRow(parabolas, 27, "Schnittpunkte : S1( 1 ; 1 ) , S2(-1 ; 1 )");
  for (const char* menu : {"menu", "menu2"}) {
    // Mode 0 shows that leaving the graph also switched back to the text screen.
    EXPECT_EQ(run.Snap(menu).mode, "mode 0");
    EXPECT_EQ(run.Snap(menu).TextAt(1, 2, 8), "Parabolx") << menu;
    EXPECT_EQ(run.Snap(menu).TextAt(19, 28, 13), "Parabolix 1.0") << menu;
  }
}

TEST(IntersectionsFromTheMenu, BothSnapshotsShowTheGraphs) {
  // Pictures are asked for here because this test compares pixels, while the row test gets by with
  // the recorded text.
  const auto run = Play("px10", kBothTasks, "", testing_support::Pictures::Read);
  ASSERT_EQ(run.status, 0) << run.errors;
  const platform::Picture& line = run.PictureOf("line");
  const platform::Picture& parabolas = run.PictureOf("parabolas");
  // Points in units at scale 20 around the origin 320/200.
  const auto at = [](const platform::Picture& picture, int x, int y) {
    return picture.At(320 + 20 * x, 200 - 20 * y);
  };
  EXPECT_EQ(at(line, 1, 1), kRed);  // y = 2x - 1
  EXPECT_EQ(at(line, 0, -4), kRed); // y = x² - 4
  EXPECT_EQ(at(line, 2, 2), kYellow);
  EXPECT_EQ(at(parabolas, 2, 4), kDarkGrey); // y = x²
  EXPECT_EQ(at(parabolas, 0, 2), kDarkGrey); // y = -x² + 2
  EXPECT_EQ(at(parabolas, 2, 2), kYellow);
}

// A quotient beyond the range of a double: 9 / 1E-308.
TEST(IntersectionsFromTheMenu, AnOverflowEndsOnTheErrorScreen) {
  // The line task divides b - m = 9 by a. In the second script the factors of x² are equal, so the
  // linear case divides c2 - c1 = 9 by b1 - b2. Both quotients would be 9E308, and a double ends
  // near 1.8E308.
  const std::string scripts[] = {
      kToLineParabola + FieldKeys({"0", "0", "1e-308", "9", "0"}),
      kToTwoParabolas + FieldKeys({"1", "1e-308", "0", "1", "0", "9"}),
  };
  for (const std::string& script : scripts) {
    const auto run = Play("px10", script + "snap error\nkey w\nsnap menu\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto& error = run.Snap("error");
    EXPECT_EQ(error.mode, "mode 12");
    // The compared text stops before the line number, so the test does not depend on its value.
    EXPECT_EQ(error.TextAt(28, 4, 37), "Es ist der Fehler Nr. 6 in der Zeile ");
    EXPECT_EQ(run.Snap("menu").TextAt(1, 2, 8), "Parabolx");
  }
}

} // namespace
