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

// 640x400 in text mode, 640x480 in graphics mode.
Picture RenderPicture(const Machine& machine);

} // namespace platform
