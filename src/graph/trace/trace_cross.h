// The trace's cross over the picture: in a colour the picture does not use,
// and taken away again pixel for pixel.
#pragma once

#include "graph/coordinate_system.h"
#include "platform/graphics_screen.h"

#include <cstdint>
#include <vector>

// The first of a few bright colours the picture holds no pixel of, or the
// one of them it holds fewest of.
std::uint8_t UnusedColour(const platform::GraphicsScreen& g);

class TraceCross {
public:
  // In a colour the picture holds no pixel of now.
  explicit TraceCross(const platform::GraphicsScreen& g) : colour_(UnusedColour(g)) {}
  // A small diagonal cross centred on the pixel, over what is there.
  void Draw(platform::GraphicsScreen& g, Pixel at);
  // Every cross drawn, the last first, so that each pixel is what it was.
  void Remove(platform::GraphicsScreen& g);
  std::uint8_t Colour() const { return colour_; }

private:
  struct Covered {
    int x, y;
    std::uint8_t colour;
  };
  std::uint8_t colour_;
  std::vector<Covered> covered_;
};
