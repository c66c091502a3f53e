// The keys of an Extras graph screen, played from the menu: zoom and grid
// redraw, every other key starts the task again with its entries, Esc and
// "m" lead to the main menu, where scale and fields start afresh.
#include "extras_play.h"
#include "platform/palette.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using namespace extras_test;
using testing_support::Pictures;
using testing_support::Play;
using testing_support::Snapshot;

constexpr platform::Rgb kBrown = platform::kVgaPalette[6];
constexpr platform::Rgb kRed = platform::kVgaPalette[4];
constexpr platform::Rgb kDarkGrey = platform::kVgaPalette[8];
constexpr platform::Rgb kLightGreen = platform::kVgaPalette[10];

const std::string kLine = kToExtras + "key l\n" + FieldKeys({"2", "-3"});
const std::string kLineHeadline = "Die lineare Funktion y = ƒ(x) =  2x +-3 !";

// A tick of the x axis this far right of the origin.
bool TickAt(const platform::Picture& picture, int dx) {
  return picture.At(320 + dx, 198) == kBrown;
}

TEST(ExtrasCommands, ZoomStopsAt135And5AndRedrawsThere) {
  const auto run = Play(
      "px10", kLine + "key g\nsnap g\nkey g 23\nsnap g135\nkey k 25\nsnap k10\nkey k 2\nsnap k5\n",
      "", Pictures::Read);
  ASSERT_EQ(run.status, 0) << run.errors;
  const struct {
    const char* snap;
    int scale;
  } cases[] = {{"g", 25}, {"g135", 135}, {"k10", 10}, {"k5", 5}};
  for (const auto& c : cases) {
    const platform::Picture& picture = run.PictureOf(c.snap);
    EXPECT_TRUE(TickAt(picture, c.scale)) << c.snap;
    EXPECT_FALSE(TickAt(picture, c.scale + 1)) << c.snap;
    EXPECT_EQ(picture.At(320 + c.scale, 200 + c.scale), kDarkGrey) << c.snap; // y(1) = -1
    EXPECT_EQ(run.Snap(c.snap).Row(2), HeadlineRow(kLineHeadline)) << c.snap;
    EXPECT_EQ(run.Snap(c.snap).TextAt(28, 63, 16), ">m<...zum Menü !") << c.snap;
  }
}

TEST(ExtrasCommands, GridSwitchesOnAndOff) {
  const auto run = Play("px10", kLine + "key r\nsnap on\nkey r\nsnap off\n", "", Pictures::Read);
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.PictureOf("on").At(320 + 20, 200 - 20), kRed);
  EXPECT_EQ(run.PictureOf("off").At(320 + 20, 200 - 20), kLightGreen);
  EXPECT_EQ(run.PictureOf("on").At(320 + 20, 200 + 20), kDarkGrey); // the line over the grid
}

// Printing, the store and upper-case letters are no commands of these screens.
TEST(ExtrasCommands, OtherKeysStartTheTaskAgainWithItsEntries) {
  std::string script = kLine + "key g\n";
  const std::string keys[] = {"d", "s", "c", "z", "G", "M", "Enter", "F1", "Up"};
  for (const std::string& key : keys) {
    script += "key " + key + "\nsnap " + key + "\nkey PgDn\n";
  }
  const auto run = Play("px10", script + "snap graph\n", "", Pictures::Read);
  ASSERT_EQ(run.status, 0) << run.errors;
  for (const std::string& key : keys) {
    const Snapshot& dialog = run.Snap(key);
    EXPECT_EQ(dialog.mode, "mode 0") << key;
    EXPECT_EQ(dialog.TextAt(9, 9, 26), "m =   2           n =   -3") << key;
  }
  EXPECT_EQ(run.Snap("graph").Row(2), HeadlineRow(kLineHeadline));
  EXPECT_TRUE(TickAt(run.PictureOf("graph"), 25)); // the scale kept
  EXPECT_EQ(run.Snap("graph").beeps, 0);
}

TEST(ExtrasCommands, MenuKeysLeaveToAFreshStart) {
  for (const std::string leave : {"m", "Esc"}) {
    const auto run = Play("px10",
                          kLine + "key g\nkey r\nkey " + leave + "\nsnap menu\n" + kToExtras +
                              "key l\nsnap dialog\nkey PgDn\nsnap graph\n",
                          "", Pictures::Read);
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.Snap("menu").TextAt(1, 2, 8), "Parabolx") << leave;
    EXPECT_EQ(run.Snap("dialog").TextAt(9, 9, 26), "m =               n =     ") << leave;
    EXPECT_EQ(run.Snap("graph").Row(2), HeadlineRow("Die lineare Funktion y = ƒ(x) =  0x + 0 !"))
        << leave;
    const platform::Picture& graph = run.PictureOf("graph");
    EXPECT_TRUE(TickAt(graph, 20)) << leave;
    EXPECT_FALSE(TickAt(graph, 25)) << leave;
    EXPECT_EQ(graph.At(320 + 20, 200 - 20), kRed) << leave; // the grid stays on
  }
}

} // namespace
