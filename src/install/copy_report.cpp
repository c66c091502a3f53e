/*
 * Turns one report line into printable UTF-8, writes it to standard output and then draws it on
 * the text screen. Both outputs start from the same cleaned line, so a byte that is no UTF-8 takes
 * one '?' in each. The screen copy is converted to one byte a character first, which lets it be
 * cut into rows by plain byte counts.
 */
#include "install/copy_report.h"

#include "platform/codepage.h"

#include <iostream>
#include <utility>

namespace {

using platform::TextScreen;

constexpr char kUnshown = '?';

// The character at text[i] and its length; length 0 when the bytes there
// are no UTF-8 character in its shortest form.
std::pair<char32_t, std::size_t> CharacterAt(const std::string& text, std::size_t i) {
  std::size_t next = i;
  try {
    const char32_t cp = platform::detail::DecodeUtf8(text, next);
    return {cp, next - i};
  } catch (const char*) {
    // Length 0 marks a bad byte; callers then step on by one byte, so "a\xFFb" becomes "a?b" and
    // their loops always end.
    return {0, 0};
  }
}

bool IsControl(char32_t cp) {
  return cp < 0x20 || (cp >= 0x7F && cp < 0xA0);
}

// Characters without a code-page byte show as '?'.
std::string ScreenText(const std::string& utf8) {
  std::string text;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto [cp, length] = CharacterAt(utf8, i);
    const auto byte = length == 0 ? std::nullopt : platform::CodePageByte(cp);
    text += byte ? static_cast<char>(*byte) : kUnshown;
    i += length == 0 ? 1 : length;
  }
  return text;
}

void ScrollUp(platform::Machine& pc) {
  TextScreen& screen = pc.Text();
  // Top to bottom, so that each row is read before it is overwritten.
  for (int row = 1; row < TextScreen::kRows; ++row) {
    for (int col = 1; col <= TextScreen::kColumns; ++col) {
      screen.Put(row, col, screen.At(row + 1, col));
    }
  }
  const auto blank = static_cast<std::uint8_t>(pc.Background() << 4 | pc.Foreground());
  for (int col = 1; col <= TextScreen::kColumns; ++col) {
    screen.Put(TextScreen::kRows, col, {' ', blank});
  }
}

} // namespace

std::string PrintableLine(const std::string& bytes) {
  std::string line;
  for (std::size_t i = 0; i < bytes.size();) {
    const auto [cp, length] = CharacterAt(bytes, i);
    line += length == 0 || IsControl(cp) ? std::string(1, kUnshown) : bytes.substr(i, length);
    i += length == 0 ? 1 : length;
  }
  return line;
}

void CopyReport::Show(const std::string& utf8) {
  const std::string line = PrintableLine(utf8);
  // A console on Windows gets it in its own characters (platform/native).
  std::cout << line << std::endl;
  // Once set it stays set, even if a later line gets through.
  lost_ = lost_ || !std::cout;
  if (generation_ != pc_.ScreenGeneration()) {
    generation_ = pc_.ScreenGeneration();
    nextRow_ = 1;
  }
  const std::string text = ScreenText(line);
  // The test for start == 0 gives an empty line a row of its own.
  for (std::size_t start = 0; start == 0 || start < text.size(); start += TextScreen::kColumns) {
    if (nextRow_ > TextScreen::kRows) {
      ScrollUp(pc_);
      nextRow_ = TextScreen::kRows;
    }
    pc_.Locate(nextRow_++, 1);
    pc_.Print(text.substr(start, TextScreen::kColumns));
  }
}
