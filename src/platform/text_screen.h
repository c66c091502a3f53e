// The 80x25 colour text screen: a character and an attribute per cell.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace platform {

struct Cell {
  unsigned char ch = ' ';
  std::uint8_t attr = 0x07; // background * 16 + foreground; backgrounds 8..15 are bright
  bool operator==(const Cell&) const = default;
};

struct CellPos {
  int row = 1;
  int col = 1;
  bool operator==(const CellPos&) const = default;
};

class TextScreen {
public:
  static constexpr int kRows = 25;
  static constexpr int kColumns = 80;

  void Clear(std::uint8_t attr);
  static bool Contains(int row, int col) {
    return row >= 1 && row <= kRows && col >= 1 && col <= kColumns;
  }
  // Rows and columns count from 1; writes outside the screen are dropped.
  const Cell& At(int row, int col) const;
  void Put(int row, int col, Cell cell);
  void PutChar(int row, int col, unsigned char ch);
  void PutAttr(int row, int col, std::uint8_t attr);

  // The blinking-free input cursor, shown only while a field is edited.
  void ShowCursor(CellPos pos) { cursor_ = pos; }
  void HideCursor() { cursor_.reset(); }
  std::optional<CellPos> Cursor() const { return cursor_; }

private:
  std::array<Cell, kRows * kColumns> cells_{};
  std::optional<CellPos> cursor_;
};

} // namespace platform
