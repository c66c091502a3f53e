// Where two parabolas y = a1x² + b1x + c1 and y = a2x² + b2x + c2 meet,
// a1, a2 ≠ 0: what the task works out from its entries and the rows it
// writes below the graph.
#pragma once

#include "display/result_rows.h"
#include "graph/graph_description.h"
#include "graph/parabola.h"
#include "tasks/intersect/intersect_shared.h"

#include <vector>

namespace two_parabolas {

struct Entries {
  Parabola first;
  Parabola second;
};

struct Result {
  Entries in;
  // Equal factors of x²: the equation l·x = r, with its one solution where l ≠ 0.
  bool linear;
  double l, r, x1;
  // Different factors: 0 = x² + px + q and its points, the first point's y
  // from the first function, the second's from the second.
  double p, q;
  IntersectionPoints points;
};

Result Compute(const Entries& in);
std::vector<ResultRow> Rows(const Result& r);
// Where the description says they meet.
std::vector<DescribedPoint> Crossings(const Result& r);

} // namespace two_parabolas
