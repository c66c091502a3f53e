/*
 * Checks the 16-bit BIOS key codes that names and characters turn into, and how shifted arrows
 * reach the program. A shifted arrow has a code of its own, but the ordinary waiting calls give it
 * as the plain arrow; WaitKeyWithShift is the call that shows the difference.
 */
#include "platform/keys.h"
#include "support/case_name.h"
#include "support/scripted_machine.h"

#include <gtest/gtest.h>

namespace {

using platform::KeyCode;

struct NamedKey {
  const char* name;
  KeyCode code;
};

class KeyNames : public testing::TestWithParam<NamedKey> {};

TEST_P(KeyNames, GiveBiosCodes) {
  const auto code = platform::KeyOfName(GetParam().name);
  // Stops before the next line would read an empty optional.
  ASSERT_TRUE(code.has_value()) << GetParam().name;
  EXPECT_EQ(*code, GetParam().code) << GetParam().name;
}

// "l" is 0x266C and "L" 0x264C: the same scan code with another character. Keys without a
// character have a zero low byte, and so do Alt keys, where the letter's case in the name does not
// matter.
INSTANTIATE_TEST_SUITE_P(
    All, KeyNames,
    testing::Values(NamedKey{"Enter", 0x1C0D}, NamedKey{"Esc", 0x011B}, NamedKey{"PgDn", 0x5100},
                    NamedKey{"PgUp", 0x4900}, NamedKey{"Tab", 0x0F09}, NamedKey{"BackTab", 0x0F00},
                    NamedKey{"Backspace", 0x0E08}, NamedKey{"Delete", 0x5300},
                    NamedKey{"Home", 0x4700}, NamedKey{"End", 0x4F00}, NamedKey{"Up", 0x4800},
                    NamedKey{"Down", 0x5000}, NamedKey{"Left", 0x4B00}, NamedKey{"Right", 0x4D00},
                    NamedKey{"Space", 0x3920}, NamedKey{"F1", 0x3B00}, NamedKey{"F10", 0x4400},
                    NamedKey{"Alt+F", 0x2100}, NamedKey{"Alt+s", 0x1F00}, NamedKey{"l", 0x266C},
                    NamedKey{"p", 0x1970}, NamedKey{"e", 0x1265}, NamedKey{"f", 0x2166},
                    NamedKey{"s", 0x1F73}, NamedKey{"k", 0x256B}, NamedKey{"t", 0x1474},
                    NamedKey{"m", 0x326D}, NamedKey{"i", 0x1769}, NamedKey{"a", 0x1E61},
                    NamedKey{"L", 0x264C}, NamedKey{"5", 0x0635}, NamedKey{"-", 0x0C2D},
                    NamedKey{",", 0x332C}, NamedKey{".", 0x342E}, NamedKey{"#", 0x0423},
                    NamedKey{"Shift+Left", platform::key::kShiftLeft},
                    NamedKey{"Shift+Right", platform::key::kShiftRight}),
    testing_support::ByField<&NamedKey::name>{});

// Names match in full and with their case, so "enter" and "Shift+left" fail. The space bar is
// found as "Space", not as " ", and of the arrows Up has no shifted name.
TEST(KeyNames, UnknownNamesHaveNoCode) {
  for (const char* name :
       {"", "Return", "F11", "F0", "Alt+1", "Alt+", "ab", "enter", " ", "Shift+Up", "Shift+left"}) {
    EXPECT_FALSE(platform::KeyOfName(name).has_value()) << '"' << name << '"';
  }
}

TEST(ShiftedArrows, AreKeysOfTheirOwnThatWithoutShiftAreTheArrows) {
  namespace k = platform::key;
  for (const KeyCode code : {k::kShiftLeft, k::kShiftRight}) {
    EXPECT_NE(code, k::kLeft);
    EXPECT_NE(code, k::kRight);
    // Equal scan codes mean that the shifted arrow differs from the plain one in its low byte
    // alone.
    EXPECT_EQ(platform::ScanCode(code), platform::ScanCode(platform::WithoutShift(code)));
  }
  EXPECT_EQ(platform::WithoutShift(k::kShiftLeft), k::kLeft);
  EXPECT_EQ(platform::WithoutShift(k::kShiftRight), k::kRight);
  // A key that is not a shifted arrow comes back unchanged.
  EXPECT_EQ(platform::WithoutShift(k::kUp), k::kUp);
}

TEST(ShiftedArrows, AreThePlainArrowsWhereverNoTraceAsksForThem) {
  namespace k = platform::key;
  testing_support::ScriptedMachine pc;
  // Each wait below takes the next key of this queue, so the order of the calls matters.
  pc.Key(k::kShiftLeft).Key(k::kShiftRight).Key(k::kShiftLeft);
  EXPECT_EQ(pc.machine().WaitKey(), k::kLeft);
  EXPECT_EQ(pc.machine().WaitEvent().key, k::kRight);
  EXPECT_EQ(pc.machine().WaitKeyWithShift(), k::kShiftLeft);
}

TEST(KeyOfChar, NonUsCharactersHaveNoScanCode) {
  // ü is 0x81 in the code page, and with no scan code the high byte stays 0.
  EXPECT_EQ(platform::KeyOfChar(0x81), 0x0081); // ü
}

} // namespace
