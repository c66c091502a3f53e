/*
 * Translates written key names into key codes. KeyOfName tries a single character, the named keys,
 * the function keys and Alt with a letter in turn, and gives nullopt when none fits. Names must
 * match exactly, capitals included.
 */
#include "platform/keys.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace platform {

namespace {

constexpr std::array<std::pair<std::string_view, KeyCode>, 18> kNamedKeys = {{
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
    {"Shift+Left", key::kShiftLeft},
    {"Shift+Right", key::kShiftRight},
}};

} // namespace

std::optional<KeyCode> AltKeyOf(char letter) {
  // isalpha is undefined for negative values other than EOF, hence the cast where char is signed.
  if (!std::isalpha(static_cast<unsigned char>(letter))) {
    return std::nullopt;
  }
  return static_cast<KeyCode>(ScanCode(KeyOfChar(static_cast<unsigned char>(letter))) << 8);
}

std::optional<KeyCode> KeyOfName(std::string_view name) {
  // "F" alone is caught here as the letter. The blank lies outside the range and goes by the name
  // "Space".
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
    // Checked before stoi, which would throw on text without digits or on a number too large.
    if (digits.find_first_not_of("0123456789") == std::string::npos && digits.size() <= 2) {
      const int n = std::stoi(digits);
      if (n >= 1 && n <= 10) {
        // F1 to F10 differ by one in the high byte: F5 is 0x3B00 + 0x0400 = 0x3F00. F0 and F11
        // fall through to nullopt.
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
