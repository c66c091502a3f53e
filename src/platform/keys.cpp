#include "platform/keys.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace platform {

namespace {

// US keyboard scan codes of the printable ASCII characters, 0x20..0x7E.
constexpr std::array<std::uint8_t, 95> kAsciiScan = {
    0x39, 0x02, 0x28, 0x04, 0x05, 0x06, 0x08, 0x28, 0x0A, 0x0B, 0x09, 0x0D, 0x33, 0x0C, 0x34, 0x35,
    0x0B, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x27, 0x27, 0x33, 0x0D, 0x34, 0x35,
    0x03, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C, 0x1A, 0x2B, 0x1B, 0x07, 0x0C,
    0x29, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C, 0x1A, 0x2B, 0x1B, 0x29};

constexpr std::array<std::pair<std::string_view, KeyCode>, 16> kNamedKeys = {{
    {"Enter", key::kEnter},
    {"Esc", key::kEsc},
    {"Tab", key::kTab},
    {"BackTab", key::kBackTab},
    {"Backspace", key::kBackspace},
    {"Delete", key::kDelete},
    {"Insert", key::kInsert},
    {"Home", key::kHome},
    {"End", key::kEnd},
    {"PgUp", key::kPgUp},
    {"PgDn", key::kPgDn},
    {"Up", key::kUp},
    {"Down", key::kDown},
    {"Left", key::kLeft},
    {"Right", key::kRight},
    {"Space", key::kSpace},
}};

} // namespace

KeyCode KeyOfChar(unsigned char c) {
  if (c >= 0x20 && c <= 0x7E) {
    return static_cast<KeyCode>(kAsciiScan[c - 0x20] << 8 | c);
  }
  return c;
}

std::optional<KeyCode> AltKeyOf(char letter) {
  if (!std::isalpha(static_cast<unsigned char>(letter))) {
    return std::nullopt;
  }
  return static_cast<KeyCode>(ScanCode(KeyOfChar(static_cast<unsigned char>(letter))) << 8);
}

std::optional<KeyCode> KeyOfName(std::string_view name) {
  if (name.size() == 1 && name[0] > 0x20 && name[0] < 0x7F) {
    return KeyOfChar(static_cast<unsigned char>(name[0]));
  }
  for (const auto& [keyName, code] : kNamedKeys) {
    if (name == keyName) {
      return code;
    }
  }
  if (name.size() >= 2 && name[0] == 'F') {
    const std::string digits(name.substr(1));
    if (digits.find_first_not_of("0123456789") == std::string::npos && digits.size() <= 2) {
      const int n = std::stoi(digits);
      if (n >= 1 && n <= 10) {
        return static_cast<KeyCode>(key::kF1 + ((n - 1) << 8));
      }
    }
  }
  constexpr std::string_view kAlt = "Alt+";
  if (name.size() == kAlt.size() + 1 && name.starts_with(kAlt)) {
    return AltKeyOf(name.back());
  }
  return std::nullopt;
}

} // namespace platform
