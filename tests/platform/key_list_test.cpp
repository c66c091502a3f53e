// F1's key list and its box, without a window: the rows the page and the
// window show, which input the window keeps from the program, and where the
// box goes over the picture.
#include "platform/codepage.h"
#include "platform/key_list.h"
#include "platform/window/key_list_box.h"
#include "support/case_name.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using platform::InputEvent;
using platform::KeyListRow;
using platform::WindowInput;
namespace k = platform::key;

// Covers the special shapes a key can have: Esc has no text of its own, and the text for d
// contains a line feed, which makes its row two lines high in the box.
std::vector<platform::CommandKey> GraphKeys() {
  return {
      {platform::KeyOfChar('m'), "m", "zurück zum Hauptmenü"},
      {k::kEsc, "Esc", ""},
      {platform::KeyOfChar('d'), "d", "Ergebnisblatt\n(nur hier)", true},
      {k::kEnter, "neu", "andere Taste: neu"},
  };
}

// Four keys become three rows, because Esc joins the row of m as "m, Esc". The window's own row is
// passed as a pointer and a count, and comes back in a separate list.
TEST(KeyList, GivesAKeyWithoutATextTheRowBefore) {
  const KeyListRow own{"Alt+Enter", "Vollbild"};
  const platform::KeyList list = platform::KeyListOf(GraphKeys(), {&own, 1});
  // Must stop the test here, since the lines below index the rows.
  ASSERT_EQ(list.screen.size(), 3U);
  EXPECT_EQ(list.screen[0].keys, "m, Esc");
  EXPECT_EQ(list.screen[0].help, "zurück zum Hauptmenü");
  EXPECT_EQ(list.screen[1].help, "Ergebnisblatt\n(nur hier)");
  EXPECT_EQ(list.screen[2].keys, "neu");
  ASSERT_EQ(list.own.size(), 1U);
  EXPECT_EQ(list.own[0].keys, "Alt+Enter");
}

// The first key has nothing to join, so it must vanish rather than make an empty row or reach in
// front of the list.
TEST(KeyList, DropsAKeyWithoutATextThatHasNoRowBefore) {
  const std::vector<platform::CommandKey> keys = {{k::kEsc, "Esc", ""}};
  EXPECT_TRUE(platform::KeyListOf(keys, {}).screen.empty());
}

WindowInput Key(platform::KeyCode code) {
  return {WindowInput::Kind::Event, InputEvent::Key(code), {}};
}

WindowInput Typed(const char* text) {
  return {WindowInput::Kind::Text, {}, text};
}

// The cell is the same for each mouse input, so the cases below depend on the kind and order of
// inputs, not on where a click lands.
WindowInput Mouse(InputEvent::Kind kind) {
  return {WindowInput::Kind::Event, InputEvent::Mouse(kind, 5, 5), {}};
}

const WindowInput kF1 = Key(k::kF1);
const WindowInput kPress = Mouse(InputEvent::Kind::MousePress);
const WindowInput kMove = Mouse(InputEvent::Kind::MouseMove);
const WindowInput kRelease = Mouse(InputEvent::Kind::MouseRelease);
const WindowInput kClose{WindowInput::Kind::Close, {}, {}};

// inputs and kept run in parallel: kept[i] is the answer to inputs[i]. openAfter is the state once
// the last input has been handled.
struct SwitchCase {
  const char* what;
  std::vector<WindowInput> inputs;
  std::vector<bool> kept; // from the program, one an input
  bool openAfter;
};

// GoogleTest finds this through argument-dependent lookup and names the case in a failure;
// otherwise it would dump the bytes of the struct.
void PrintTo(const SwitchCase& c, std::ostream* os) {
  *os << c.what;
}

class KeyListSwitch : public testing::TestWithParam<SwitchCase> {};

TEST_P(KeyListSwitch, KeepsF1AndWhatClosesItsBox) {
  const SwitchCase& c = GetParam();
  // One object takes all inputs of a case, because each answer depends on what came before. The
  // platform:: prefix is needed, as the fixture of the same name hides the class.
  platform::KeyListSwitch keyList;
  std::vector<bool> kept;
  for (const WindowInput& input : c.inputs) {
    kept.push_back(keyList.Keeps(input));
  }
  EXPECT_EQ(kept, c.kept);
  EXPECT_EQ(keyList.Open(), c.openAfter);
}

// In the click case the press closes the box at once, yet the move and release that follow are
// still kept, so the program does not see half a click; the next press is its own again. Typing
// "g" between press and release gets through, and the release is kept all the same. The close
// button is passed on and leaves the box open.
INSTANTIATE_TEST_SUITE_P(
    All, KeyListSwitch,
    testing::Values(
        SwitchCase{"F1 opens it", {kF1}, {true}, true},
        SwitchCase{"Esc closes it", {kF1, Key(k::kEsc), Key(k::kEsc)}, {true, true, false}, false},
        SwitchCase{"a typed character closes it",
                   {kF1, Typed("a"), Typed("a")},
                   {true, true, false},
                   false},
        SwitchCase{"F1 again closes it", {kF1, kF1}, {true, true}, false},
        SwitchCase{"a click closes it, the whole click kept",
                   {kF1, kPress, kMove, kRelease, kPress, kRelease},
                   {true, true, true, true, false, false},
                   false},
        SwitchCase{
            "moves and releases leave it open", {kF1, kMove, kRelease}, {true, true, true}, true},
        SwitchCase{"a key during the closing click reaches the program",
                   {kF1, kPress, Typed("g"), kRelease},
                   {true, true, false, true},
                   false},
        SwitchCase{"everything else reaches the program while it is closed",
                   {Key(k::kEsc), Typed("x"), kPress, kMove, kRelease},
                   {false, false, false, false, false},
                   false},
        SwitchCase{"the close button reaches the program while it is open",
                   {kF1, kClose},
                   {true, false},
                   true}),
    testing_support::ByWhat());

// A picture in a colour the box never uses, and where the box changed it.
constexpr platform::Rgb kUnused = platform::kVgaPalette[5];

struct Changed {
  // An empty rectangle turned inside out: the first changed pixel replaces all four values, and an
  // unchanged picture keeps right below left.
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1; // inclusive pixels
};

// Draws the box over a picture of one colour and returns the smallest rectangle around the pixels
// that differ from it, so position and size are measured without asking the drawing code.
Changed BoxOver(int height, const platform::KeyList& list) {
  platform::Picture picture{640, height, std::vector<platform::Rgb>(640U * height, kUnused)};
  platform::DrawKeyListBox(picture, list);
  Changed changed;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (picture.At(x, y) != kUnused) {
        changed = {std::min(changed.left, x), std::min(changed.top, y), std::max(changed.right, x),
                   std::max(changed.bottom, y)};
      }
    }
  }
  return changed;
}

TEST(KeyListBox, ALineARowBetweenItsFramesInTheMiddle) {
  const KeyListRow own{"Alt+Enter", "Vollbild"};
  // Four lines (the print command's two), a rule above the window's key, its line.
  const platform::KeyList list = platform::KeyListOf(GraphKeys(), {&own, 1});
  for (const int height : {400, 480}) {
    const Changed box = BoxOver(height, list);
    // Four text lines, a rule with the window's line, and two frame rows make 8 rows of 16 pixels,
    // 128 in all.
    EXPECT_EQ(box.bottom - box.top + 1, (4 + 2 + 2) * 16) << height;
    // The middle to a cell: an odd number left over goes below or to the right.
    EXPECT_LE(height - 1 - box.bottom - box.top, 16) << height;
    // The difference is the space below less the space above. At height 400, 17 of 25 rows are
    // free, 8 above and 9 below, giving 16; at 480, 22 are free and split evenly, giving 0. The
    // same holds across with columns of 8 pixels.
    EXPECT_GE(height - 1 - box.bottom - box.top, 0) << height;
    EXPECT_LE(639 - box.right - box.left, 8) << height;
    EXPECT_GE(639 - box.right - box.left, 0) << height;
    EXPECT_EQ(box.left % 8, 0) << height;
  }
}

TEST(KeyListBox, StaysInsideTheScreenHoweverLongTheList) {
  // The run of 200 letters has no space to break at and is wider than the 80 columns of the
  // screen.
  const std::string longHelp = "Wort " + std::string(200, 'x') + " und noch viel mehr Text dazu";
  platform::KeyList list;
  // Forty rows cannot fit into the 25 rows of a picture 400 pixels high, so the box has to cut the
  // list off.
  list.screen.assign(40, KeyListRow{"Shift+Tab", longHelp});
  const Changed box = BoxOver(400, list);
  EXPECT_EQ(box.top, 0);
  EXPECT_EQ(box.bottom, 399);
  EXPECT_EQ(box.left, 2 * 8); // two columns free each side
  // From pixel 16 to 623 the box is 608 pixels wide, which is 76 columns.
  EXPECT_EQ(box.right, 639 - 2 * 8);
}

} // namespace
