/*
 * Walks the cells row by row, counting from 1, and takes each character from the text screen or
 * from what the graphics screen recorded; code 0 becomes a blank, so all rows keep the same
 * length.
 */
#include "platform/screen_text.h"

namespace platform {

std::vector<std::string> ScreenRows(const Machine& machine) {
  const bool text = machine.Mode() == ScreenMode::Text;
  std::vector<std::string> rows;
  rows.reserve(machine.Rows());
  for (int row = 1; row <= machine.Rows(); ++row) {
    std::string line;
    line.reserve(TextScreen::kColumns);
    for (int col = 1; col <= TextScreen::kColumns; ++col) {
      const unsigned char ch =
          text ? machine.Text().At(row, col).ch : machine.Graphics().RecordedChar(row, col);
      line += static_cast<char>(ch == 0 ? ' ' : ch);
    }
    rows.push_back(std::move(line));
  }
  return rows;
}

} // namespace platform
