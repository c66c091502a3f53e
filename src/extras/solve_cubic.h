// The real zeros of a cubic in closed form: Cardano's formula when the
// discriminant is positive, the trigonometric method when it is negative, and
// the double or triple zero read off the reduced form where it is zero.
#pragma once

#include "display/result_rows.h"

#include <array>
#include <vector>

struct CubicZeros {
  enum class Kind {
    OneSimple,       // x[0]; the other two are complex
    ThreeSimple,     // x[0], x[1], x[2] in the order of their angles
    SimpleAndDouble, // x[0] simple, x[1] double
    Triple,          // x[0]
  };
  Kind kind;
  std::array<double, 3> x;
};
// a must not be 0.
CubicZeros SolveCubic(double a, double b, double c, double d);
// Rows 27 and 28 of the results frame: what kind of zeros, then each
// distinct zero once, rounded to 4 decimals, a double or triple one named as
// such.
std::vector<ResultRow> CubicZeroRows(const CubicZeros& zeros);

// The cosine of the angle of the trigonometric method for the reduced form
// z³ + pz + q with R = √(-p³/27), kept within [-1, 1].
double CosPhi(double q, double R);
