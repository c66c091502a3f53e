// y = ax³ + bx² + cx + d with a ≠ 0: what the cubic task works out from its
// entries and the rows it writes into the results frame.
#pragma once

#include "display/result_rows.h"
#include "extras/solve_cubic.h"

#include <vector>

namespace cubic_function {

struct Entries {
  double a = 0;
  double b = 0;
  double c = 0;
  double d = 0;

  // The powers of a negative x are those of a whole exponent.
  double At(double x) const;
};

struct Result {
  Entries f;
  CubicZeros zeros;
};

// a must not be 0.
Result Compute(const Entries& f);
std::vector<ResultRow> Rows(const Result& r);

} // namespace cubic_function
