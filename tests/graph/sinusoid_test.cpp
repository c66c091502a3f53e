#include "graph/sinusoid.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>
#include <vector>

namespace {

std::vector<double> Approximated(const Sinusoid& s, const std::vector<double>& xs) {
  std::vector<double> ys(xs.size());
  ApproximateValues(s, xs, ys);
  return ys;
}

// The arguments where a reduction goes wrong first: next to the multiples
// of π/2 (the rounding of m, a value near 0), at the top of the range,
// small and negative ones, and a dense run through many periods.
std::vector<double> HardArguments() {
  std::vector<double> ts = {0, -0.0, 1e-300, 1e-8, 0x1p20, -0x1p20, 0x1p20 - 1};
  for (int k = -2000; k <= 2000; k += 7) {
    const double t = k * std::numbers::pi / 2;
    double above = t;
    double below = t;
    for (int ulp = 0; ulp < 20; ++ulp) {
      ts.insert(ts.end(), {above, below});
      above = std::nextafter(above, 1e300);
      below = std::nextafter(below, -1e300);
    }
  }
  for (int k = 1; k <= 18; ++k) {
    ts.push_back(std::ldexp(std::numbers::pi, k));
  }
  ts.push_back(333331 * std::numbers::pi);
  for (double t = -7600; t <= 7600; t += 0.0123) {
    ts.push_back(t);
  }
  return ts;
}

// Against std::sin and std::cos, with the factor a and b = 1, so that x is
// the argument itself.
TEST(Sinusoid, FastValuesStayWithinTheirErrorOfTheExactOnes) {
  const std::vector<double> ts = HardArguments();
  for (const Wave wave : {Wave::Sine, Wave::Cosine}) {
    for (const double a : {1.0, -30.0, 1e-300, 1e300}) {
      const Sinusoid s{wave, a, 1};
      const std::vector<double> ys = Approximated(s, ts);
      double worst = 0;
      for (std::size_t i = 0; i < ts.size(); ++i) {
        ASSERT_LE(std::fabs(ys[i] - s.At(ts[i])), kSinusoidError * std::fabs(a))
            << "t = " << ts[i] << ", a = " << a;
        worst = std::max(worst, std::fabs(ys[i] - s.At(ts[i])) / std::fabs(a));
      }
      // Far inside the bound claimed, not just at it.
      EXPECT_LT(worst, kSinusoidError / 4) << a;
    }
  }
}

// b·x is taken as At takes it, and where the reduction cannot reach it or it
// is no number there is no value.
TEST(Sinusoid, BeyondTheReductionNoValue) {
  const Sinusoid s{Wave::Cosine, 2, 100};
  const std::vector<double> ys = Approximated(
      s, {0.5, 10485.75, 10485.77, -2e4, 1e300, std::numeric_limits<double>::infinity(), NAN});
  EXPECT_NEAR(ys[0], s.At(0.5), 1e-14);
  EXPECT_NEAR(ys[1], s.At(10485.75), 1e-14);
  for (std::size_t i = 2; i < ys.size(); ++i) {
    EXPECT_TRUE(std::isnan(ys[i])) << i;
  }
  EXPECT_TRUE(std::isnan(Approximated({Wave::Sine, 1, 1e300}, {2})[0]));
}

} // namespace
