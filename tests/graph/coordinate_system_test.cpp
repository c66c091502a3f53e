/*
 * Checks the drawing of a coordinate system pixel by pixel: panel, outline, shadow, axes, ticks,
 * the figure 1 and the grid dots. Each test calls DrawCoordinateSystem with an origin, a colour
 * scheme, a scale in pixels per unit and a switch for the grid, then reads the graphics screen
 * back. Most positions are offsets from the origin, with y growing downwards. Ticks and grid run
 * over several scales, and the colours over four schemes.
 */
#include "graph/coordinate_system.h"
#include "screen/screen_routines.h"
#include "support/scripted_machine.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using testing_support::ScriptedMachine;

constexpr int kOx = 420;
constexpr int kOy = 220;
constexpr int kRed = 4;

class CoordinateSystem : public testing::Test {
protected:
  // Colour 3 is the background, which the tests expect wherever nothing is drawn.
  void SetUp() override { SetScreen(pc.machine(), kGraphicsMode, 4, 3); }
  int At(int dx, int dy) const { return pc.machine().Graphics().Pixel(kOx + dx, kOy + dy); }
  // Scanning the entire screen also catches dots that land outside the panel.
  int CountOnScreen(int colour) const {
    int count = 0;
    for (int y = 0; y < platform::GraphicsScreen::kHeight; ++y) {
      for (int x = 0; x < platform::GraphicsScreen::kWidth; ++x) {
        count += pc.machine().Graphics().Pixel(x, y) == colour ? 1 : 0;
      }
    }
    return count;
  }
  // Distances from the origin of the five-pixel ticks across an axis, in one direction.
  std::vector<int> TicksAlongY(int direction, int colour) const {
    // A tick is a place where all five pixels across the axis have the colour. The origin counts
    // as one, since the other axis crosses there. The search goes on to the panel's edge at 150,
    // past the last tick allowed, so surplus ticks are found too.
    std::vector<int> offsets;
    for (int t = 0; t <= 150; ++t) {
      bool tick = true;
      for (int dx = -2; dx <= 2; ++dx) {
        tick = tick && At(dx, direction * t) == colour;
      }
      if (tick) {
        offsets.push_back(t);
      }
    }
    return offsets;
  }
  std::vector<int> TicksAlongX(int direction, int colour) const {
    std::vector<int> offsets;
    // The panel reaches 200 pixels to each side, hence the longer search.
    for (int t = 0; t <= 200; ++t) {
      bool tick = true;
      for (int dy = -2; dy <= 2; ++dy) {
        tick = tick && At(direction * t, dy) == colour;
      }
      if (tick) {
        offsets.push_back(t);
      }
    }
    return offsets;
  }
  ScriptedMachine pc;
};

// Starts with 0 for the origin, so count is one more than the number of ticks beyond it.
std::vector<int> Multiples(int step, int count) {
  std::vector<int> values;
  for (int i = 0; i < count; ++i) {
    values.push_back(i * step);
  }
  return values;
}

struct TickCase {
  int scale;
  int above; // ticks, the one at the origin included
  int below;
  int left;
  int right;
  int gridDots; // red dots with the grid on
};

class Ticks : public CoordinateSystem, public testing::WithParamInterface<TickCase> {};

// Ticks stop 130 pixels above the origin, 140 below, 190 to the left and 180 to the right.
TEST_P(Ticks, StopAtTheLimitOfEachDirection) {
  const TickCase& c = GetParam();
  DrawCoordinateSystem(pc.machine().Graphics(), {kOx, kOy, 1, c.scale, false});
  EXPECT_EQ(TicksAlongY(-1, 1), Multiples(c.scale, c.above));
  EXPECT_EQ(TicksAlongY(+1, 1), Multiples(c.scale, c.below));
  EXPECT_EQ(TicksAlongX(-1, 1), Multiples(c.scale, c.left));
  EXPECT_EQ(TicksAlongX(+1, 1), Multiples(c.scale, c.right));
  EXPECT_EQ(CountOnScreen(kRed), 0);
}

// The figure 1 stands under the first tick right of the origin.
TEST_P(Ticks, FigureOneUnderTheFirstTick) {
  // The stem is 6 pixels high, from 5 to 10 below the axis, with its flag to the left. The pixels
  // next to it must still have the panel's colour 15.
  const int s = GetParam().scale;
  DrawCoordinateSystem(pc.machine().Graphics(), {kOx, kOy, 1, s, false});
  for (int dy = 5; dy <= 10; ++dy) {
    EXPECT_EQ(At(s, dy), 1) << dy;
  }
  EXPECT_EQ(At(s - 2, 7), 1);
  EXPECT_EQ(At(s - 1, 6), 1);
  EXPECT_EQ(At(s, 11), 15);
  EXPECT_EQ(At(s + 1, 7), 15);
  EXPECT_EQ(At(s - 3, 7), 15);
}

// Dots one unit apart, up to 180 pixels either side, on every tick row above
// and below the origin. The x ticks and the figure 1 are drawn over them.
TEST_P(Ticks, GridDotsOnEveryTickRow) {
  const TickCase& c = GetParam();
  DrawCoordinateSystem(pc.machine().Graphics(), {kOx, kOy, 1, c.scale, true});
  EXPECT_EQ(CountOnScreen(kRed), c.gridDots);
  const int lastAbove = (c.above - 1) * c.scale;
  const int lastBelow = (c.below - 1) * c.scale;
  // Integer division gives the last whole unit within 180 pixels: 180 / 135 * 135 = 135.
  const int lastSide = 180 / c.scale * c.scale;
  for (const int row : {-lastAbove, lastBelow}) {
    // At scale 135 no tick fits above the origin, so lastAbove is 0 and there is no row of dots to
    // check.
    if (row == 0) {
      continue;
    }
    EXPECT_EQ(At(0, row), kRed) << row; // over the tick
    EXPECT_EQ(At(lastSide, row), kRed) << row;
    EXPECT_EQ(At(-lastSide, row), kRed) << row;
  }
  EXPECT_EQ(At(c.scale, 0), 1); // the x ticks cover the dots on the axis
}

// At scale 5 there are 130/5 = 26 tick rows above and 140/5 = 28 below, 54 in all, each with 2 *
// 36 + 1 = 73 dots. Two are lost under the stem of the figure 1, at 5 and 10 pixels below the
// axis. At scale 20 the figure lies between the rows, so 6 + 7 = 13 rows of 19 dots stay complete.
INSTANTIATE_TEST_SUITE_P(Scales, Ticks,
                         testing::Values(TickCase{5, 27, 29, 39, 37, 54 * 73 - 2},
                                         TickCase{20, 7, 8, 10, 10, 13 * 19},
                                         TickCase{135, 1, 2, 2, 2, 3}),
                         [](const auto& info) {
                           return "Scale" + std::to_string(info.param.scale);
                         });

struct SchemeCase {
  int scheme;
  int panel;
  int axes;
};

class Schemes : public CoordinateSystem, public testing::WithParamInterface<SchemeCase> {};

TEST_P(Schemes, PanelFrameShadowAxesAndLetters) {
  const SchemeCase& c = GetParam();
  DrawCoordinateSystem(pc.machine().Graphics(), {kOx, kOy, c.scheme, 20, false});
  EXPECT_EQ(At(-100, -100), c.panel);
  EXPECT_EQ(At(199, 149), c.panel);
  // The first element names the type pair, from which the type of the whole list is deduced; the
  // others can then be plain braces.
  for (const auto& [dx, dy] :
       {std::pair{-200, -150}, {200, -150}, {-200, 150}, {200, 150}, {0, -150}, {-200, 0}}) {
    EXPECT_EQ(At(dx, dy), 15) << "outline " << dx << "," << dy;
  }
  // The shadow is 5 pixels wide to the right and below, and starts 5 pixels in from the panel's
  // corners.
  for (const auto& [dx, dy] : {std::pair{-195, 151}, {205, 155}, {201, -145}, {205, 150}}) {
    EXPECT_EQ(At(dx, dy), 8) << "shadow " << dx << "," << dy;
  }
  EXPECT_EQ(At(-196, 155), 3); // the screen beside the shadow
  EXPECT_EQ(At(201, -146), 3);
  // Axes with their arrow heads and the stroked letters.
  const std::pair<int, int> strokes[] = {
      {0, -140},  {0, 140},    {-5, -135}, {5, -135}, {-3, -137},  {-190, 0},
      {190, 0},   {185, -5},   {185, 5},   {188, -2}, {-12, -138}, {-10, -135},
      {-8, -138}, {-12, -130}, {190, 5},   {194, 10}, {194, 5},    {190, 10}};
  for (const auto& [dx, dy] : strokes) {
    EXPECT_EQ(At(dx, dy), c.axes) << dx << "," << dy;
  }
  // The axes end at 140 and 190 pixels, short of the outline, so the next pixel shows the panel
  // again.
  for (const auto& [dx, dy] : {std::pair{0, -141}, {0, 141}, {-191, 0}, {191, 0}}) {
    EXPECT_EQ(At(dx, dy), c.panel) << "beyond the axis " << dx << "," << dy;
  }
}

// In scheme 1 the panel has the same colour 15 as the outline, so it takes the other schemes to
// tell the two apart.
INSTANTIATE_TEST_SUITE_P(All, Schemes,
                         testing::Values(SchemeCase{1, 15, 1}, SchemeCase{2, 14, 1},
                                         SchemeCase{3, 4, 15}, SchemeCase{4, 10, 6}),
                         [](const auto& info) {
                           return "Scheme" + std::to_string(info.param.scheme);
                         });

TEST_F(CoordinateSystem, WipesThePanelButNotBesideIt) {
  auto& g = pc.machine().Graphics();
  g.SetPixel(kOx + 50, kOy + 50, 12);
  // 210 pixels to the right is beyond the outline at 200 and the shadow, which ends at 205, so
  // this dot has to survive.
  g.SetPixel(kOx + 210, kOy, 12);
  DrawCoordinateSystem(pc.machine().Graphics(), {kOx, kOy, 1, 20, false});
  EXPECT_EQ(At(50, 50), 15);
  EXPECT_EQ(At(210, 0), 12);
}

// The corner moves with the origin: 320 - 200 = 120 and 200 - 150 = 50. The last two pixels are
// the lower end of the first tick and the foot of the figure 1.
TEST_F(CoordinateSystem, DrawsAroundAnyOrigin) {
  DrawCoordinateSystem(pc.machine().Graphics(), {320, 200, 2, 20, false});
  const auto& g = pc.machine().Graphics();
  EXPECT_EQ(g.Pixel(120, 50), 15);
  EXPECT_EQ(g.Pixel(121, 51), 14);
  EXPECT_EQ(g.Pixel(320 + 20, 200 + 2), 1);
  EXPECT_EQ(g.Pixel(320 + 20, 200 + 10), 1);
}

} // namespace
