#include "graph/sinusoid.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

namespace {

// π in three parts, the first two short enough that m times either is exact
// for every half-integer m of the reduction, the third the rest.
constexpr double kPi1 = 0x1.921fb58p+1;
constexpr double kPi2 = -0x1.dde974p-26;
constexpr double kPi3 = 0x1.1a62633145c07p-53;
constexpr double kInversePi = 0x1.45f306dc9c883p-2;
// |bx| up to here: m stays below 2^19, so that m·kPi1 and m·kPi2 are exact.
constexpr double kReductionLimit = 0x1p20;
// Added and taken away again, this rounds a double below 2^51 to an
// integer, ties to even, in plain arithmetic the compiler can vectorise.
constexpr double kRoundingShift = 0x1.8p52;

constexpr double RoundToInteger(double v) {
  return (v + kRoundingShift) - kRoundingShift;
}

// The Taylor coefficients of sin(r) from r³ to r¹⁹: on |r| <= π/2 the first
// term left out, r²¹/21!, stays below 3e-16.
constexpr std::array<double, 9> kSineTerms = [] {
  std::array<double, 9> terms{};
  double factorial = 1;
  for (int n = 2; n <= 19; ++n) {
    factorial *= n;
    if (n % 2 == 1) {
      terms[(n - 3) / 2] = (n % 4 == 1 ? 1 : -1) / factorial;
    }
  }
  return terms;
}();

// sin(r) for |r| a little above π/2 at most; Horner's scheme written out,
// so that no inner loop keeps the samples' loop from being vectorised.
template <std::size_t... I> double ReducedSine(double r, std::index_sequence<I...>) {
  const double z = r * r;
  double p = 0;
  ((p = p * z + kSineTerms[kSineTerms.size() - 1 - I]), ...);
  return r + r * z * p;
}
double ReducedSine(double r) {
  return ReducedSine(r, std::make_index_sequence<kSineTerms.size()>());
}

} // namespace

double Sinusoid::At(double x) const {
  return a * (wave == Wave::Sine ? std::sin(b * x) : std::cos(b * x));
}

// With t = m·π + r, m an integer for the sine and an integer k plus ½ for the
// cosine: sin t = (-1)^m sin r, cos t = -(-1)^k sin r.
void ApproximateValues(const Sinusoid& s, std::span<const double> xs, std::span<double> ys) {
  const double offset = s.wave == Wave::Sine ? 0 : 0.5;
  const double factor = s.wave == Wave::Sine ? s.a : -s.a;
  for (std::size_t i = 0; i < xs.size(); ++i) {
    const double t = s.b * xs[i];
    const double k = RoundToInteger(t * kInversePi - offset);
    const double m = k + offset;
    const double r = ((t - m * kPi1) - m * kPi2) - m * kPi3;
    const double odd = std::fabs(k - 2 * RoundToInteger(k * 0.5));
    const double value = factor * (1 - 2 * odd) * ReducedSine(r);
    // NaN compares false: no number in, none out. Added rather than chosen,
    // which the compiler vectorises.
    ys[i] = value + (std::fabs(t) <= kReductionLimit ? 0.0 : NAN);
  }
}
