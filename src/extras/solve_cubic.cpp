#include "extras/solve_cubic.h"

#include "display/checked_math.h"
#include "display/line_pieces.h"
#include "display/number_text.h"
#include "display/pi_value.h"
#include "platform/codepage.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Kind = CubicZeros::Kind;

// The angles at ten significant digits, on which the last digits of the zeros depend.
constexpr double kHalfPi = 1.570796327;
constexpr double kTwoThirdsPi = 2.094395102;
constexpr double kFourThirdsPi = 4.188790205;

// The 1.0 matters: 1 / 3 in integers is 0, and a power of 0 would turn every root into 1.
constexpr double kOneThird = 1.0 / 3;

// How far, relative to the size of its terms, rounding can move a sum of a
// few rounded terms: the typed coefficients' own rounding and that of each
// step, with room to spare.
constexpr double kRounding = 8 * std::numeric_limits<double>::epsilon();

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

// z³ + pz + q = 0 with x = z - r/3, and how far rounding can have moved p and
// the discriminant D from their true values.
struct ReducedForm {
  double r, p, q, D;
  double pSlack, DSlack;
};

ReducedForm Reduce(double a, double b, double c, double d) {
  const double r = Divide(b, a);
  const double s = Divide(c, a);
  const double t = Divide(d, a);
  const double r2 = Power(r, 2);
  const double r3 = Power(r, 3);
  const double p = Checked(s - r2 / 3);
  const double q = Checked(2 * r3 / 27 - r * s / 3 + t);
  const double q2 = Power(q, 2);
  const double p3 = Power(p, 3);
  const double D = Checked(q2 / 4 + p3 / 27);
  const double pSlack = kRounding * (std::fabs(s) + r2 / 3);
  const double qSlack = kRounding * (2 * std::fabs(r3) / 27 + std::fabs(r * s) / 3 + std::fabs(t));
  // D's own terms, and what the slack of q and p makes of q²/4 and p³/27.
  const double DSlack =
      kRounding * (q2 / 4 + std::fabs(p3) / 27) + std::fabs(q) / 2 * qSlack + p * p / 9 * pSlack;
  return {r, p, q, D, pSlack, DSlack};
}

CubicZeros Cardano(const ReducedForm& f) {
  const double root = SquareRoot(f.D);
  const double u = SignedCubeRoot(Checked(-f.q / 2 + root));
  const double v = SignedCubeRoot(Checked(-f.q / 2 - root));
  return {Kind::OneSimple, {Checked(v + u - f.r / 3), 0, 0}};
}

CubicZeros Trigonometric(const ReducedForm& f) {
  const double R = SquareRoot(Checked(-Power(f.p, 3) / 27));
  const double phi = Angle(CosPhi(f.q, R));
  const double rootFactor = 2 * Power(R, kOneThird);
  const double shift = f.r / 3;
  const double xo1 = Checked(rootFactor * std::cos(phi / 3) - shift);
  const double xo2 = Checked(rootFactor * std::cos(phi / 3 + kTwoThirdsPi) - shift);
  const double xo3 = Checked(rootFactor * std::cos(phi / 3 + kFourThirdsPi) - shift);
  return {Kind::ThreeSimple, {xo1, xo2, xo3}};
}

// D = 0: with p = 0 (then q = 0 too) z = 0 three times, else the simple zero
// z = 3q/p and the double one z = -3q/(2p).
CubicZeros Multiple(const ReducedForm& f) {
  const double shift = f.r / 3;
  if (std::fabs(f.p) <= f.pSlack) {
    return {Kind::Triple, {-shift, 0, 0}};
  }
  const double simple = Checked(Divide(3 * f.q, f.p) - shift);
  const double twice = Checked(Divide(-3 * f.q, 2 * f.p) - shift);
  return {Kind::SimpleAndDouble, {simple, twice, 0}};
}

} // namespace

double CosPhi(double q, double R) {
  return std::clamp(Divide(-q / 2, R), -1.0, 1.0);
}

CubicZeros SolveCubic(double a, double b, double c, double d) {
  const ReducedForm f = Reduce(a, b, c, d);
  if (std::fabs(f.D) <= f.DSlack) {
    return Multiple(f);
  }
  return f.D > 0 ? Cardano(f) : Trigonometric(f);
}

std::vector<ResultRow> CubicZeroRows(const CubicZeros& zeros) {
  const auto rounded = [&zeros](int k) { return RoundTo(zeros.x[k], 4); };
  switch (zeros.kind) {
  case Kind::OneSimple:
    return {
        OnScreen(27, 4, {"Die Funktion besitzt nur eine reelle Nullstelle !"_cp}),
        OnScreen(28, 4, {"x0 = "_cp, rounded(0)}),
    };
  case Kind::ThreeSimple:
    return {
        OnScreen(27, 4, {"Die Funktion hat 3 reelle Nullstellen (Casus irreducibilis) !"_cp}),
        OnScreen(28, 4, {"xo1= "_cp, rounded(0)}),
        OnScreen(28, 22, {"xo2= "_cp, rounded(1)}),
        OnScreen(28, 40, {"xo3= "_cp, rounded(2)}),
    };
  case Kind::SimpleAndDouble:
    return {
        OnScreen(27, 4, {"Die Funktion hat 2 reelle Nullstellen !"_cp}),
        OnScreen(28, 4, {"x1 = "_cp, rounded(0), "  x2 = "_cp, rounded(1), "(doppelt)"_cp}),
    };
  case Kind::Triple:
    return {
        OnScreen(27, 4, {"Die Funktion hat eine dreifache Nullstelle !"_cp}),
        OnScreen(28, 4, {"x0 = "_cp, rounded(0), "(dreifach)"_cp}),
    };
  }
  return {};
}
