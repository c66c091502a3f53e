/*
 * Resizes a picture in two passes, each driven by a table for one axis. SharpScaleTaps works out
 * which two source pixels an output pixel lies between and how much it takes of the second.
 * SharpScaled applies the column table to each source row, then the row table to the widened rows.
 * The arithmetic stays in integers, so a whole-number enlargement blends nothing.
 */
#include "platform/window/sharp_scaling.h"

#include <algorithm>
#include <cstdint>

namespace platform {

namespace {

// Adding half of kTapWeightOne rounds to nearest: 0 and 255 at weight 128 give (32640 + 128) / 256
// = 128.
std::uint8_t Blend(std::uint8_t a, std::uint8_t b, int weight) {
  return std::uint8_t((a * (kTapWeightOne - weight) + b * weight + kTapWeightOne / 2) /
                      kTapWeightOne);
}

Rgb Blend(const Rgb& a, const Rgb& b, int weight) {
  if (weight == 0) {
    return a;
  }
  return {Blend(a.r, b.r, weight), Blend(a.g, b.g, weight), Blend(a.b, b.b, weight)};
}

} // namespace

int WholeStepOf(int sourceSize, int outputSize) {
  return std::max(1, outputSize / std::max(1, sourceSize));
}

std::vector<ScaleTap> SharpScaleTaps(int sourceSize, int outputSize) {
  const int step = WholeStepOf(sourceSize, outputSize);
  const long long enlarged = static_cast<long long>(sourceSize) * step;
  std::vector<ScaleTap> taps(static_cast<std::size_t>(std::max(0, outputSize)));
  // The centre of output pixel x in the enlarged picture's pixels is
  // (2x + 1) * enlarged / (2 * output) - 1/2: integers keep whole steps exact.
  const long long denominator = 2LL * outputSize;
  for (int x = 0; x < outputSize; ++x) {
    // From 2 to 5 pixels the step is 2 and enlarged is 4. For x = 2 the numerator is 5 * 4 - 5 =
    // 15 over 10: pixel 1, weight 128, so source pixels 0 and 1 mix half and half.
    const long long numerator = (2LL * x + 1) * enlarged - outputSize;
    long long pixel = 0;
    int weight = 0;
    if (numerator > 0) {
      pixel = numerator / denominator;
      weight = int(((numerator % denominator) * kTapWeightOne + denominator / 2) / denominator);
    }
    // Rounding can lift the weight to a full 256, which is the next pixel unblended.
    if (weight == kTapWeightOne) {
      ++pixel;
      weight = 0;
    }
    // The last enlarged pixel has no right neighbour to blend with.
    if (pixel >= enlarged - 1) {
      pixel = enlarged - 1;
      weight = 0;
    }
    const int first = int(pixel / step);
    const int second = int(std::min(pixel + 1, enlarged - 1) / step);
    // Two enlarged pixels cut from the same source pixel have one colour, so the weight is dropped
    // and Blend takes its short way.
    taps[static_cast<std::size_t>(x)] = {first, second, first == second ? 0 : weight};
  }
  return taps;
}

Picture SharpScaled(const Picture& picture, int width, int height) {
  Picture out{width, height, {}};
  // The result keeps the size asked for but has no pixels.
  if (picture.pixels.empty() || width <= 0 || height <= 0) {
    return out;
  }
  const auto columns = SharpScaleTaps(picture.width, width);
  const auto rows = SharpScaleTaps(picture.height, height);
  // Each source row across first, then the rows between them.
  std::vector<Rgb> across(static_cast<std::size_t>(picture.height) * width);
  for (int y = 0; y < picture.height; ++y) {
    Rgb* row = &across[static_cast<std::size_t>(y) * width];
    for (int x = 0; x < width; ++x) {
      const ScaleTap& tap = columns[static_cast<std::size_t>(x)];
      row[x] = Blend(picture.At(tap.first, y), picture.At(tap.second, y), tap.weight);
    }
  }
  out.pixels.resize(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    const ScaleTap& tap = rows[static_cast<std::size_t>(y)];
    const Rgb* upper = &across[static_cast<std::size_t>(tap.first) * width];
    const Rgb* lower = &across[static_cast<std::size_t>(tap.second) * width];
    Rgb* row = &out.pixels[static_cast<std::size_t>(y) * width];
    for (int x = 0; x < width; ++x) {
      row[x] = Blend(upper[x], lower[x], tap.weight);
    }
  }
  return out;
}

} // namespace platform
