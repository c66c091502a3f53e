// The Windows window's keys without a window: a key read one off would pass
// every headless test.
#include "platform/window/win32/keys.h"
#include "support/case_name.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace {

using platform::KeyCode;
using platform::Win32Modifiers;

// Checks the pure functions that sort Windows key input, so no window or message loop is needed. A
// table pairs virtual keys and modifiers with the expected key code, or with nothing where the key
// must not produce one here. Separate tests cover the two shortcuts the window keeps for itself
// and the filter for typed characters. Together they pin down which of these routes a key press
// may take.
struct VirtualKey {
  const char* what;
  unsigned virtualKey;
  Win32Modifiers modifiers;
  std::optional<KeyCode> code; // nothing: the character comes as WM_CHAR, or the system takes it
};

// GoogleTest finds this by argument type and prints the row's name in failures instead of its raw
// bytes.
void PrintTo(const VirtualKey& k, std::ostream* os) {
  *os << k.what;
}

// The three flags stand for Shift, Ctrl and left Alt, in that order.
constexpr Win32Modifiers kNone{};
constexpr Win32Modifiers kShift{true, false, false};
constexpr Win32Modifiers kLeftAlt{false, false, true};
// AltGr is the right Alt with the Ctrl that Windows adds to it.
constexpr Win32Modifiers kAltGr{false, true, false};
// Differs from kAltGr only in the left Alt, yet must not count as a plain Alt combination either:
// Alt F gives 0x2100, Ctrl Alt F nothing.
constexpr Win32Modifiers kCtrlLeftAlt{false, true, true};

class VirtualKeys : public testing::TestWithParam<VirtualKey> {};

TEST_P(VirtualKeys, GiveTheKeyCodeOfThePc) {
  EXPECT_EQ(platform::KeyOfVirtualKey(GetParam().virtualKey, GetParam().modifiers),
            GetParam().code);
}

// A code holds the PC scan code in its high byte and the character in its low byte, or 0 where
// there is none: Return is 0x1C0D, with 0x0D the carriage return, and Alt F is 0x2100. Shift
// changes the code of Tab, Left and Right, but Up keeps its plain code and Alt Shift F equals Alt
// F. Letters, keypad digits and umlaut keys expect nothing, since a code here as well as their
// WM_CHAR would report one press twice.
INSTANTIATE_TEST_SUITE_P(
    All, VirtualKeys,
    testing::Values(
        VirtualKey{"Return and keypad Enter", VK_RETURN, kNone, 0x1C0D},
        VirtualKey{"Escape", VK_ESCAPE, kNone, 0x011B}, VirtualKey{"Tab", VK_TAB, kNone, 0x0F09},
        VirtualKey{"Shift Tab", VK_TAB, kShift, 0x0F00},
        VirtualKey{"Shift left", VK_LEFT, kShift, platform::key::kShiftLeft},
        VirtualKey{"Shift right", VK_RIGHT, kShift, platform::key::kShiftRight},
        VirtualKey{"Shift up", VK_UP, kShift, platform::key::kUp},
        VirtualKey{"Backspace", VK_BACK, kNone, 0x0E08},
        VirtualKey{"Delete and keypad point without Num Lock", VK_DELETE, kNone, 0x5300},
        VirtualKey{"Insert and keypad 0 without Num Lock", VK_INSERT, kNone, 0x5200},
        VirtualKey{"Home and keypad 7 without Num Lock", VK_HOME, kNone, 0x4700},
        VirtualKey{"End and keypad 1 without Num Lock", VK_END, kNone, 0x4F00},
        VirtualKey{"Page Up and keypad 9 without Num Lock", VK_PRIOR, kNone, 0x4900},
        VirtualKey{"Page Down and keypad 3 without Num Lock", VK_NEXT, kNone, 0x5100},
        VirtualKey{"Up", VK_UP, kNone, 0x4800}, VirtualKey{"Down", VK_DOWN, kNone, 0x5000},
        VirtualKey{"Left", VK_LEFT, kNone, 0x4B00}, VirtualKey{"Right", VK_RIGHT, kNone, 0x4D00},
        VirtualKey{"keypad 5 without Num Lock", VK_CLEAR, kNone, std::nullopt},
        VirtualKey{"F1", VK_F1, kNone, 0x3B00}, VirtualKey{"F9", VK_F9, kNone, 0x4300},
        VirtualKey{"F10", VK_F10, kNone, 0x4400}, VirtualKey{"F11", VK_F11, kNone, std::nullopt},
        VirtualKey{"Alt F4 closes the window", VK_F4, kLeftAlt, std::nullopt},
        VirtualKey{"Alt F", 'F', kLeftAlt, 0x2100}, VirtualKey{"Alt A", 'A', kLeftAlt, 0x1E00},
        VirtualKey{"Alt Z", 'Z', kLeftAlt, 0x2C00},
        VirtualKey{"Alt Shift F", 'F', {true, false, true}, 0x2100},
        VirtualKey{"AltGr Q types the at sign", 'Q', kAltGr, std::nullopt},
        VirtualKey{"Ctrl Alt F", 'F', kCtrlLeftAlt, std::nullopt},
        VirtualKey{"Alt digit", '1', kLeftAlt, std::nullopt},
        VirtualKey{"letter", 'F', kNone, std::nullopt},
        VirtualKey{"keypad 3 with Num Lock", VK_NUMPAD3, kNone, std::nullopt},
        VirtualKey{"keypad point with Num Lock", VK_DECIMAL, kNone, std::nullopt},
        VirtualKey{"keypad minus", VK_SUBTRACT, kNone, std::nullopt},
        VirtualKey{"German umlaut key", VK_OEM_7, kNone, std::nullopt},
        VirtualKey{"German sharp s key", VK_OEM_4, kNone, std::nullopt}),
    testing_support::ByWhat());

// Both parts are needed: Enter without Alt stays an ordinary key, and Alt with another key stays a
// menu key.
TEST(FullScreenKey, IsAltWithEnter) {
  EXPECT_TRUE(platform::TogglesFullScreen(VK_RETURN, true));
  EXPECT_FALSE(platform::TogglesFullScreen(VK_RETURN, false));
  EXPECT_FALSE(platform::TogglesFullScreen('F', true));
}

// The modifiers must match exactly; adding Shift or left Alt to Ctrl already rules the shortcut
// out.
TEST(PictureKey, IsCtrlWithF5Alone) {
  EXPECT_TRUE(platform::SavesPicture(VK_F5, {false, true, false}));
  EXPECT_FALSE(platform::SavesPicture(VK_F5, kNone)) << "F5 is the program's";
  EXPECT_FALSE(platform::SavesPicture(VK_F5, {true, true, false}));
  EXPECT_FALSE(platform::SavesPicture(VK_F5, kCtrlLeftAlt));
  EXPECT_FALSE(platform::SavesPicture(VK_F6, {false, true, false}));
}

// The accepted characters reach beyond ASCII to ä, ß and the euro sign. Failures print the
// character's number, as the cast to int asks.
TEST(TypedCharacters, AreThePrintableOnes) {
  for (const wchar_t typed : {L' ', L'a', L'-', L',', L'\u00E4', L'\u00DF', L'@', L'\u20AC'}) {
    EXPECT_TRUE(platform::IsTypedCharacter(typed)) << int(typed);
  }
  // Enter, Tab, Backspace, Esc, Ctrl+A and Ctrl+Backspace come as keys or not at all.
  for (const wchar_t control : {L'\r', L'\t', L'\b', L'\x1B', L'\x01', L'\x7F'}) {
    // Windows also sends WM_CHAR for Enter, Tab, Backspace and Esc, which the table above already
    // turns into key codes; accepting them here would deliver them twice.
    EXPECT_FALSE(platform::IsTypedCharacter(control)) << int(control);
  }
}

} // namespace
