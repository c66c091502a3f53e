// y = x² + px + q through two zeros: what the task works out from its
// entries and the rows it writes below the graph and on the sheet.
#pragma once

#include "display/result_rows.h"
#include "tasks/determine/determine_shared.h"

#include <vector>

namespace from_zeros {

struct Entries {
  double xo1, xo2;
};

using Result = DeterminedParabola;

Result Compute(const Entries& in);
std::vector<ResultRow> Rows(const Result& f);

} // namespace from_zeros
