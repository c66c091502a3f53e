/*
 * Turns the machine's current screen into a picture of palette colours, stored row by row from the
 * top left. In text mode every cell is drawn from the bits of its glyph, and in graphics mode
 * every pixel is looked up in the palette. RenderPicture chooses between the two by the machine's
 * mode.
 */
#include "platform/picture.h"

#include "platform/font.h"

namespace platform {

namespace {

// The input cursor is the underline of the VGA text cursor: the cell's last two rows.
constexpr int kCursorTop = kGlyphHeight - 2;

Picture RenderText(const TextScreen& screen) {
  Picture picture{TextScreen::kColumns * kGlyphWidth, TextScreen::kRows * kGlyphHeight, {}};
  picture.pixels.resize(static_cast<std::size_t>(picture.width * picture.height));
  const auto& font = VgaFont();
  const auto cursor = screen.Cursor();
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    for (int col = 1; col <= TextScreen::kColumns; ++col) {
      const Cell cell = screen.At(row, col);
      // The attribute's low four bits pick the foreground and the bits above them the background:
      // 0x1F is colour 15 on colour 1.
      const Rgb fg = kVgaPalette[cell.attr & 0x0F];
      const Rgb bg = kVgaPalette[cell.attr >> 4];
      const bool hasCursor = cursor && cursor->row == row && cursor->col == col;
      for (int gy = 0; gy < kGlyphHeight; ++gy) {
        // The font is one run of glyph rows, kGlyphHeight entries for each character.
        const auto bits = font[static_cast<std::size_t>(cell.ch * kGlyphHeight + gy)];
        const bool underline = hasCursor && gy >= kCursorTop;
        // Cells count from 1 and pixels from 0, hence the two subtractions.
        Rgb* out = &picture.pixels[static_cast<std::size_t>(
            ((row - 1) * kGlyphHeight + gy) * picture.width + (col - 1) * kGlyphWidth)];
        for (int gx = 0; gx < kGlyphWidth; ++gx) {
          // Bit 7 is the leftmost pixel; the cursor rows take the foreground colour whatever the
          // glyph holds.
          out[gx] = (underline || (bits & (0x80 >> gx))) ? fg : bg;
        }
      }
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

Picture RenderPicture(const Machine& machine) {
  return machine.Mode() == ScreenMode::Text ? RenderText(machine.Text())
                                            : RenderGraphics(machine.Graphics());
}

} // namespace platform
