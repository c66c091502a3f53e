// y = x² + px + q: what the normal-form task works out from its entries and
// the rows it writes beside the graph and on the sheet.
#pragma once

#include "display/result_rows.h"
#include "tasks/analysis/analysis_shared.h"

#include <optional>
#include <vector>

namespace normal_form {

struct Entries {
  double p, q;
};

struct Result {
  Entries in;
  double discriminant; // of x² + px + q, exact
  std::optional<Zeros> zeros;
};

Result Compute(const Entries& in);
std::vector<ResultRow> Rows(const Result& r);

} // namespace normal_form
