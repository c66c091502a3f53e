// y = mx + n: what the linear task works out from its entries and the rows
// it writes into the results frame.
#pragma once

#include "display/result_rows.h"

#include <optional>
#include <vector>

namespace linear_function {

struct Entries {
  double m = 0;
  double n = 0;
};

struct Result {
  Entries line;
  std::optional<double> zero; // to 3 decimals; none where m = 0
};

Result Compute(const Entries& f);
std::vector<ResultRow> Rows(const Result& r);

} // namespace linear_function
