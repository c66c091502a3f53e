// Key codes as the PC BIOS reports them: scan code * 256 + character code,
// with the scan code of a US keyboard whatever layout produced the character.
#pragma once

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
} // namespace key

constexpr std::uint8_t ScanCode(KeyCode code) {
  return code >> 8;
}
constexpr std::uint8_t CharCode(KeyCode code) {
  return code & 0xFF;
}

// The key code of a typed code-page character (scan code 0 where no US key makes it).
KeyCode KeyOfChar(unsigned char c);

// Alt together with a letter: the letter's scan code and character 0.
std::optional<KeyCode> AltKeyOf(char letter);

// A key named as in play scripts ("Enter", "F5", "Alt+X") or one printable character.
std::optional<KeyCode> KeyOfName(std::string_view name);

} // namespace platform
