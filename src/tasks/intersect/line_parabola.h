// Where the line y = mx + n meets the parabola y = ax² + bx + c, a ≠ 0: what
// the task works out from its entries and the rows it writes below the graph.
#pragma once

#include "display/result_rows.h"
#include "graph/parabola.h"
#include "tasks/intersect/intersect_shared.h"

#include <vector>

namespace line_parabola {

struct Line {
  double m = 0;
  double n = 0;
  double At(double x) const { return x * m + n; }
};

struct Entries {
  Line line;
  Parabola parabola;
};

// x² + px + q = 0 where the line equals the parabola.
struct Result {
  Entries in;
  double p, q;
  IntersectionPoints points; // the y values from the line
};

// a must not be 0.
Result Compute(const Entries& in);
std::vector<ResultRow> Rows(const Result& r);

} // namespace line_parabola
