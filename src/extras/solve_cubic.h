// The real zeros of a cubic in closed form: Cardano's formula when the
// discriminant is not negative, the trigonometric method when it is.
#pragma once

#include "display/result_rows.h"

#include <array>
#include <vector>

struct CubicZeros {
  bool single; // one real zero, x[0]; else three in the order of their angles
  std::array<double, 3> x;
};
// a must not be 0.
CubicZeros SolveCubic(double a, double b, double c, double d);
// Rows 27 and 28 of the results frame: one zero "x0", or the three zeros "xo1",
// "xo2", "xo3", rounded to 4 decimals.
std::vector<ResultRow> CubicZeroRows(const CubicZeros& zeros);

// The cosine of the angle of the trigonometric method for the reduced form
// z³ + pz + q with R = √(-p³/27); kept within [-1, 1], where rounding can push
// it a hair outside when the discriminant is negative only through rounding.
double CosPhi(double q, double R);
