// y = x² + px + q with a given vertex: what the task works out from its
// entries and the rows it writes below the graph and on the sheet.
#pragma once

#include "display/result_rows.h"
#include "tasks/determine/determine_shared.h"

#include <vector>

namespace from_vertex {

struct Entries {
  double xs, ys;
};

struct Result {
  Entries vertex;
  DeterminedParabola f;
};

Result Compute(const Entries& v);
std::vector<ResultRow> Rows(const Result& r);

} // namespace from_vertex
