/*
 * Checks how one input from a browser page, be it a key, typed text, a mouse action or an
 * on-screen key, becomes the list of events the program reads. A table row is packed into a
 * PageInput by Input(), goes through platform::InputsOf, and the whole resulting list is compared,
 * so an empty expected list means that nothing may reach the program. The two tests after the
 * table fill a PageInput by hand, because they need contents a row cannot hold: a key name with no
 * terminator, and bare key codes.
 */
#include "platform/web/input.h"
#include "support/case_name.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using platform::InputEvent;
using platform::PageInput;
using Kind = InputEvent::Kind;
namespace key = platform::key;

// One row of the table. key is the character or key name the page reports and code the physical
// key; flags is a bit mask of the modifiers below. Key codes in expected hold the scan code in the
// high byte and the character in the low one, so "a" is 0x1E61.
struct PageCase {
  const char* what;
  PageInput::Kind kind;
  const char* key;
  const char* code;
  int flags;
  std::vector<InputEvent> expected;
};

// Row 7 and column 42 are set for each kind of input, and the mouse rows expect just this cell
// back. The two numbers differ so that swapped coordinates would fail.
PageInput Input(const PageCase& c) {
  PageInput input;
  input.kind = c.kind;
  input.row = 7;
  input.col = 42;
  input.flags = c.flags;
  // strncpy pads a shorter string with zeros and writes at most the field's size less one, so the
  // last byte of the field is not touched here.
  std::strncpy(input.key, c.key, sizeof input.key - 1);
  std::strncpy(input.code, c.code, sizeof input.code - 1);
  return input;
}

InputEvent Key(platform::KeyCode code) {
  return InputEvent::Key(code);
}

class PageInputs : public testing::TestWithParam<PageCase> {};

TEST_P(PageInputs, GiveTheWindowsInputs) {
  EXPECT_EQ(platform::InputsOf(Input(GetParam())), GetParam().expected);
}

// Turns Tab into kBackTab. Together with Alt it changes nothing for a letter: "F" gives 0x2100,
// the code of Alt and f.
constexpr int kShift = PageInput::Shift;
// Alt codes have a zero low byte. The layout's letter decides: "z" typed on KeyY gives 0x2C00, the
// scan code of z. Where Alt turns the key into another character, such as "ß" on KeyS, the
// physical key decides instead and gives 0x1F00, as "s" does.
constexpr int kAlt = PageInput::Alt;
// Leaves a letter to the browser, so "r" gives nothing, while F5 still reaches the program as
// 0x3F00.
constexpr int kShortcut = PageInput::Shortcut;

// A character absent from the US keyboard has scan code 0, as in 0x0084 for "ä". Typed text gives
// one key event a character, and one outside the code page is dropped without losing its
// neighbours: "x€²" gives x and ² only.
INSTANTIATE_TEST_SUITE_P(
    All, PageInputs,
    testing::Values(
        PageCase{"Enter", PageInput::Key, "Enter", "NumpadEnter", 0, {Key(key::kEnter)}},
        PageCase{"Escape", PageInput::Key, "Escape", "Escape", 0, {Key(key::kEsc)}},
        PageCase{"Tab", PageInput::Key, "Tab", "Tab", 0, {Key(key::kTab)}},
        PageCase{"Shift Tab", PageInput::Key, "Tab", "Tab", kShift, {Key(key::kBackTab)}},
        PageCase{"Backspace", PageInput::Key, "Backspace", "", 0, {Key(key::kBackspace)}},
        PageCase{"page down", PageInput::Key, "PageDown", "PageDown", 0, {Key(key::kPgDn)}},
        PageCase{"arrow left", PageInput::Key, "ArrowLeft", "ArrowLeft", 0, {Key(key::kLeft)}},
        PageCase{"F1", PageInput::Key, "F1", "F1", 0, {Key(key::kF1)}},
        PageCase{"F10", PageInput::Key, "F10", "F10", 0, {Key(0x4400)}},
        PageCase{"F11 is the browser's", PageInput::Key, "F11", "F11", 0, {}},
        PageCase{"a letter", PageInput::Key, "a", "KeyA", 0, {Key(0x1E61)}},
        PageCase{"a German letter", PageInput::Key, "ä", "Quote", 0, {Key(0x0084)}},
        PageCase{"sharp s", PageInput::Key, "ß", "Minus", 0, {Key(0x00E1)}},
        PageCase{"the space bar", PageInput::Key, " ", "Space", 0, {Key(key::kSpace)}},
        PageCase{"the layout's minus", PageInput::Key, "-", "Slash", 0, {Key(0x0C2D)}},
        PageCase{"no character of the code page", PageInput::Key, "€", "KeyE", 0, {}},
        PageCase{"a modifier alone", PageInput::Key, "Shift", "ShiftLeft", kShift, {}},
        PageCase{"a dead key", PageInput::Key, "Dead", "Equal", 0, {}},
        PageCase{"Alt and a letter", PageInput::Key, "s", "KeyS", kAlt, {Key(0x1F00)}},
        PageCase{
            "Alt Shift and a letter", PageInput::Key, "F", "KeyF", kAlt | kShift, {Key(0x2100)}},
        PageCase{"Alt where it makes another character",
                 PageInput::Key,
                 "ß",
                 "KeyS",
                 kAlt,
                 {Key(0x1F00)}},
        PageCase{"the layout's letter, not the key's place",
                 PageInput::Key,
                 "z",
                 "KeyY",
                 kAlt,
                 {Key(0x2C00)}},
        PageCase{"Alt and a digit", PageInput::Key, "1", "Digit1", kAlt, {}},
        PageCase{"Alt and Enter", PageInput::Key, "Enter", "Enter", kAlt, {Key(key::kEnter)}},
        PageCase{"a browser shortcut", PageInput::Key, "r", "KeyR", kShortcut, {}},
        PageCase{
            "a shortcut on a program key", PageInput::Key, "F5", "F5", kShortcut, {Key(0x3F00)}},
        PageCase{"typed text",
                 PageInput::Text,
                 "-1,5",
                 "",
                 0,
                 {Key(0x0C2D), Key(0x0231), Key(0x332C), Key(0x0635)}},
        PageCase{"typed text outside the code page",
                 PageInput::Text,
                 "x€²",
                 "",
                 0,
                 {Key(0x2D78), Key(0x00FD)}},
        PageCase{
            "a press", PageInput::Press, "", "", 0, {InputEvent::Mouse(Kind::MousePress, 7, 42)}},
        PageCase{"a release",
                 PageInput::Release,
                 "",
                 "",
                 0,
                 {InputEvent::Mouse(Kind::MouseRelease, 7, 42)}},
        PageCase{
            "a move", PageInput::Move, "", "", 0, {InputEvent::Mouse(Kind::MouseMove, 7, 42)}}),
    testing_support::ByWhat());

TEST(PageInputs, KeyNamesFillingTheirFieldAreRead) {
  PageInput input;
  const std::string name = "ArrowRight";
  std::memcpy(input.key, name.data(), name.size());
  // Fills the field to its last byte, so that a reader looking for the terminator would run on
  // into the next member.
  std::memset(input.key + name.size(), 'x', sizeof input.key - name.size());
  EXPECT_EQ(platform::InputsOf(input), std::vector<InputEvent>{}) << "no end inside the field";
  // Index 10, just behind the name, now ends it. The x bytes after it must not count.
  input.key[name.size()] = '\0';
  EXPECT_EQ(platform::InputsOf(input), std::vector{Key(key::kRight)});
}

// An on-screen key of the screen's keys brings its key code as it is, and
// nothing that is no key code.
TEST(PageInputs, OnScreenKeysBringTheirKeyCode) {
  PageInput input;
  input.kind = PageInput::Command;
  for (const platform::KeyCode code :
       {key::kPgDn, platform::KeyOfChar('w'), *platform::AltKeyOf('f')}) {
    input.keyCode = code;
    EXPECT_EQ(platform::InputsOf(input), std::vector{Key(code)}) << code;
  }
  // Values just outside the range: 0 is no key, and 0x10000 is the first number that needs more
  // than 16 bits, so cutting it down to 16 would yield 0.
  for (const int code : {0, -1, 0x10000}) {
    input.keyCode = code;
    EXPECT_EQ(platform::InputsOf(input), std::vector<InputEvent>{}) << code;
  }
}

} // namespace
