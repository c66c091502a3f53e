/*
 * Sends a report line to standard output as UTF-8, then to the text screen in code-page
 * characters, cut into pieces of the screen's width. The next free row and the screen generation
 * it belongs to are kept between calls, so successive lines stack up until the screen is cleared.
 */
#include "install/copy_report.h"

#include "platform/codepage.h"
#include "platform/machine.h"

#include <iostream>

namespace {

using platform::TextScreen;

// Characters without a code-page byte show as '?'.
std::string ScreenText(const std::string& utf8) {
  std::string text;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // The lead byte gives the length: 0xC3 opens a two-byte character, so i moves on by 2.
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    const auto byte = platform::FromUtf8(utf8.substr(i, length));
    text += byte && byte->size() == 1 ? *byte : "?";
    i += length;
  }
  return text;
}

void ScrollUp(platform::Machine& pc) {
  TextScreen& screen = pc.Text();
  for (int row = 1; row < TextScreen::kRows; ++row) {
    for (int col = 1; col <= TextScreen::kColumns; ++col) {
      // Working from the top down reads row + 1 before it is overwritten.
      screen.Put(row, col, screen.At(row + 1, col));
    }
  }
  const auto blank = static_cast<std::uint8_t>(pc.Background() << 4 | pc.Foreground());
  for (int col = 1; col <= TextScreen::kColumns; ++col) {
    screen.Put(TextScreen::kRows, col, {' ', blank});
  }
}

// Where the next line goes; a cleared screen starts again at the top.
int nextRow = 1;
int reportGeneration = -1;

} // namespace

void ShowReportLine(platform::Machine& pc, const std::string& utf8) {
  std::cout << utf8 << std::endl;
  if (reportGeneration != pc.ScreenGeneration()) {
    reportGeneration = pc.ScreenGeneration();
    nextRow = 1;
  }
  const std::string text = ScreenText(utf8);
  // The test for start == 0 gives an empty line a row of its own.
  for (std::size_t start = 0; start == 0 || start < text.size(); start += TextScreen::kColumns) {
    if (nextRow > TextScreen::kRows) {
      ScrollUp(pc);
      nextRow = TextScreen::kRows;
    }
    pc.Locate(nextRow++, 1);
    pc.Print(text.substr(start, TextScreen::kColumns));
  }
}
