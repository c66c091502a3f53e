/*
 * Draws crosses straight into the picture and keeps the colour each pixel had, in the order of
 * drawing. Several crosses may be drawn, even over each other, before one Remove takes them all
 * back.
 */
#include "graph/trace/trace_cross.h"

#include "screen/colours.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

// Bright enough to see on every panel, in the order they are tried.
constexpr std::array<Colour, 6> kCrossColours = {kLightMagenta, kMagenta,   kLightCyan,
                                                 kCyan,         kLightBlue, kLightRed};
constexpr int kArm = 4;

} // namespace

std::uint8_t UnusedColour(const platform::GraphicsScreen& g) {
  std::array<std::size_t, 16> used{};
  for (int y = 0; y < platform::GraphicsScreen::kHeight; ++y) {
    for (int x = 0; x < platform::GraphicsScreen::kWidth; ++x) {
      ++used[g.Pixel(x, y) & 0x0F];
    }
  }
  // On a tie min_element gives the first, so the order of the colours decides between several that
  // are unused.
  return *std::min_element(kCrossColours.begin(), kCrossColours.end(),
                           [&used](Colour a, Colour b) { return used[a] < used[b]; });
}

void TraceCross::Draw(platform::GraphicsScreen& g, Pixel at) {
  const auto cover = [&](int x, int y) {
    if (x >= 0 && y >= 0 && x < platform::GraphicsScreen::kWidth &&
        y < platform::GraphicsScreen::kHeight) {
      // Saved before it is painted; pixels off the screen are neither saved nor painted.
      covered_.push_back({x, y, g.Pixel(x, y)});
      g.SetPixel(x, y, colour_);
    }
  };
  cover(at.x, at.y);
  for (int d = 1; d <= kArm; ++d) {
    cover(at.x - d, at.y - d);
    cover(at.x + d, at.y + d);
    cover(at.x - d, at.y + d);
    cover(at.x + d, at.y - d);
  }
}

void TraceCross::Remove(platform::GraphicsScreen& g) {
  // Where two crosses overlap, the later one saved the colour of the earlier, so going backwards
  // puts the picture's own pixel back last.
  for (auto it = covered_.rbegin(); it != covered_.rend(); ++it) {
    g.SetPixel(it->x, it->y, it->colour);
  }
  covered_.clear();
}
