// Geometry of the kit: cells and areas of the 80x25 text screen, 1-based.
#pragma once

namespace kit {

struct Cell {
  int row = 0;
  int col = 0;
  bool operator==(const Cell&) const = default;
};

struct Size {
  int height = 0;
  int width = 0;
};

// An area of whole cells; a window's area includes its frame.
struct Rect {
  int top = 1;
  int left = 1;
  int height = 0;
  int width = 0;

  static constexpr Rect At(Cell corner, Size size) {
    return {corner.row, corner.col, size.height, size.width};
  }
  // One row, as a button or a field.
  static constexpr Rect Row(int top, int left, int width) { return {top, left, 1, width}; }

  constexpr int Bottom() const { return top + height - 1; }
  constexpr int Right() const { return left + width - 1; }
  constexpr bool Contains(int row, int col) const {
    return row >= top && row <= Bottom() && col >= left && col <= Right();
  }
  bool operator==(const Rect&) const = default;
};

} // namespace kit
