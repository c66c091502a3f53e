/*
 * Draws windows, a pop-up and buttons on a scripted machine's text screen and reads characters and
 * attributes back from its cells, with rows and columns counted from 1. Text mode is set with
 * colours 1 and 3 before drawing, so an untouched cell has the attribute 0x31, and the tests use
 * that value to prove that nothing was drawn there. Button results come from input that is queued
 * first and then consumed by KitButtonWait.
 */
#include "screen/window.h"
#include "support/case_name.h"
#include "support/scripted_machine.h"

#include <gtest/gtest.h>

namespace {

using testing_support::ScriptedMachine;
namespace k = platform::key;

class WindowsTest : public testing::Test {
protected:
  void SetUp() override { pc.machine().SetMode(platform::ScreenMode::Text, 1, 3); }
  ScriptedMachine pc;
  // Must stay below pc, because members are built in order of declaration and this one is
  // initialised from pc's machine.
  kit::Kit kit{pc.machine()};
};

TEST_F(WindowsTest, WindowHasFrameAttributeAndShadow) {
  // The first braces hold row, column, height and width. The last row is 18 + 6 - 1 = 23 and the
  // last column 14 + 52 - 1 = 65, where the lower right corner is expected.
  kit.KitWindowOpen({18, 14, 6, 52}, {0x1F, kit::FrameStyle::Double, kit::ShadowStyle::Dark});
  EXPECT_EQ(pc.TextAt(18, 14, 2), "\xC9\xCD");
  EXPECT_EQ(pc.TextAt(23, 65, 1), "\xBC");
  EXPECT_EQ(pc.TextAt(20, 14, 1), "\xBA");
  EXPECT_EQ(pc.AttrAt(20, 40), 0x1F);
  EXPECT_EQ(pc.AttrAt(19, 66), 0x08); // right shadow, two columns
  EXPECT_EQ(pc.AttrAt(24, 67), 0x08);
  EXPECT_EQ(pc.AttrAt(24, 16), 0x08); // bottom shadow starts two columns in
  EXPECT_EQ(pc.AttrAt(24, 15), 0x31);
  // The right shadow begins one row below the top edge, so the cell beside row 18 keeps the
  // background.
  EXPECT_EQ(pc.AttrAt(18, 66), 0x31);
  kit.KitWindowOpen({2, 2, 3, 5}, {0x70, kit::FrameStyle::Single, kit::ShadowStyle::None});
  EXPECT_EQ(pc.TextAt(2, 2, 5), "\xDA\xC4\xC4\xC4\xBF");
  EXPECT_EQ(pc.AttrAt(3, 7), 0x31); // no shadow
}

TEST_F(WindowsTest, PrintAtKeepsTheColours) {
  kit.KitWindowOpen({4, 38, 13, 37}, {0x2F, kit::FrameStyle::Double, kit::ShadowStyle::Dark});
  // Printing changes characters and leaves attributes alone: text takes on 0x2F inside the window
  // and 0x31 outside it.
  kit.KitPrintAt({6, 40}, "Im Unterprogramm");
  kit.KitPrintAt({3, 78}, "abcdef"); // clipped at the edge
  EXPECT_EQ(pc.TextAt(6, 40, 16), "Im Unterprogramm");
  EXPECT_EQ(pc.AttrAt(6, 40), 0x2F);
  EXPECT_EQ(pc.TextAt(3, 78, 3), "abc");
  EXPECT_EQ(pc.AttrAt(3, 78), 0x31);
}

TEST_F(WindowsTest, PopupRestoresTheScreenBeneath) {
  kit.KitWindowOpen({18, 14, 6, 52}, {0x1F, kit::FrameStyle::Double, kit::ShadowStyle::Dark});
  // A copy by value, taken with the lower window already open. Closing the pop-up must therefore
  // bring back that window too, which the pop-up overlaps from row 18 down.
  const platform::TextScreen before = pc.machine().Text();
  kit.KitPopupOpen({5, 5, 14, 73}, {0x2F, kit::FrameStyle::Double, kit::ShadowStyle::Dark});
  EXPECT_EQ(pc.AttrAt(10, 10), 0x31); // not shown yet
  kit.KitPopupShow();
  kit.KitPopupTitle(kit::TitlePlacement::Centred, "Die Tastaturbelegung ! ", 0x2F);
  kit.KitPrintAt({7, 7}, ">m<...");
  // The pop-up is 73 columns wide and the title 23, which leaves 25 on either side, so the title
  // starts in column 5 + 25 = 30.
  EXPECT_EQ(pc.TextAt(5, 30, 23), "Die Tastaturbelegung ! ");
  EXPECT_EQ(pc.AttrAt(10, 10), 0x2F);
  kit.KitPopupClose();
  for (int r = 1; r <= 25; ++r) {
    for (int c = 1; c <= 80; ++c) {
      // Stops at the first differing cell, since one misplaced row would otherwise report up to 80
      // failures.
      ASSERT_TRUE(pc.machine().Text().At(r, c) == before.At(r, c)) << r << "," << c;
    }
  }
}

struct ButtonCase {
  const char* what;
  // Queues the input before the wait starts. The lambdas below capture nothing, so they convert to
  // this plain function pointer.
  void (*input)(ScriptedMachine&);
  int code;
};

class Buttons : public testing::TestWithParam<ButtonCase> {};

TEST_P(Buttons, ReportKeysAndClicks) {
  ScriptedMachine pc;
  pc.machine().SetMode(platform::ScreenMode::Text, 1, 3);
  kit::Kit kit(pc.machine());
  // The code has the scan code in the high byte and the character in the low byte: 0x266C is 0x26
  // with 'l'. An upper-case L gives 0x264C and so does not match this button.
  kit.KitButtonAdd({4, 8}, "lineare Funktionen   ", 0x266C);
  kit.KitButtonAdd({22, 50}, "zum ^Hauptmen\x81...", 0x326D);
  GetParam().input(pc);
  EXPECT_EQ(kit.KitButtonWait(), GetParam().code) << GetParam().what;
}

// A click counts when press and release both hit the button, margin included. The first button
// covers columns 8 to 30, its 21 characters plus a blank at either end, so column 40 misses it and
// gives 0. A key comes back as its own code even if no button has it.
INSTANTIATE_TEST_SUITE_P(
    All, Buttons,
    testing::Values(
        ButtonCase{"click on the caption", [](ScriptedMachine& m) { m.Click(4, 20); }, 0x266C},
        ButtonCase{"click on its margin", [](ScriptedMachine& m) { m.Click(22, 50); }, 0x326D},
        ButtonCase{"click beside", [](ScriptedMachine& m) { m.Click(4, 40); }, 0},
        ButtonCase{"released elsewhere", [](ScriptedMachine& m) { m.Drag(4, 20, 10, 20); }, 0},
        ButtonCase{"a key is its own code", [](ScriptedMachine& m) { m.Key(k::kEnter); }, 0x1C0D},
        ButtonCase{"upper case is another code",
                   [](ScriptedMachine& m) { m.Key(platform::KeyOfChar('L')); }, 0x264C}),
    testing_support::ByWhat());

TEST_F(WindowsTest, ButtonsHaveCaptionHotKeyAndShadow) {
  kit.KitButtonAdd({22, 50}, "zum ^Hauptmen\x81...", 0x326D);
  EXPECT_EQ(pc.TextAt(22, 50, 18), " zum Hauptmen\x81... ");
  EXPECT_EQ(pc.AttrAt(22, 51), 0x70);
  // The caret is not drawn but colours the letter after it. The margin is in column 50 and "zum "
  // in 51 to 54, so the H stands in 55.
  EXPECT_EQ(pc.AttrAt(22, 55), 0x74);
  EXPECT_EQ(pc.TextAt(22, 68, 1), "\xDC");
  EXPECT_EQ(pc.TextAt(23, 51, 18), std::string(18, '\xDF'));
  EXPECT_EQ(pc.AttrAt(23, 51), 0x30);
}

TEST_F(WindowsTest, ButtonsVanishWithTheirScreen) {
  kit.KitButtonAdd({4, 8}, "lineare Funktionen   ", 0x266C);
  // Setting the mode again, even to the same values, discards the buttons, so a click where one
  // stood reports 0.
  pc.machine().SetMode(platform::ScreenMode::Text, 1, 3);
  pc.Click(4, 20);
  EXPECT_EQ(kit.KitButtonWait(), 0);
}

} // namespace
