#include "graph/coordinate_system.h"
#include "screen/screen_routines.h"
#include "support/scripted_machine.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

using testing_support::ScriptedMachine;

constexpr int kOx = 420;
constexpr int kOy = 220;
constexpr int kGrey = 8;

struct Point {
  int dx;
  int dy;
};

class Plot : public testing::Test {
protected:
  void SetUp() override { SetScreen(pc.machine(), kGraphicsMode, 4, 3); }
  void Panel(int scale, int scheme = 1) {
    DrawCoordinateSystem(pc.machine().Graphics(), {kOx, kOy, scheme, scale, false});
  }
  int At(int dx, int dy) const { return pc.machine().Graphics().Pixel(kOx + dx, kOy + dy); }
  // The pixels of a colour inside the panel, relative to the origin.
  std::vector<Point> InPanel(int colour) const {
    std::vector<Point> points;
    for (int dy = -149; dy <= 149; ++dy) {
      for (int dx = -199; dx <= 199; ++dx) {
        if (At(dx, dy) == colour) {
          points.push_back({dx, dy});
        }
      }
    }
    return points;
  }
  ScriptedMachine pc;
};

// y = x² at scale 20: every pixel lies on the curve as far as the rounding of
// its column allows, y grows upwards, and the curve ends where 20·y reaches
// 140: the last points inside are x = ±2.64, 139.4 pixels up.
TEST_F(Plot, ParabolaFollowsTheMappingAndStopsAtThePanel) {
  Panel(20);
  PlotParabola(pc.machine().Graphics(), {kOx, kOy, 1, 20}, {1, 0, 0});
  const std::vector<Point> points = InPanel(kGrey);
  ASSERT_FALSE(points.empty());
  int minDy = 0;
  int maxDx = 0;
  int minDx = 0;
  for (const Point& p : points) {
    const double near = std::max(0.0, std::abs(p.dx) - 0.5) / 20;
    const double far = (std::abs(p.dx) + 0.5) / 20;
    EXPECT_LE(-p.dy, 20 * far * far + 0.5) << p.dx << "," << p.dy;
    EXPECT_GE(-p.dy, 20 * near * near - 0.5) << p.dx << "," << p.dy;
    minDy = std::min(minDy, p.dy);
    maxDx = std::max(maxDx, p.dx);
    minDx = std::min(minDx, p.dx);
  }
  EXPECT_EQ(minDy, -139);
  EXPECT_EQ(maxDx, 53); // 20·√7 ≈ 52.9
  EXPECT_EQ(minDx, -53);
  for (const Point p : {Point{0, 0}, Point{20, -20}, Point{-20, -20}, Point{40, -80}}) {
    EXPECT_EQ(At(p.dx, p.dy), kGrey) << p.dx << "," << p.dy;
  }
  for (int dx = -53; dx <= 53; ++dx) {
    bool column = false;
    for (const Point& p : points) {
      column = column || p.dx == dx;
    }
    EXPECT_TRUE(column) << dx;
  }
}

TEST_F(Plot, AParabolaAboveThePanelDrawsNothing) {
  Panel(20);
  PlotParabola(pc.machine().Graphics(), {kOx, kOy, 1, 20}, {1, 0, 10});
  PlotParabola(pc.machine().Graphics(), {kOx, kOy, 1, 20}, {-1, 0, -8});
  EXPECT_TRUE(InPanel(kGrey).empty());
}

struct ReachCase {
  int scale;
  int reach; // pixels either side of the origin
};

class Reach : public Plot, public testing::WithParamInterface<ReachCase> {};

// x runs from -INT(190/scale) to INT(190/scale) in steps of the single-precision
// 0.01, which is a little less than 0.01 and so still reaches the end, and
// |scale·x| stays below 190.
TEST_P(Reach, TheXAxisLineSpansTheWholeRange) {
  const ReachCase& c = GetParam();
  Panel(c.scale);
  PlotParabola(pc.machine().Graphics(), {kOx, kOy, 1, c.scale}, {0, 0, 0});
  EXPECT_EQ(At(c.reach, 0), kGrey);
  EXPECT_EQ(At(-c.reach, 0), kGrey);
  EXPECT_NE(At(c.reach + 1, 0), kGrey);
  EXPECT_NE(At(-c.reach - 1, 0), kGrey);
}

INSTANTIATE_TEST_SUITE_P(Scales, Reach,
                         testing::Values(ReachCase{5, 190}, ReachCase{20, 180}, ReachCase{25, 175},
                                         ReachCase{45, 180}, ReachCase{100, 100},
                                         ReachCase{135, 135}),
                         [](const auto& info) {
                           return "Scale" + std::to_string(info.param.scale);
                         });

TEST_F(Plot, PixelsAreRoundedToTheNearest) {
  Panel(20);
  PlotParabola(pc.machine().Graphics(), {kOx, kOy, 1, 20},
               {0, 0, 0.01}); // 0.2 pixels above the axis
  EXPECT_EQ(At(50, 0), kGrey);
  EXPECT_EQ(At(50, -1), 15);
  Panel(20);
  PlotParabola(pc.machine().Graphics(), {kOx, kOy, 1, 20}, {0, 0, 0.03}); // 0.6 pixels above
  EXPECT_EQ(At(50, -1), kGrey);
  EXPECT_EQ(At(50, 0), 1);
}

TEST_F(Plot, ParabolaColourBySchemeOnItsPanel) {
  const struct {
    int scheme;
    int colour;
  } cases[] = {{1, 8}, {2, 8}, {3, 15}, {4, 15}};
  for (const auto& c : cases) {
    Panel(20, c.scheme);
    PlotParabola(pc.machine().Graphics(), {kOx, kOy, c.scheme, 20}, {0.5, 0, 0});
    EXPECT_EQ(At(40, -40), c.colour) << c.scheme;
    EXPECT_EQ(At(0, 0), c.colour) << c.scheme;
  }
}

TEST_F(Plot, CurvesSkipWhatCannotBeComputed) {
  Panel(20);
  PlotCurve(pc.machine().Graphics(), {kOx, kOy, 1, 20}, 12, [](double x) -> std::optional<double> {
    if (x < 0) {
      return std::nullopt;
    }
    return x;
  });
  EXPECT_EQ(At(20, -20), 12);
  EXPECT_EQ(At(-20, 20), 15);
  for (const Point& p : InPanel(12)) {
    EXPECT_GE(p.dx, 0);
  }
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const double value : {inf, -inf, nan}) {
    Panel(20);
    PlotCurve(pc.machine().Graphics(), {kOx, kOy, 1, 20}, 12, [value](double) { return value; });
    EXPECT_TRUE(InPanel(12).empty()) << value;
  }
}

// The step is added up from -INT(190/scale) while x stays within the range.
TEST_F(Plot, CurvesTakeTheirStep) {
  struct StepCase {
    int scale;
    double step;
    std::vector<double> first; // the first x values f is asked for
    double last;
    std::size_t count;
  };
  const StepCase cases[] = {
      {20, 0.25, {-9, -8.75, -8.5}, 9, 73},
      {135, 0.5, {-1, -0.5, 0}, 1, 5},
      {5, 100, {-38}, -38, 1},
  };
  for (const StepCase& c : cases) {
    std::vector<double> xs;
    PlotCurve(
        pc.machine().Graphics(), {kOx, kOy, 1, c.scale}, 12,
        [&xs](double x) -> std::optional<double> {
          xs.push_back(x);
          return std::nullopt;
        },
        c.step);
    ASSERT_EQ(xs.size(), c.count) << c.step;
    EXPECT_EQ(std::vector<double>(xs.begin(), xs.begin() + static_cast<long>(c.first.size())),
              c.first);
    EXPECT_EQ(xs.back(), c.last) << c.step;
  }
}

// On the edges of the rounding: the largest double below 0.5, which a sum
// with 0.5 would take to 1, each half (away from 0) and the doubles next to it.
TEST(PlotLimits, PixelsRoundToTheNearestHalvesAwayFrom0) {
  EXPECT_EQ(RoundHalfAway(0.49999999999999994), 0);
  EXPECT_EQ(RoundHalfAway(-0.49999999999999994), 0);
  EXPECT_EQ(RoundHalfAway(-0.0), 0);
  EXPECT_EQ(RoundHalfAway(-0.5), -1);
  EXPECT_EQ(RoundHalfAway(339.99999999999994), 340);
  EXPECT_EQ(RoundHalfAway(-4.4999999999999991), -4);
  for (int whole = -400; whole <= 400; ++whole) {
    const double away = whole < 0 ? -1 : 1;
    const double half = whole + away / 2;
    EXPECT_EQ(RoundHalfAway(half), whole + away) << half;
    EXPECT_EQ(RoundHalfAway(std::nextafter(half, 0.0)), whole) << half;
    EXPECT_EQ(RoundHalfAway(std::nextafter(half, 2 * half)), whole + away) << half;
    EXPECT_EQ(RoundHalfAway(whole), whole);
  }
}

TEST(PlotLimits, StrictlyInsideTheBounds) {
  EXPECT_TRUE(InsidePlotLimits(20, 9.49, 6.99));
  EXPECT_FALSE(InsidePlotLimits(20, 9.5, 0));
  EXPECT_FALSE(InsidePlotLimits(20, 0, -7));
  EXPECT_FALSE(InsidePlotLimits(5, -38, 0));
  EXPECT_TRUE(InsidePlotLimits(5, -37.99, 27.99));
}

} // namespace
