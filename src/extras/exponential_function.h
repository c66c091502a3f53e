// y = c·a^x with c ≠ 0, a > 0 and a ≠ 1: the exponential task's values and
// the rows it writes into the results frame.
#pragma once

#include "display/result_rows.h"

#include <optional>
#include <vector>

namespace exponential_function {

struct Entries {
  double c = 0;
  double a = 0;

  // Nothing where it is too large to be computed.
  std::optional<double> At(double x) const;
};

// The task works with its entries as they are.
using Result = Entries;

std::vector<ResultRow> Rows(const Result& f);

} // namespace exponential_function
