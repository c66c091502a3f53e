// y = a·x^n with n < 100: where the power task leaves x out, its values and
// the rows it writes into the results frame.
#pragma once

#include "display/result_rows.h"

#include <optional>
#include <vector>

namespace power_function {

// Only exponents below it are taken.
inline constexpr double kExponentBelow = 100;

struct Entries {
  double a = 0;
  double n = 0;

  // A fractional power of a negative x, or 0 to a power that is not positive.
  bool UndefinedAt(double x) const;
  // Nothing where it is undefined or too large to be computed.
  std::optional<double> At(double x) const;
};

// The task works with its entries as they are.
using Result = Entries;

std::vector<ResultRow> Rows(const Result& f);

} // namespace power_function
