// y = x² + px + q through two points with x1 ≠ x2: what the task works out
// from its entries and the rows it writes below the graph and on the sheet.
#pragma once

#include "display/result_rows.h"
#include "tasks/determine/determine_shared.h"

#include <vector>

namespace from_two_points {

struct Point {
  double x;
  double y;
};

struct Entries {
  Point first, second;
};

struct Result {
  Entries points;
  DeterminedParabola f;
};

// The two x must differ.
Result Compute(const Entries& in);
std::vector<ResultRow> Rows(const Result& r);

} // namespace from_two_points
