#include "graph/curve_pixels.h"
#include "screen/screen_routines.h"
#include "support/scripted_machine.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <optional>
#include <vector>

namespace {

constexpr int kOx = 320;
constexpr int kOy = 200;
constexpr int kColour = 8;

class CurvePixelsTest : public testing::Test {
protected:
  void SetUp() override { SetScreen(pc.machine(), kGraphicsMode, 4, 3); }
  // The picture of pixels drawn alone on a fresh graphics screen.
  std::vector<int> Drawn(const CurvePixels& pixels) {
    SetScreen(pc.machine(), kGraphicsMode, 4, 3);
    pixels.Draw(pc.machine().Graphics(), kColour);
    return Picture();
  }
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

// y = a·sin(bx), counting its evaluations.
CurveFunction CountedSine(double a, double b, int& calls) {
  return [a, b, &calls](double x) {
    ++calls;
    return a * std::sin(b * x);
  };
}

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
    const CurveFunction sine = CountedSine(c.a, c.b, calls);
    const std::vector<int> everySample = Drawn(CurvePixels(view, sine, c.step));
    const int allCalls = calls;
    calls = 0;
    EXPECT_EQ(Drawn(CurvePixels(view, sine, c.step, std::fabs(c.a))), everySample);
    EXPECT_LE(calls, allCalls);
    if (c.a == 1 && c.b == 1e15) {
      EXPECT_LT(calls, allCalls / 10);
    }
  }
}

// A sine many periods to a quarter column is drawn as the band of its range
// without one evaluation: every pixel its samples set lies in the band, and
// where the samples fill their columns (a small a) the pictures are equal.
// A period above a quarter column is sampled as before.
TEST_F(CurvePixelsTest, ACurveFasterThanAPixelIsItsBand) {
  struct BandCase {
    double a;
    double b;
    int scale;
    bool band;
  };
  const BandCase cases[] = {
      {1, 1e15, 5, true},     {30, 1e15, 5, true},  {-2, 1e6, 135, true},
      {1e-3, 1e15, 20, true}, {1, 300, 135, false}, {3, 300, 5, true},
  };
  for (const BandCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "a = " << c.a << ", b = " << c.b << ", scale " << c.scale);
    const GraphView view{kOx, kOy, 4, c.scale, false};
    int calls = 0;
    const CurveFunction sine = CountedSine(c.a, c.b, calls);
    const double bound = std::fabs(c.a);
    const std::vector<int> sampled = Drawn(CurvePixels(view, sine, 0.0001, bound));
    calls = 0;
    const std::vector<int> drawn =
        Drawn(CurvePixels(view, sine, 0.0001, bound, 2 * std::numbers::pi / c.b));
    if (!c.band) {
      EXPECT_GT(calls, 0);
      EXPECT_EQ(drawn, sampled);
      continue;
    }
    EXPECT_EQ(calls, 0);
    const int reach = static_cast<int>(std::lround(std::min(c.scale * bound, 140.0)));
    const int halfWidth = 190 / c.scale * c.scale;
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) {
        const std::size_t at = static_cast<std::size_t>(y * 640 + x);
        const bool inBand = std::abs(x - kOx) <= halfWidth && std::abs(y - kOy) <= reach;
        ASSERT_EQ(drawn[at] == kColour, inBand) << x << "," << y;
        if (sampled[at] == kColour) {
          ASSERT_TRUE(inBand) << x << "," << y;
        }
      }
    }
    if (c.a == 1) {
      EXPECT_EQ(drawn, sampled);
    }
  }
}

// The same sinusoid as an opaque function: every sample exact.
CurveFunction ExactValues(const Sinusoid& s) {
  return [s](double x) { return s.At(x); };
}

// The fast values set exactly the pixels the exact ones set, also where the
// curve touches the plot limits (a·scale = 140) or a row's edge at its peak
// (a·scale = 10.5), with and without a bound; an exact value is needed for
// a few samples only, unless b·x is mostly beyond the fast reduction.
TEST_F(CurvePixelsTest, ASinusoidSetsTheExactPixels) {
  struct WaveCase {
    Wave wave;
    double a;
    double b;
    int scale;
    double step;
    bool reduced; // b·x within the fast reduction for (nearly) all samples
  };
  const WaveCase cases[] = {
      {Wave::Sine, 30, 100, 5, 0.0001, true},     {Wave::Cosine, 30, 100, 5, 0.0001, true},
      {Wave::Sine, 28, 150, 5, 0.0001, true},     {Wave::Cosine, -7, 199.9, 20, 0.0001, true},
      {Wave::Sine, 2.1, 67, 5, 0.0001, true},     {Wave::Cosine, 0.077777, 1, 135, 0.01, true},
      {Wave::Sine, 1, 1, 20, 0.01, true},         {Wave::Cosine, 1e300, 3.7, 10, 0.0027, true},
      {Wave::Sine, 1e-300, 100, 5, 0.0001, true}, {Wave::Sine, -0.7, 1e4, 135, 0.0001, true},
      {Wave::Cosine, 5, 5e6, 20, 0.0001, false},
  };
  for (const WaveCase& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.wave == Wave::Sine ? "sin" : "cos") << ", a = " << c.a
                                    << ", b = " << c.b << ", scale " << c.scale);
    const GraphView view{kOx, kOy, 4, c.scale, false};
    const Sinusoid wave{c.wave, c.a, c.b};
    for (const std::optional<double> bound :
         {std::optional<double>(), std::optional(std::fabs(c.a))}) {
      const CurvePixels exact(view, ExactValues(wave), c.step, bound);
      const CurvePixels fast(view, wave, c.step, bound);
      EXPECT_EQ(Drawn(fast), Drawn(exact));
      if (c.reduced) {
        EXPECT_LE(fast.ExactSamples(), exact.ExactSamples() / 1000);
      } else {
        EXPECT_GE(fast.ExactSamples(), exact.ExactSamples() * 9 / 10);
      }
    }
  }
}

// A fixture where the fast value alone would fall on another row than the
// exact one: a put so that a sample lies on the edge between two rows, give
// or take the ulp where the two values part, and the samples 1.5 pixels
// apart, so that no other sample sets that pixel. The sample is worked out
// exactly, and the picture is the exact one.
TEST_F(CurvePixelsTest, AFastValueAtAnEdgeIsWorkedOutExactly) {
  constexpr int kScale = 5;
  constexpr double kB = 100;
  constexpr double kStep = 0.3;
  const GraphView view{kOx, kOy, 4, kScale, false};
  std::optional<double> parting;
  // The samples as the plot adds them up.
  double x = -190 / kScale;
  for (; x <= 190 / kScale && !parting; x += kStep) {
    const double onEdge = 10.5 / (kScale * std::sin(kB * x));
    if (!std::isfinite(onEdge) || std::fabs(onEdge) > 100) {
      continue;
    }
    double a = onEdge;
    for (int ulp = 0; ulp < 200; ++ulp) {
      a = std::nextafter(a, 0.0);
    }
    for (int ulp = 0; ulp < 400 && !parting; ++ulp, a = std::nextafter(a, 2 * onEdge)) {
      const Sinusoid wave{Wave::Sine, a, kB};
      double fast = 0;
      ApproximateValues(wave, {&x, 1}, {&fast, 1});
      if (PixelOf(view, x, fast).y != PixelOf(view, x, wave.At(x)).y) {
        parting = a;
      }
    }
  }
  ASSERT_TRUE(parting);
  const Sinusoid wave{Wave::Sine, *parting, kB};
  const CurvePixels fast(view, wave, kStep);
  EXPECT_GT(fast.ExactSamples(), 0);
  EXPECT_EQ(Drawn(fast), Drawn(CurvePixels(view, ExactValues(wave), kStep)));
}

// Drawn again in a view it was drawn in, the curve is not evaluated again and
// looks the same; a new scale is worked out once.
TEST_F(CurvePixelsTest, ARememberedCurveEvaluatesEachViewOnce) {
  int calls = 0;
  RememberedCurve curve(CountedSine(3, 1e15, calls), 0.0001);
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
