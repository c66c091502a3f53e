/*
 * Divides the cubic by a and shifts it by r/3, which removes the square term and leaves z³ + pz +
 * q. The sign of D then chooses between a sum of two cube roots and three cosines, and the shift
 * is taken back in each result. SolveCubic returns unrounded zeros; CubicZeroRows rounds them and
 * lays them out by the single flag.
 */
#include "extras/solve_cubic.h"

#include "display/checked_math.h"
#include "display/line_pieces.h"
#include "display/number_text.h"
#include "display/pi_value.h"
#include "platform/codepage.h"

#include <algorithm>
#include <cmath>

namespace {

// The angles at ten significant digits, on which the last digits of the zeros depend.
constexpr double kHalfPi = 1.570796327;
constexpr double kTwoThirdsPi = 2.094395102;
constexpr double kFourThirdsPi = 4.188790205;

// The 1.0 matters: 1 / 3 in integers is 0, and a power of 0 would turn every root into 1.
constexpr double kOneThird = 1.0 / 3;

// A negative base has no real power with a fractional exponent, so the sign is taken out first: -8
// gives -2.
double SignedCubeRoot(double v) {
  if (v < 0) {
    return -Power(-v, kOneThird);
  }
  return Power(v, kOneThird);
}

// The arc cosine, built from the arc tangent.
double Angle(double cosPhi) {
  // The formula below divides by the squared cosine, so the right angle is split off.
  if (cosPhi == 0) {
    return kHalfPi;
  }
  // tan² = 1/cos² - 1: a cosine of 0.5 gives √3 and the angle π/3. Squaring loses the sign, so
  // -0.5 is mirrored to 2π/3 afterwards.
  const double t = std::atan(SquareRoot(Checked(Divide(1, Checked(cosPhi * cosPhi)) - 1)));
  return cosPhi > 0 ? t : piValue - t;
}

} // namespace

double CosPhi(double q, double R) {
  return std::clamp(Divide(-q / 2, R), -1.0, 1.0);
}

CubicZeros SolveCubic(double a, double b, double c, double d) {
  const double r = Divide(b, a);
  const double s = Divide(c, a);
  const double t = Divide(d, a);
  const double p = Checked(s - Power(r, 2) / 3);
  const double q = Checked(2 * Power(r, 3) / 27 - r * s / 3 + t);
  const double D = Checked(Power(q, 2) / 4 + Power(p, 3) / 27);
  if (D >= 0) {
    const double root = SquareRoot(D);
    // For x³ - 8, p = 0, q = -8 and D = 16, so u is the cube root of 8, v that of 0, and the zero
    // is 2.
    const double u = SignedCubeRoot(Checked(-q / 2 + root));
    const double v = SignedCubeRoot(Checked(-q / 2 - root));
    return {true, {Checked(v + u - r / 3), 0, 0}};
  }
  // D < 0 forces p < 0, so the radicand is positive and CosPhi can divide by R.
  const double R = SquareRoot(Checked(-Power(p, 3) / 27));
  const double phi = Angle(CosPhi(q, R));
  const double rootFactor = 2 * Power(R, kOneThird);
  // x³ - 6x² + 11x - 6 has p = -1, q = 0 and phi = π/2, which gives 3, 1 and 2 in this order: the
  // zeros are not sorted.
  const double xo1 = Checked(rootFactor * std::cos(phi / 3) - r / 3);
  const double xo2 = Checked(rootFactor * std::cos(phi / 3 + kTwoThirdsPi) - r / 3);
  const double xo3 = Checked(rootFactor * std::cos(phi / 3 + kFourThirdsPi) - r / 3);
  return {false, {xo1, xo2, xo3}};
}

std::vector<ResultRow> CubicZeroRows(const CubicZeros& zeros) {
  if (zeros.single) {
    return {
        OnScreen(27, 4, {"Die Funktion besitzt nur eine reelle Nullstelle !"_cp}),
        OnScreen(28, 4, {"x0 = "_cp, RoundTo(zeros.x[0], 4)}),
    };
  }
  return {
      OnScreen(27, 4, {"Die Funktion hat 3 reelle Nullstellen (Casus irreducibilis) !"_cp}),
      OnScreen(28, 4, {"xo1= "_cp, RoundTo(zeros.x[0], 4)}),
      OnScreen(28, 22, {"xo2= "_cp, RoundTo(zeros.x[1], 4)}),
      OnScreen(28, 40, {"xo3= "_cp, RoundTo(zeros.x[2], 4)}),
  };
}
