// The window's mapping of keys, without a window: a key read one off would
// pass every headless test.
#include "platform/window/sdl/keys.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

namespace {

using platform::KeyCode;

// One row of the table: a key and its modifier bits as SDL reports them, and the answer
// KeyOfSdlKey must give. A code holds the PC's scan code in the high byte and the character in the
// low byte: Return is 0x1C with carriage return 0x0D, while Home has no character and is 0x4700.
struct SdlKey {
  const char* what;
  SDL_Keycode sym;
  // SDL's KMOD bits, which may be combined, as in the row with left Alt and left Shift.
  std::uint16_t mod;
  std::optional<KeyCode> code; // nothing: the character comes as text input
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SdlKey; without it a failing row is printed as raw bytes.
void PrintTo(const SdlKey& k, std::ostream* os) {
  *os << k.what;
}

class SdlKeys : public testing::TestWithParam<SdlKey> {};

TEST_P(SdlKeys, GiveTheKeyCodeOfThePc) {
  // Both sides may be empty: a row with nullopt passes only if the key gives no code at all.
  EXPECT_EQ(platform::KeyOfSdlKey(GetParam().sym, GetParam().mod), GetParam().code);
}

constexpr std::uint16_t kNone = KMOD_NONE;
// Num Lock is a state that stays set while other keys are pressed, so it turns up in mod without
// being part of a shortcut.
constexpr std::uint16_t kNum = KMOD_NUM;

// The rows come in contrasts. Keypad 3 is Page Down, 0x5100, without Num Lock and nothing with it,
// since the digit then comes as text; the arrows ignore Num Lock. Left Alt with a letter keeps the
// scan code over a zero byte, F being 0x2100, but right Alt, or Alt with Ctrl, gives nothing.
// Shift changes Tab, left and right, yet Shift up stays the plain key. F1 to F10 run from 0x3B00
// to 0x4400, and F11 and F12 have no code.
INSTANTIATE_TEST_SUITE_P(
    All, SdlKeys,
    testing::Values(
        SdlKey{"Return", SDLK_RETURN, kNone, 0x1C0D},
        SdlKey{"keypad Enter", SDLK_KP_ENTER, kNum, 0x1C0D},
        SdlKey{"Escape", SDLK_ESCAPE, kNone, 0x011B}, SdlKey{"Tab", SDLK_TAB, kNone, 0x0F09},
        SdlKey{"left Shift Tab", SDLK_TAB, KMOD_LSHIFT, 0x0F00},
        SdlKey{"right Shift Tab", SDLK_TAB, KMOD_RSHIFT, 0x0F00},
        SdlKey{"Shift left", SDLK_LEFT, KMOD_LSHIFT, platform::key::kShiftLeft},
        SdlKey{"Shift right", SDLK_RIGHT, KMOD_RSHIFT, platform::key::kShiftRight},
        SdlKey{"Shift up", SDLK_UP, KMOD_LSHIFT, platform::key::kUp},
        SdlKey{"Backspace", SDLK_BACKSPACE, kNone, 0x0E08},
        SdlKey{"Delete", SDLK_DELETE, kNone, 0x5300}, SdlKey{"Insert", SDLK_INSERT, kNone, 0x5200},
        SdlKey{"Home", SDLK_HOME, kNone, 0x4700}, SdlKey{"End", SDLK_END, kNone, 0x4F00},
        SdlKey{"Page Up", SDLK_PAGEUP, kNone, 0x4900},
        SdlKey{"Page Down", SDLK_PAGEDOWN, kNone, 0x5100}, SdlKey{"Up", SDLK_UP, kNone, 0x4800},
        SdlKey{"Down", SDLK_DOWN, kNone, 0x5000}, SdlKey{"Left", SDLK_LEFT, kNone, 0x4B00},
        SdlKey{"Right", SDLK_RIGHT, kNone, 0x4D00},
        SdlKey{"arrows with Num Lock", SDLK_UP, kNum, 0x4800}, SdlKey{"F1", SDLK_F1, kNone, 0x3B00},
        SdlKey{"F2", SDLK_F2, kNone, 0x3C00}, SdlKey{"F9", SDLK_F9, kNone, 0x4300},
        SdlKey{"F10", SDLK_F10, kNone, 0x4400}, SdlKey{"F11", SDLK_F11, kNone, std::nullopt},
        SdlKey{"F12", SDLK_F12, kNone, std::nullopt}, SdlKey{"Alt F", SDLK_f, KMOD_LALT, 0x2100},
        SdlKey{"Alt S", SDLK_s, KMOD_LALT, 0x1F00}, SdlKey{"Alt A", SDLK_a, KMOD_LALT, 0x1E00},
        SdlKey{"Alt Z", SDLK_z, KMOD_LALT, 0x2C00},
        SdlKey{"Alt Shift F", SDLK_f, KMOD_LALT | KMOD_LSHIFT, 0x2100},
        SdlKey{"AltGr Q types a character", SDLK_q, KMOD_RALT, std::nullopt},
        SdlKey{"Ctrl Alt F", SDLK_f, KMOD_LALT | KMOD_LCTRL, std::nullopt},
        SdlKey{"Alt digit", SDLK_1, KMOD_LALT, std::nullopt},
        SdlKey{"letter", SDLK_f, kNone, std::nullopt},
        SdlKey{"space", SDLK_SPACE, kNone, std::nullopt},
        SdlKey{"minus", SDLK_MINUS, kNone, std::nullopt},
        SdlKey{"keypad 7", SDLK_KP_7, kNone, 0x4700}, SdlKey{"keypad 8", SDLK_KP_8, kNone, 0x4800},
        SdlKey{"keypad 9", SDLK_KP_9, kNone, 0x4900}, SdlKey{"keypad 4", SDLK_KP_4, kNone, 0x4B00},
        SdlKey{"keypad 5", SDLK_KP_5, kNone, std::nullopt},
        SdlKey{"keypad 6", SDLK_KP_6, kNone, 0x4D00}, SdlKey{"keypad 1", SDLK_KP_1, kNone, 0x4F00},
        SdlKey{"keypad 2", SDLK_KP_2, kNone, 0x5000}, SdlKey{"keypad 3", SDLK_KP_3, kNone, 0x5100},
        SdlKey{"keypad 0", SDLK_KP_0, kNone, 0x5200},
        SdlKey{"keypad point", SDLK_KP_PERIOD, kNone, 0x5300},
        SdlKey{"keypad 3 with Num Lock", SDLK_KP_3, kNum, std::nullopt},
        SdlKey{"keypad 9 with Num Lock", SDLK_KP_9, kNum, std::nullopt},
        SdlKey{"keypad point with Num Lock", SDLK_KP_PERIOD, kNum, std::nullopt},
        SdlKey{"keypad minus", SDLK_KP_MINUS, kNone, std::nullopt}),
    testing_support::ByWhat());

TEST(FullScreenKey, IsAltWithEitherEnter) {
  EXPECT_TRUE(platform::TogglesFullScreen(SDLK_RETURN, KMOD_LALT));
  EXPECT_TRUE(platform::TogglesFullScreen(SDLK_RETURN, KMOD_RALT));
  // Num Lock is set here beside Alt, so the Alt bit must be tested by itself and not the whole of
  // mod compared.
  EXPECT_TRUE(platform::TogglesFullScreen(SDLK_KP_ENTER, KMOD_LALT | KMOD_NUM));
  EXPECT_FALSE(platform::TogglesFullScreen(SDLK_RETURN, KMOD_NONE));
  // Neither half is enough: Return needs Alt, not Ctrl, and Alt needs an Enter key.
  EXPECT_FALSE(platform::TogglesFullScreen(SDLK_RETURN, KMOD_LCTRL));
  EXPECT_FALSE(platform::TogglesFullScreen(SDLK_f, KMOD_LALT));
}

TEST(PictureKey, IsCtrlWithF5Alone) {
  EXPECT_TRUE(platform::SavesPicture(SDLK_F5, KMOD_LCTRL));
  // Either Ctrl will do and Num Lock is ignored, but Shift or Alt held as well makes it another
  // key, as the rows below demand.
  EXPECT_TRUE(platform::SavesPicture(SDLK_F5, KMOD_RCTRL | KMOD_NUM));
  EXPECT_FALSE(platform::SavesPicture(SDLK_F5, KMOD_NONE)) << "F5 is the program's";
  EXPECT_FALSE(platform::SavesPicture(SDLK_F5, KMOD_LCTRL | KMOD_LSHIFT));
  EXPECT_FALSE(platform::SavesPicture(SDLK_F5, KMOD_LCTRL | KMOD_LALT));
  EXPECT_FALSE(platform::SavesPicture(SDLK_F6, KMOD_LCTRL));
}

} // namespace
