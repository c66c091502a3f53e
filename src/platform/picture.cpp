/*
 * Turns the machine's screen into an RGB picture, stored row by row from the top left.
 * RenderPicture chooses the path by screen mode: text cells go through DrawGlyph and the VGA font,
 * while graphics pixels are looked up directly. Both paths take their colours from kVgaPalette and
 * build a fresh picture.
 */
#include "platform/picture.h"

#include "platform/font.h"

#include <algorithm>

namespace platform {

namespace {

// The input cursor is the underline of the VGA text cursor: the cell's last two rows.
constexpr int kCursorTop = kGlyphHeight - 2;

Picture RenderText(const TextScreen& screen) {
  Picture picture{TextScreen::kColumns * kGlyphWidth, TextScreen::kRows * kGlyphHeight, {}};
  // DrawGlyph writes in place, so the pixels must exist before the first cell is drawn.
  picture.pixels.resize(static_cast<std::size_t>(picture.width * picture.height));
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    for (int col = 1; col <= TextScreen::kColumns; ++col) {
      // Cells count from 1 and pixels from 0. The attribute's low four bits pick the ink, the bits
      // above them the paper: 0x1F is ink 15 on paper 1.
      const Cell cell = screen.At(row, col);
      DrawGlyph(picture, {(col - 1) * kGlyphWidth, (row - 1) * kGlyphHeight}, cell.ch,
                kVgaPalette[cell.attr & 0x0F], kVgaPalette[cell.attr >> 4]);
    }
  }
  // Drawn after the cells, whose paper would otherwise cover it.
  if (const auto cursor = screen.Cursor()) {
    const Rgb ink = kVgaPalette[screen.At(cursor->row, cursor->col).attr & 0x0F];
    const int left = (cursor->col - 1) * kGlyphWidth;
    const int top = (cursor->row - 1) * kGlyphHeight;
    for (int y = top + kCursorTop; y < top + kGlyphHeight; ++y) {
      Rgb* out = &picture.pixels[static_cast<std::size_t>(y * picture.width + left)];
      std::fill(out, out + kGlyphWidth, ink);
    }
  }
  return picture;
}

Picture RenderGraphics(const GraphicsScreen& screen) {
  Picture picture{GraphicsScreen::kWidth, GraphicsScreen::kHeight, {}};
  picture.pixels.reserve(static_cast<std::size_t>(picture.width * picture.height));
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      picture.pixels.push_back(kVgaPalette[screen.Pixel(x, y)]);
    }
  }
  return picture;
}

} // namespace

void DrawGlyph(Picture& picture, PixelPos at, unsigned char ch, Rgb ink, Rgb paper) {
  const auto& font = VgaFont();
  for (int gy = 0; gy < kGlyphHeight; ++gy) {
    const auto bits = font[static_cast<std::size_t>(ch * kGlyphHeight + gy)];
    Rgb* out = &picture.pixels[static_cast<std::size_t>((at.y + gy) * picture.width + at.x)];
    for (int gx = 0; gx < kGlyphWidth; ++gx) {
      // The top bit is the leftmost pixel: 0xC0 inks the first two and leaves the others paper.
      out[gx] = (bits & (0x80 >> gx)) ? ink : paper;
    }
  }
}

Picture RenderPicture(const Machine& machine) {
  return machine.Mode() == ScreenMode::Text ? RenderText(machine.Text())
                                            : RenderGraphics(machine.Graphics());
}

} // namespace platform
