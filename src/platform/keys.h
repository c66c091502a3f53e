// Key codes as the PC BIOS reports them: scan code * 256 + character code,
// with the scan code of a US keyboard whatever layout produced the character.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

using KeyCode = std::uint16_t;

namespace key {
constexpr KeyCode kEnter = 0x1C0D;
constexpr KeyCode kEsc = 0x011B;
constexpr KeyCode kTab = 0x0F09;
constexpr KeyCode kBackTab = 0x0F00;
constexpr KeyCode kBackspace = 0x0E08;
constexpr KeyCode kDelete = 0x5300;
constexpr KeyCode kInsert = 0x5200;
constexpr KeyCode kHome = 0x4700;
constexpr KeyCode kEnd = 0x4F00;
constexpr KeyCode kPgUp = 0x4900;
constexpr KeyCode kPgDn = 0x5100;
constexpr KeyCode kUp = 0x4800;
constexpr KeyCode kDown = 0x5000;
constexpr KeyCode kLeft = 0x4B00;
constexpr KeyCode kRight = 0x4D00;
constexpr KeyCode kSpace = 0x3920;
constexpr KeyCode kF1 = 0x3B00; // F1..F10 follow one scan code apart
// Shift with an arrow: the PC's keyboard gives the plain arrow and keeps Shift
// in its flags. Ours are the arrow's scan code with a character no key of the
// PC gives with it; Machine::WaitKey gives the plain arrow for them.
constexpr KeyCode kShiftLeft = 0x4B01;
constexpr KeyCode kShiftRight = 0x4D01;
} // namespace key

constexpr std::uint8_t ScanCode(KeyCode code) {
  return code >> 8;
}
constexpr std::uint8_t CharCode(KeyCode code) {
  return code & 0xFF;
}

namespace detail {
// US keyboard scan codes of the printable ASCII characters, 0x20..0x7E.
inline constexpr std::array<std::uint8_t, 95> kAsciiScan = {
    0x39, 0x02, 0x28, 0x04, 0x05, 0x06, 0x08, 0x28, 0x0A, 0x0B, 0x09, 0x0D, 0x33, 0x0C, 0x34, 0x35,
    0x0B, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x27, 0x27, 0x33, 0x0D, 0x34, 0x35,
    0x03, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C, 0x1A, 0x2B, 0x1B, 0x07, 0x0C,
    0x29, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C, 0x1A, 0x2B, 0x1B, 0x29};

} // namespace detail

// The key code of a typed code-page character (scan code 0 where no US key makes it).
constexpr KeyCode KeyOfChar(unsigned char c) {
  if (c >= 0x20 && c <= 0x7E) {
    return static_cast<KeyCode>(detail::kAsciiScan[c - 0x20] << 8 | c);
  }
  return c;
}

// The key with Shift let go: the arrow for Shift with an arrow, else the key itself.
constexpr KeyCode WithoutShift(KeyCode code) {
  switch (code) {
  case key::kShiftLeft:
    return key::kLeft;
  case key::kShiftRight:
    return key::kRight;
  default:
    return code;
  }
}

// Alt together with a letter: the letter's scan code and character 0.
std::optional<KeyCode> AltKeyOf(char letter);

// A key named as in play scripts ("Enter", "F5", "Alt+X", "Shift+Left") or one
// printable character.
std::optional<KeyCode> KeyOfName(std::string_view name);

} // namespace platform
