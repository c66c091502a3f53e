// The picture of the screen as the window shows it, before scaling.
#pragma once

#include "platform/machine.h"
#include "platform/palette.h"

#include <vector>

namespace platform {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;
  Rgb At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

struct PixelPos {
  int x = 0;
  int y = 0;
};

// Draws the VGA font's glyph of the code-page byte with its top left corner
// at the pixel, which must leave the whole glyph inside the picture.
void DrawGlyph(Picture& picture, PixelPos at, unsigned char ch, Rgb ink, Rgb paper);

// 640x400 in text mode, 640x480 in graphics mode.
Picture RenderPicture(const Machine& machine);

} // namespace platform
