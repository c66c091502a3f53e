// Sharp scaling: nearest neighbour at whole steps, and strokes of one width
// at every other scale, where plain nearest neighbour gives strokes one or two
// pixels wide by their place.
#include "platform/window/picture_area.h"
#include "platform/window/sharp_scaling.h"
#include "support/case_name.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>

namespace {

using platform::Picture;
using platform::Rgb;
using platform::ScaleTap;

constexpr Rgb kInk{255, 255, 255};
constexpr Rgb kPaper{0, 0, 0};

// A row of paper with one ink pixel every few pixels.
Picture Strokes(int width, int height, int every) {
  Picture picture{width, height, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      picture.pixels.push_back(x % every == every / 2 ? kInk : kPaper);
    }
  }
  return picture;
}

// A checkerboard of all sixteen colours, so that any pixel out of place shows.
Picture Colours(int width, int height) {
  Picture picture{width, height, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      picture.pixels.push_back(
          platform::kVgaPalette[static_cast<std::size_t>((x * 3 + y * 5) % 16)]);
    }
  }
  return picture;
}

// How much ink one stroke leaves in a row of the output: its width in output
// pixels, edges counted by their share.
std::vector<double> StrokeWidths(const Picture& scaled, int y) {
  std::vector<double> widths;
  double ink = 0;
  for (int x = 0; x < scaled.width; ++x) {
    const double share = scaled.At(x, y).r / 255.0;
    if (share > 0) {
      ink += share;
    } else if (ink > 0) {
      widths.push_back(ink);
      ink = 0;
    }
  }
  return widths;
}

TEST(SharpScaling, IsNearestNeighbourAtWholeSteps) {
  const Picture picture = Colours(64, 40);
  for (const auto& [kx, ky] : {std::pair{1, 1}, {2, 2}, {3, 3}, {2, 3}}) {
    const Picture scaled = platform::SharpScaled(picture, 64 * kx, 40 * ky);
    ASSERT_EQ(scaled.pixels.size(), std::size_t(64 * kx * 40 * ky));
    for (int y = 0; y < scaled.height; ++y) {
      for (int x = 0; x < scaled.width; ++x) {
        ASSERT_EQ(scaled.At(x, y), picture.At(x / kx, y / ky))
            << "step " << kx << "x" << ky << " at " << x << "," << y;
      }
    }
  }
}

struct TapCase {
  const char* what;
  int source;
  int output;
  int step;
};

void PrintTo(const TapCase& c, std::ostream* os) {
  *os << c.what;
}

class Taps : public testing::TestWithParam<TapCase> {};

// Over the whole output the taps walk the source in order, one pixel at a
// time, from its first pixel to its last, and blend only neighbours.
TEST_P(Taps, WalkTheSourceInOrder) {
  const auto& c = GetParam();
  EXPECT_EQ(platform::WholeStepOf(c.source, c.output), c.step);
  const auto taps = platform::SharpScaleTaps(c.source, c.output);
  ASSERT_EQ(taps.size(), std::size_t(c.output));
  EXPECT_EQ(taps.front().first, 0);
  EXPECT_EQ(taps.back().second, c.source - 1);
  for (std::size_t i = 0; i < taps.size(); ++i) {
    const ScaleTap& tap = taps[i];
    ASSERT_TRUE(tap.second == tap.first || tap.second == tap.first + 1) << i;
    ASSERT_GE(tap.weight, 0) << i;
    ASSERT_LT(tap.weight, platform::kTapWeightOne) << i;
    if (i > 0) {
      const double before = taps[i - 1].first + taps[i - 1].weight / 256.0;
      const double now = tap.first + tap.weight / 256.0;
      ASSERT_GE(now, before) << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(All, Taps,
                         testing::Values(TapCase{"whole step 1", 640, 640, 1},
                                         TapCase{"1.2: text rows in a 640x480 window", 400, 480, 1},
                                         TapCase{"1.6: full screen 1366x768", 640, 1024, 1},
                                         TapCase{"2.25: full screen 1920x1080", 640, 1440, 2},
                                         TapCase{"2.7: text rows at 1080", 400, 1080, 2},
                                         TapCase{"3.6: a phone's width", 100, 360, 3},
                                         TapCase{"below 1: smaller than the picture", 640, 320, 1}),
                         testing_support::ByWhat());

// Nearest neighbour alone makes a stroke 1 or 2 pixels wide at 1.6 by its
// place; sharp scaling keeps the strokes' widths within a third of a pixel of
// each other, their mean on the scale.
TEST(SharpScaling, GivesEveryStrokeOneWidth) {
  const Picture picture = Strokes(640, 4, 7); // each stroke at another phase
  for (const int output : {768, 1024, 1440, 1728}) {
    const auto widths = StrokeWidths(platform::SharpScaled(picture, output, 4), 1);
    ASSERT_EQ(widths.size(), 91u) << output;
    const auto [thinnest, widest] = std::minmax_element(widths.begin(), widths.end());
    EXPECT_LT(*widest - *thinnest, 0.34) << "at " << output << " pixels";
    const double mean = std::accumulate(widths.begin(), widths.end(), 0.0) / widths.size();
    EXPECT_NEAR(mean, output / 640.0, 0.02) << "at " << output << " pixels";
  }
}

// Beside nearest neighbour at the same size, a pixel differs only where it
// is next to an edge: the strokes stay sharp.
TEST(SharpScaling, BlendsOnlyAtEdges) {
  const Picture picture = Colours(640, 1);
  for (const int output : {768, 1024, 1440, 1728}) {
    const Picture scaled = platform::SharpScaled(picture, output, 1);
    const auto nearest = [&](int x) {
      return picture.At(platform::PicturePixelAt(x, output, 640), 0);
    };
    for (int x = 1; x + 1 < output; ++x) {
      if (!(scaled.At(x, 0) == nearest(x))) {
        ASSERT_TRUE(!(nearest(x - 1) == nearest(x)) || !(nearest(x + 1) == nearest(x)))
            << "blended inside a stroke at " << x << " of " << output;
      }
    }
  }
}

TEST(SharpScaling, KeepsAnEmptyPictureEmpty) {
  EXPECT_TRUE(platform::SharpScaled(Picture{}, 100, 100).pixels.empty());
  EXPECT_TRUE(platform::SharpScaled(Colours(4, 4), 0, 0).pixels.empty());
}

} // namespace
