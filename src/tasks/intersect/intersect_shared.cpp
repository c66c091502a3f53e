/*
 * Solves the quadratic equation behind an intersection and presents its solutions as a result row
 * and as points for the graph's description. IntersectionPointsOf stores d with the coordinates,
 * and the other two functions choose between none, one and two points by it. The row rounds to 3
 * decimals; the description gets unrounded points.
 */
#include "tasks/intersect/intersect_shared.h"

#include "display/number_text.h"
#include "platform/codepage.h"
#include "program/graph_screen.h"

#include <cmath>

namespace {
constexpr int kRow = 27;
constexpr int kCol = 2;
} // namespace

IntersectionPoints IntersectionPointsOf(double p, double d,
                                        const std::function<double(double)>& firstY,
                                        const std::function<double(double)>& secondY) {
  // Returns before the square root of a negative number. The zeros are only fillers, so check d
  // before using a coordinate.
  if (d < 0) {
    return {d, 0, 0, 0, 0};
  }
  // p = -4 and d = 1 give x1 = 3 and x2 = 1; with d = 0 both are -p/2.
  const double x1 = p / -2 + std::sqrt(d);
  const double y1 = firstY(x1);
  const double x2 = p / -2 - std::sqrt(d);
  return {d, x1, y1, x2, secondY(x2)};
}

ResultRow IntersectionPointsRow(const IntersectionPoints& s, const IntersectionPointTexts& texts) {
  if (s.d < 0) {
    return OnScreen(kRow, kCol, {"Keine Schnittpunkte (Diskriminante kleiner als Null) !"_cp});
  }
  if (s.d == 0) {
    return OnScreen(kRow, kCol,
                    {texts.onePoint, RoundTo(s.x1, 3), ";"_cp, RoundTo(s.y1, 3), ") !"_cp});
  }
  return OnScreen(kRow, kCol,
                  {"Schnittpunkte : S1("_cp, RoundTo(s.x1, 3), ";"_cp, RoundTo(s.y1, 3),
                   texts.beforeSecond, RoundTo(s.x2, 3), ";"_cp, RoundTo(s.y2, 3), ")"_cp});
}

std::vector<DescribedPoint> CrossingsOf(const IntersectionPoints& s) {
  if (s.d < 0) {
    return {};
  }
  if (s.d == 0) {
    return {{"Ein Schnittpunkt " + PointText("S", s.x1, s.y1), s.x1, s.y1}};
  }
  return {{"Schnittpunkt " + PointText("S1", s.x1, s.y1), s.x1, s.y1},
          {"Schnittpunkt " + PointText("S2", s.x2, s.y2), s.x2, s.y2}};
}

Transfer ShowIntersectionGraph(Session& session, const std::function<void()>& drawGraph,
                               Entry restart, std::vector<DescribedCurve> curves,
                               std::vector<DescribedPoint> crossings) {
  drawGraph();
  // The description lambda refers to this function's parameters, so it must not be called after
  // the return.
  return RunGraphScreen(
      session,
      {WaitAtContinuePrompt, drawGraph, restart, kViewCommands, [&session, &curves, &crossings] {
         return DescribeGraph(session.graph.view, curves, crossings, "Kein Schnittpunkt.");
       }});
}
