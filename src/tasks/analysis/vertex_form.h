// y = (x + d)² + e: what the vertex-form task works out from its entries and
// the rows it writes beside the graph and on the sheet.
#pragma once

#include "display/result_rows.h"
#include "tasks/analysis/analysis_shared.h"

#include <optional>
#include <vector>

namespace vertex_form {

struct Entries {
  double d, e;
};

struct Result {
  Entries in;
  double intercept; // c of the normal form, exact
  double p, q;      // the normal form, rounded to 3 decimals
  std::optional<Zeros> zeros;
};

Result Compute(const Entries& in);
std::vector<ResultRow> Rows(const Result& r);

} // namespace vertex_form
