// The last result row of both intersection screens: the solutions of
// 0 = x² + px + q, whose discriminant is d, as points.
#pragma once

#include <functional>
#include <string_view>

// The pieces in which the two screens' rows differ.
struct IntersectionPointTexts {
  std::string_view onePoint;     // before the x of the only point
  std::string_view beforeSecond; // between the two points
};

// Row 27 from column 2: no point for d < 0, else one or two, x and y rounded
// to 3 decimals; the first point's y comes from firstY, the second's from secondY.
void ShowIntersectionPoints(double p, double d, const IntersectionPointTexts& texts,
                            const std::function<double(double)>& firstY,
                            const std::function<double(double)>& secondY);
