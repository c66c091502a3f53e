// y = a·tan(bx) with a ≠ 0 and b > 0: what the tangent task works out from
// its entries and the rows it writes into the results frame.
#pragma once

#include "display/result_rows.h"
#include "extras/periodic_entries.h"

#include <vector>

namespace tangent_function {

using Entries = PeriodicFactors;

struct Result {
  Entries f;
  double pole;   // the first right of the origin
  double period; // rounded to 5 digits
};

// b must be above 0.
Result Compute(const Entries& f);
std::vector<ResultRow> Rows(const Result& t);

} // namespace tangent_function
