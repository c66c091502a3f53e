/*
 * Keeps one colour number per pixel and, beside it, the character last drawn into each text cell.
 * Shapes and glyphs all reach the pixels through SetPixel, which clips and keeps the low four bits
 * of the colour. Lines and shapes leave the character record alone, so a cell painted over still
 * reports its character until Clear.
 */
#include "platform/graphics_screen.h"

#include "platform/font.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace platform {

void GraphicsScreen::Clear(std::uint8_t colour) {
  pixels_.fill(colour);
  recorded_.fill(0);
}

void GraphicsScreen::SetPixel(int x, int y, std::uint8_t colour) {
  if (x >= 0 && x < kWidth && y >= 0 && y < kHeight) {
    pixels_[static_cast<std::size_t>(y * kWidth + x)] = colour & 0x0F;
  }
}

std::uint8_t GraphicsScreen::Pixel(int x, int y) const {
  if (x >= 0 && x < kWidth && y >= 0 && y < kHeight) {
    return pixels_[static_cast<std::size_t>(y * kWidth + x)];
  }
  return 0;
}

// Bresenham's line for all directions, both ends included. From (0,0) to (3,1) error starts at 3 -
// 1 = 2, and the pixels are (0,0), (1,0), (2,1) and (3,1).
void GraphicsScreen::Line(int x1, int y1, int x2, int y2, std::uint8_t colour) {
  const int dx = std::abs(x2 - x1);
  const int dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1;
  const int sy = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    SetPixel(x1, y1, colour);
    if (x1 == x2 && y1 == y2) {
      return;
    }
    // Taken once, so that both tests see the error from before this step; a diagonal step passes
    // both.
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x1 += sx;
    }
    if (twice <= dx) {
      error += dx;
      y1 += sy;
    }
  }
}

void GraphicsScreen::Rectangle(int x1, int y1, int x2, int y2, std::uint8_t colour) {
  Line(x1, y1, x2, y1, colour);
  Line(x1, y2, x2, y2, colour);
  Line(x1, y1, x1, y2, colour);
  Line(x2, y1, x2, y2, colour);
}

void GraphicsScreen::FillRectangle(int x1, int y1, int x2, int y2, std::uint8_t colour) {
  // The corners may come in any order, and both edges are filled.
  if (x1 > x2) {
    std::swap(x1, x2);
  }
  if (y1 > y2) {
    std::swap(y1, y2);
  }
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      SetPixel(x, y, colour);
    }
  }
}

void GraphicsScreen::Circle(int cx, int cy, int radius, std::uint8_t colour) {
  // Midpoint circle: eight symmetric points per step.
  int x = radius;
  int y = 0;
  // The sign of error tells whether x must shrink with the next y. Radius 3 gives (3,0), (3,1) and
  // (2,2) before y passes x; radius 0 gives the centre alone, and a negative radius draws nothing.
  int error = 1 - radius;
  while (x >= y) {
    const std::pair<int, int> points[] = {{x, y},   {y, x},   {-y, x}, {-x, y},
                                          {-x, -y}, {-y, -x}, {y, -x}, {x, -y}};
    for (const auto& [px, py] : points) {
      SetPixel(cx + px, cy + py, colour);
    }
    ++y;
    if (error < 0) {
      error += 2 * y + 1;
    } else {
      --x;
      error += 2 * (y - x) + 1;
    }
  }
}

void GraphicsScreen::DrawChar(int row, int col, unsigned char ch, std::uint8_t fg,
                              std::uint8_t bg) {
  if (row < 1 || row > kRows || col < 1 || col > kColumns) {
    return;
  }
  // Cells are stored row by row from 0: row 2, column 5 is entry 84.
  recorded_[static_cast<std::size_t>((row - 1) * kColumns + (col - 1))] = ch;
  const auto& font = VgaFont();
  const int x0 = (col - 1) * kGlyphWidth;
  const int y0 = (row - 1) * kGlyphHeight;
  for (int gy = 0; gy < kGlyphHeight; ++gy) {
    const std::uint8_t bits = font[static_cast<std::size_t>(ch * kGlyphHeight + gy)];
    for (int gx = 0; gx < kGlyphWidth; ++gx) {
      SetPixel(x0 + gx, y0 + gy, (bits & (0x80 >> gx)) ? fg : bg);
    }
  }
}

unsigned char GraphicsScreen::RecordedChar(int row, int col) const {
  if (row < 1 || row > kRows || col < 1 || col > kColumns) {
    return 0;
  }
  return recorded_[static_cast<std::size_t>((row - 1) * kColumns + (col - 1))];
}

} // namespace platform
