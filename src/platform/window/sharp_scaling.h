// Sharp scaling: the picture enlarged by the largest whole step with nearest
// neighbour, then filtered linearly to the size asked for. Every stroke of
// the font keeps one width and only its edge pixels blend; at a whole step
// it is nearest neighbour and nothing else.
#pragma once

#include "platform/picture.h"

#include <vector>

namespace platform {

constexpr int kTapWeightOne = 256;

// One output pixel along one axis: the two source pixels it lies between and
// the weight of the second in 1/256.
struct ScaleTap {
  int first = 0;
  int second = 0;
  int weight = 0;
  bool operator==(const ScaleTap&) const = default;
};

// The whole step taken first: the largest one not above the output, at least 1.
int WholeStepOf(int sourceSize, int outputSize);

// The taps of every output pixel along one axis.
std::vector<ScaleTap> SharpScaleTaps(int sourceSize, int outputSize);

// The picture at width x height pixels.
Picture SharpScaled(const Picture& picture, int width, int height);

} // namespace platform
