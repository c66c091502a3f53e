/*
 * Keeps the cells in one row-by-row array addressed from 1. Writes outside the screen are ignored
 * and reads there give a default cell, so callers need not clip.
 */
#include "platform/text_screen.h"

#include <algorithm>

namespace platform {

namespace {
// With 80 columns, row 2, column 3 is index 80 + 2 = 82. Callers check Contains first.
std::size_t IndexOf(int row, int col) {
  return static_cast<std::size_t>((row - 1) * TextScreen::kColumns + (col - 1));
}
} // namespace

// Also leaves the screen without a cursor.
void TextScreen::Clear(std::uint8_t attr) {
  std::fill(cells_.begin(), cells_.end(), Cell{' ', attr});
  cursor_.reset();
}

const Cell& TextScreen::At(int row, int col) const {
  static const Cell outside{};
  return Contains(row, col) ? cells_[IndexOf(row, col)] : outside;
}

void TextScreen::Put(int row, int col, Cell cell) {
  if (Contains(row, col)) {
    cells_[IndexOf(row, col)] = cell;
  }
}

void TextScreen::PutChar(int row, int col, unsigned char ch) {
  if (Contains(row, col)) {
    cells_[IndexOf(row, col)].ch = ch;
  }
}

void TextScreen::PutAttr(int row, int col, std::uint8_t attr) {
  if (Contains(row, col)) {
    cells_[IndexOf(row, col)].attr = attr;
  }
}

} // namespace platform
