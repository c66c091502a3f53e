// What both intersection screens share: the solutions of 0 = x² + px + q,
// whose discriminant is d, as points and their row, and the graph part.
#pragma once

#include "display/result_rows.h"
#include "graph/graph_description.h"
#include "program/session.h"
#include "program/task_frame.h"
#include "program/transfer.h"

#include <functional>
#include <string_view>
#include <vector>

// Both screens' look: the results frame, title in yellow and rows in white.
constexpr TaskLook IntersectionLook(Colour background) {
  return {kWhite, kYellow, kWhite, background, {4, 364, 632, 72}};
}

struct IntersectionPoints {
  double d; // none below 0, one at 0
  double x1, y1, x2, y2;
};
// The first point's y comes from firstY, the second's from secondY.
IntersectionPoints IntersectionPointsOf(double p, double d,
                                        const std::function<double(double)>& firstY,
                                        const std::function<double(double)>& secondY);

// The pieces in which the two screens' rows differ.
struct IntersectionPointTexts {
  std::string_view onePoint;     // before the x of the only point
  std::string_view beforeSecond; // between the two points
};
// Row 27 from column 2: no point, or one or two, x and y rounded to 3 decimals.
ResultRow IntersectionPointsRow(const IntersectionPoints& points,
                                const IntersectionPointTexts& texts);

// The points as the description names them: none, one, or S1 and S2.
std::vector<DescribedPoint> CrossingsOf(const IntersectionPoints& points);

// The graph drawGraph puts into a fresh panel; then the view commands, which
// draw it again, and every other key to restart; the two curves and where
// they meet describe the picture.
Transfer ShowIntersectionGraph(Session& session, const std::function<void()>& drawGraph,
                               Entry restart, std::vector<DescribedCurve> curves,
                               std::vector<DescribedPoint> crossings);
