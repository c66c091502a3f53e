#include "graph/curve_pixels.h"
#include "screen/screen_routines.h"
#include "support/scripted_machine.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr int kOx = 320;
constexpr int kOy = 200;
constexpr int kColour = 8;

class CurvePixelsTest : public testing::Test {
protected:
  void SetUp() override { SetScreen(pc.machine(), kGraphicsMode, 4, 3); }
  std::vector<int> Picture() const {
    std::vector<int> pixels;
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) {
        pixels.push_back(pc.machine().Graphics().Pixel(x, y));
      }
    }
    return pixels;
  }
  testing_support::ScriptedMachine pc;
};

struct SineCase {
  double a;
  double b;
  int scale;
  double step;
};

// A bound leaves out only samples that could set nothing new: the picture is
// that of every sample, and where a column fills fast most samples are left.
TEST_F(CurvePixelsTest, ABoundChangesNoPixel) {
  const SineCase cases[] = {
      {1, 1e15, 5, 0.0001},  {1, 1, 20, 0.01},       {0.5, 3, 135, 0.0033},
      {30, 1e15, 5, 0.0001}, {1e300, 7, 10, 0.0001}, {-2, 1e6, 15, 0.0001},
  };
  for (const SineCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "a = " << c.a << ", b = " << c.b << ", scale " << c.scale);
    const GraphView view{kOx, kOy, 4, c.scale, false};
    int calls = 0;
    const CurveFunction sine = [&c, &calls](double x) {
      ++calls;
      return c.a * std::sin(c.b * x);
    };
    SetScreen(pc.machine(), kGraphicsMode, 4, 3);
    CurvePixels(view, sine, c.step).Draw(pc.machine().Graphics(), kColour);
    const std::vector<int> everySample = Picture();
    const int allCalls = calls;
    calls = 0;
    SetScreen(pc.machine(), kGraphicsMode, 4, 3);
    CurvePixels(view, sine, c.step, std::fabs(c.a)).Draw(pc.machine().Graphics(), kColour);
    EXPECT_EQ(Picture(), everySample);
    EXPECT_LE(calls, allCalls);
    if (c.a == 1 && c.b == 1e15) {
      EXPECT_LT(calls, allCalls / 10);
    }
  }
}

// Drawn again in a view it was drawn in, the curve is not evaluated again and
// looks the same; a new scale is worked out once.
TEST_F(CurvePixelsTest, ARememberedCurveEvaluatesEachViewOnce) {
  int calls = 0;
  RememberedCurve curve(
      [&calls](double x) {
        ++calls;
        return 3 * std::sin(1e15 * x);
      },
      0.0001);
  const GraphView at5{kOx, kOy, 4, 5, false};
  const GraphView at10{kOx, kOy, 4, 10, false};
  curve.Plot(pc.machine().Graphics(), at5, kColour);
  const std::vector<int> first = Picture();
  const int firstCalls = calls;
  EXPECT_GT(firstCalls, 0);
  SetScreen(pc.machine(), kGraphicsMode, 4, 3);
  curve.Plot(pc.machine().Graphics(), at5, kColour);
  EXPECT_EQ(calls, firstCalls);
  EXPECT_EQ(Picture(), first);
  curve.Plot(pc.machine().Graphics(), at10, kColour);
  const int tenCalls = calls - firstCalls;
  EXPECT_GT(tenCalls, 0);
  curve.Plot(pc.machine().Graphics(), at10, kColour);
  curve.Plot(pc.machine().Graphics(), at5, kColour);
  EXPECT_EQ(calls, firstCalls + tenCalls);
}

} // namespace
