/*
 * Draws titles, frames and prompts on a scripted machine and reads back single pixels and recorded
 * characters, then checks the key texts and the end of an input dialog. Character cells are 8 by
 * 16 pixels and count from 1, while pixels count from 0, so column c starts at x = 8 * (c - 1). A
 * screen mode is set before anything is drawn, and keys are queued before a call that waits.
 */
#include "screen/screen_routines.h"
#include "screen/window.h"
#include "support/case_name.h"
#include "support/scripted_machine.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using testing_support::ScriptedMachine;
namespace k = platform::key;

constexpr int kWhite = 15;
constexpr int kDarkGrey = 8;

class GraphicsRoutines : public testing::Test {
protected:
  // Untouched pixels read 3, the last argument, which the tests expect wherever nothing may be
  // drawn.
  void SetUp() override { SetScreen(pc.machine(), kGraphicsMode, 4, 3); }
  int Pixel(int x, int y) const { return pc.machine().Graphics().Pixel(x, y); }
  ScriptedMachine pc;
};

struct TitleCase {
  int length;
  int col;
};

class TitleCentring : public testing::TestWithParam<TitleCase> {};

TEST_P(TitleCentring, RoundsHalfUpAndFramesTheTitle) {
  ScriptedMachine pc;
  SetScreen(pc.machine(), kGraphicsMode, 4, 3);
  const auto [length, col] = GetParam();
  ShowTitle(pc.machine(), std::string(static_cast<std::size_t>(length), 'T'));
  const auto& g = pc.machine().Graphics();
  EXPECT_EQ(g.RecordedChar(2, col - 1), 0);
  EXPECT_EQ(g.RecordedChar(2, col), 'T');
  EXPECT_EQ(g.RecordedChar(2, col + length - 1), 'T');
  EXPECT_EQ(g.RecordedChar(2, col + length), 0);
  // For 35 letters in column 23 the text starts at x = 176 and the frame runs from 170 to 460; its
  // shadow lies up to five pixels outside, below and to the right.
  const int x = 8 * (col - 1) - 6;
  const int w = 8 * length + 10;
  EXPECT_EQ(g.Pixel(x, 12), kWhite);
  EXPECT_EQ(g.Pixel(x + w, 12 + 23), kWhite);
  EXPECT_EQ(g.Pixel(x + 5, 12 + 24), kDarkGrey);     // bottom shadow
  EXPECT_EQ(g.Pixel(x + w + 5, 12 + 28), kDarkGrey); // the right shadow reaches down to it
  EXPECT_EQ(g.Pixel(x + 4, 12 + 24), 3);
  EXPECT_EQ(g.Pixel(x + w + 1, 12 + 4), 3);
  EXPECT_EQ(pc.machine().PrintCursor(), (platform::CellPos{3, 1})); // the line is ended
}

INSTANTIATE_TEST_SUITE_P(All, TitleCentring,
                         testing::Values(TitleCase{35, 23}, TitleCase{34, 23}, TitleCase{36, 22},
                                         TitleCase{47, 17}, TitleCase{1, 40}),
                         testing_support::ByField<&TitleCase::length>{});

TEST_F(GraphicsRoutines, TitleWiderThanTheScreenStartsInColumnOneAndWraps) {
  // 82 letters would centre left of the screen, at column -1; the start is held at column 1, and
  // the 81st and 82nd go on in row 3.
  ShowTitle(pc.machine(), std::string(80, 'a') + "bc");
  const auto& g = pc.machine().Graphics();
  EXPECT_EQ(g.RecordedChar(2, 1), 'a');
  EXPECT_EQ(g.RecordedChar(2, 80), 'a');
  EXPECT_EQ(g.RecordedChar(3, 1), 'b');
  EXPECT_EQ(g.RecordedChar(3, 2), 'c');
  EXPECT_EQ(Pixel(0, 12), kWhite); // the frame starts left of the screen, clipped
  EXPECT_EQ(Pixel(0, 14), 3);      // its left edge is off the screen
}

TEST_F(GraphicsRoutines, ShadowFrameIsOutlineWithShadowBelowAndRight) {
  DrawShadowFrame(pc.machine(), 10, 60, 620, 360);
  EXPECT_EQ(Pixel(10, 60), kWhite);
  EXPECT_EQ(Pixel(630, 60), kWhite);
  EXPECT_EQ(Pixel(10, 420), kWhite);
  EXPECT_EQ(Pixel(630, 420), kWhite);
  EXPECT_EQ(Pixel(320, 240), 3); // not filled
  // Corner plus size is the last outline pixel: 10 + 620 = 630 and 60 + 360 = 420. The shadow
  // fills the five pixels beyond, to 635 and 425, and starts five in, at 15 and 65.
  EXPECT_EQ(Pixel(15, 421), kDarkGrey);
  EXPECT_EQ(Pixel(635, 425), kDarkGrey);
  EXPECT_EQ(Pixel(14, 421), 3);
  EXPECT_EQ(Pixel(631, 65), kDarkGrey);
  EXPECT_EQ(Pixel(631, 64), 3);
  EXPECT_EQ(Pixel(636, 425), 3);
}

TEST_F(GraphicsRoutines, ContinuePromptFramesItsTextAndReadsAKey) {
  pc.Key(k::kUp);
  const std::string key = ContinuePrompt(pc.machine(), 28, 50);
  const auto& g = pc.machine().Graphics();
  const std::string prompt = ">Weiter nach Tastendruck<";
  for (std::size_t i = 0; i < prompt.size(); ++i) {
    EXPECT_EQ(g.RecordedChar(28, 50 + static_cast<int>(i)), prompt[i]);
  }
  EXPECT_EQ(Pixel(8 * 50 - 9, 16 * 28 - 18), kWhite);
  EXPECT_EQ(Pixel(8 * 50 + 192, 16 * 28 + 2), kWhite);
  EXPECT_EQ(Pixel(8 * 50 - 4, 16 * 28 + 3), kDarkGrey);
  EXPECT_EQ(Pixel(8 * 50 + 197, 16 * 28 - 13), kDarkGrey);
  EXPECT_EQ(Pixel(8 * 50 + 197, 16 * 28 - 14), 3);
  // The outline runs just outside the 25 cells, x 392..591.
  EXPECT_EQ(Pixel(391, 440), kWhite);
  EXPECT_EQ(Pixel(592, 440), kWhite);
  // The length is given because the text begins with a zero byte; without it the string would end
  // there and be empty.
  EXPECT_EQ(key, std::string("\0H", 2));
}

struct KeyTextCase {
  platform::KeyCode key;
  std::string text;
};

class WaitKeyTexts : public testing::TestWithParam<KeyTextCase> {};

TEST_P(WaitKeyTexts, HoldOneCharacterOrZeroAndScanCode) {
  ScriptedMachine pc;
  pc.Key(GetParam().key);
  EXPECT_EQ(WaitKey(pc.machine()), GetParam().text);
}

// A key code holds the character in its low byte: 0x1E61 gives 0x61, "a". F1 and PgDn have no
// character, so their text is a zero byte and the scan code.
INSTANTIATE_TEST_SUITE_P(All, WaitKeyTexts,
                         testing::Values(KeyTextCase{0x1E61, "a"}, KeyTextCase{0x1E41, "A"},
                                         KeyTextCase{k::kEsc, "\x1B"}, KeyTextCase{k::kEnter, "\r"},
                                         KeyTextCase{k::kF1, std::string("\0;", 2)},
                                         KeyTextCase{k::kPgDn, std::string("\0Q", 2)}),
                         testing_support::ByField<&KeyTextCase::key>{});

TEST(WaitKey, PassesOverTheMouse) {
  ScriptedMachine pc;
  pc.Click(3, 3).Key(0x1E61);
  EXPECT_EQ(WaitKey(pc.machine()), "a");
  EXPECT_FALSE(pc.InputsLeft());
}

TEST(RunInputDialog, EndsOnlyWithEscOrPgDnAndKeepsTheTexts) {
  for (const platform::KeyCode last : {k::kEsc, k::kPgDn}) {
    ScriptedMachine pc;
    SetScreen(pc.machine(), kTextMode, 15, 3);
    kit::Kit kit(pc.machine());
    const platform::TextScreen before = pc.machine().Text();
    int row = 3;
    int col = 0;
    std::string first;
    std::string second;
    kit.KitDialogOpen(row, col, {9, 68}, "Titel");
    kit.KitNumberField({{6, 2}, "d = ", {6, 8}, 8}, first);
    kit.KitNumberField({{6, 20}, "e = ", {6, 26}, 8}, second);
    // Enter takes the cursor from the first field to the second, so "1" and "2" land apart. The
    // second Enter, PgUp and Tab must leave the dialog open, or inputs would remain.
    pc.Type("1").Key(k::kEnter).Type("2").Key(k::kEnter).Key(k::kPgUp).Key(k::kTab).Key(last);
    RunInputDialog(kit);
    EXPECT_FALSE(pc.InputsLeft());
    EXPECT_EQ(first, "1");
    EXPECT_EQ(second, "2");
    EXPECT_TRUE(pc.machine().Text().At(9, 9) == before.At(9, 9)); // closed
  }
}

} // namespace
