/*
 * Solves the same kind of equation but prints the row at once instead of returning points. The
 * sign of d decides between no point, one and two.
 */
#include "tasks/intersect/intersection_points.h"

#include "display/line_pieces.h"
#include "display/number_text.h"
#include "platform/codepage.h"

#include <cmath>

namespace {
constexpr int kRow = 27;
constexpr int kCol = 2;
} // namespace

void ShowIntersectionPoints(double p, double d, const IntersectionPointTexts& texts,
                            const std::function<double(double)>& firstY,
                            const std::function<double(double)>& secondY) {
  // Must come before the square roots, which have no real value for a negative d.
  if (d < 0) {
    PrintLineAt(kRow, kCol, {"Keine Schnittpunkte (Diskriminante kleiner als Null) !"_cp});
    return;
  }
  const double x1 = p / -2 + std::sqrt(d);
  const double y1 = firstY(x1);
  const double x2 = p / -2 - std::sqrt(d);
  const double y2 = secondY(x2);
  // Here x1 and x2 are both -p/2, so the first point stands for both.
  if (d == 0) {
    PrintLineAt(kRow, kCol, {texts.onePoint, RoundTo(x1, 3), ";"_cp, RoundTo(y1, 3), ") !"_cp});
  } else {
    PrintLineAt(kRow, kCol,
                {"Schnittpunkte : S1("_cp, RoundTo(x1, 3), ";"_cp, RoundTo(y1, 3),
                 texts.beforeSecond, RoundTo(x2, 3), ";"_cp, RoundTo(y2, 3), ")"_cp});
  }
}
