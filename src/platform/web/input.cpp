/*
 * Turns one input record from the page into the events the machine queues. InputsOf picks the path
 * by the record's kind: a key press yields at most one key, text yields one key per usable
 * character, and mouse kinds pass on their cell. A key press is tried as a named key, then as Alt
 * with a letter, and last as a single character through KeysOfText, which text input uses too.
 * Whatever finds no match yields an empty list, and nothing is remembered between calls.
 */
#include "platform/web/input.h"

#include "platform/codepage.h"

#include <array>
#include <cstring>
#include <string>
#include <utility>

namespace platform {

namespace {

// The names are the browser's values for KeyboardEvent.key, compared exactly, including case.
constexpr std::array<std::pair<std::string_view, KeyCode>, 14> kNamedKeys = {{
    {"Enter", key::kEnter},
    {"Escape", key::kEsc},
    {"Tab", key::kTab},
    {"Backspace", key::kBackspace},
    {"Delete", key::kDelete},
    {"Insert", key::kInsert},
    {"Home", key::kHome},
    {"End", key::kEnd},
    {"PageUp", key::kPgUp},
    {"PageDown", key::kPgDn},
    {"ArrowUp", key::kUp},
    {"ArrowDown", key::kDown},
    {"ArrowLeft", key::kLeft},
    {"ArrowRight", key::kRight},
}};

constexpr int kFunctionKeys = 10;

std::optional<KeyCode> NamedKey(std::string_view key, bool shift) {
  // Tested before the table, whose Tab entry takes no account of Shift.
  if (key == "Tab" && shift) {
    return key::kBackTab;
  }
  for (const auto& [name, code] : kNamedKeys) {
    if (key == name) {
      return code;
    }
  }
  for (int n = 1; n <= kFunctionKeys; ++n) {
    if (key == "F" + std::to_string(n)) {
      // Codes of neighbouring function keys lie 0x100 apart: F3 is kF1 + (2 << 8), or kF1 + 0x200.
      return static_cast<KeyCode>(key::kF1 + ((n - 1) << 8));
    }
  }
  return std::nullopt;
}

bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The letter of Alt+letter: the one the layout puts on the key, else (where
// Alt makes another character, as on a Mac) the key's place.
std::optional<char> AltLetter(std::string_view key, std::string_view code) {
  if (key.size() == 1 && IsAsciiLetter(key[0])) {
    return key[0];
  }
  constexpr std::string_view kLetterKey = "Key";
  // Matches codes such as "KeyQ": the prefix and exactly one letter.
  if (code.size() == kLetterKey.size() + 1 && code.starts_with(kLetterKey) &&
      IsAsciiLetter(code.back())) {
    return code.back();
  }
  return std::nullopt;
}

// Text that fills the whole array has no terminating null, so the search stops at N. The view
// points into the record and must not outlive it.
template <std::size_t N> std::string_view Field(const char (&text)[N]) {
  return {text, strnlen(text, N)};
}

} // namespace

std::optional<KeyCode> KeyOfPageKey(std::string_view key, std::string_view code, int flags) {
  // Named keys come before the modifier tests, so Enter gives the same code with or without Alt.
  if (const auto named = NamedKey(key, flags & PageInput::Shift)) {
    return named;
  }
  if (flags & PageInput::Alt) {
    if (const auto letter = AltLetter(key, code)) {
      // Setting bit 0x20 makes the letter lower case: 'Q' (0x51) becomes 'q' (0x71).
      return AltKeyOf(static_cast<char>(*letter | 0x20));
    }
    // Alt with anything else gives no key, so the character it produces is not typed.
    return std::nullopt;
  }
  if (flags & PageInput::Shortcut) {
    return std::nullopt;
  }
  const auto keys = KeysOfText(key);
  if (keys.size() != 1) {
    return std::nullopt; // a key name ("Shift", "Dead") or no character of the code page
  }
  return keys.front();
}

std::vector<KeyCode> KeysOfText(std::string_view utf8) {
  std::vector<KeyCode> keys;
  std::string one;
  for (std::size_t i = 0; i < utf8.size();) {
    // One character at a time, so that one outside the code page drops alone.
    std::size_t end = i + 1;
    // UTF-8 continuation bytes have the form 10xxxxxx. For "ä" (C3 A4), end moves from i + 1 to i
    // + 2, taking in both bytes.
    while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) {
      ++end;
    }
    const auto text = FromUtf8(utf8.substr(i, end - i));
    i = end;
    if (!text || text->size() != 1) {
      continue;
    }
    const auto c = static_cast<unsigned char>(text->front());
    // Control characters, such as a line feed within the text, are dropped.
    if (c >= 0x20) {
      keys.push_back(KeyOfChar(c));
    }
  }
  return keys;
}

std::vector<InputEvent> InputsOf(const PageInput& input) {
  using Kind = InputEvent::Kind;
  switch (input.kind) {
  case PageInput::Key:
    if (const auto code = KeyOfPageKey(Field(input.key), Field(input.code), input.flags)) {
      return {InputEvent::Key(*code)};
    }
    return {};
  case PageInput::Text: {
    std::vector<InputEvent> events;
    for (const KeyCode code : KeysOfText(Field(input.key))) {
      events.push_back(InputEvent::Key(code));
    }
    return events;
  }
  case PageInput::Press:
    return {InputEvent::Mouse(Kind::MousePress, input.row, input.col)};
  case PageInput::Release:
    return {InputEvent::Mouse(Kind::MouseRelease, input.row, input.col)};
  case PageInput::Move:
    return {InputEvent::Mouse(Kind::MouseMove, input.row, input.col)};
  case PageInput::Command:
    // The range is checked before the cast, so a larger value is dropped instead of being cut down
    // to another key.
    if (input.keyCode > 0 && input.keyCode <= 0xFFFF) {
      return {InputEvent::Key(static_cast<KeyCode>(input.keyCode))};
    }
    return {};
  default:
    return {};
  }
}

} // namespace platform
