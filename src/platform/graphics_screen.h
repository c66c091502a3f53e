// The 640x480 sixteen-colour graphics screen with 8x16 text cells.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

class GraphicsScreen {
public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 480;
  static constexpr int kRows = 30;
  static constexpr int kColumns = 80;

  void Clear(std::uint8_t colour);

  // Pixels outside the screen are clipped.
  void SetPixel(int x, int y, std::uint8_t colour);
  std::uint8_t Pixel(int x, int y) const;
  void Line(int x1, int y1, int x2, int y2, std::uint8_t colour);
  void Rectangle(int x1, int y1, int x2, int y2, std::uint8_t colour);
  void FillRectangle(int x1, int y1, int x2, int y2, std::uint8_t colour);
  void Circle(int cx, int cy, int radius, std::uint8_t colour);

  // Draws a glyph opaque into text cell (row, col), both from 1, and records it.
  void DrawChar(int row, int col, unsigned char ch, std::uint8_t fg, std::uint8_t bg);
  // The character last drawn into a cell since the screen was cleared; 0 if none.
  unsigned char RecordedChar(int row, int col) const;

private:
  std::array<std::uint8_t, kWidth * kHeight> pixels_{};
  std::array<unsigned char, kRows * kColumns> recorded_{};
};

} // namespace platform
