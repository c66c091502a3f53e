// y = ax² + bx + c with a ≠ 0: what the general-form task works out from its
// entries and the rows it writes beside the graph and on the sheet.
#pragma once

#include "display/result_rows.h"
#include "graph/parabola.h"
#include "tasks/analysis/analysis_shared.h"

#include <optional>
#include <vector>

namespace general_form {

using Entries = Parabola;

struct Result {
  Parabola f;
  double discriminant; // of the normalised form x² + px + q
  double xs, ys;       // the vertex
  std::optional<Zeros> zeros;
};

// a must not be 0.
Result Compute(const Entries& f);
std::vector<ResultRow> Rows(const Result& r);

} // namespace general_form
