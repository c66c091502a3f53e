// What a graph screen's picture shows, in German sentences for a screen
// reader (the machine hands them to its backend as plain text): the view's
// scale, visible range and grid, and for each curve what the task worked
// out, its kind and shape, its points and where they lie, and where the curve
// leaves the picture; also what the commands say they did.
#pragma once

#include "graph/curve_pixels.h"
#include "graph/graph_view.h"
#include "graph/parabola.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct DescribedPoint {
  std::string label; // "Scheitelpunkt S(-1;-2)", "Nullstelle x = .414"
  double x, y;
};

struct DescribedCurve {
  std::string name;               // its subject: "Die Parabel", "Die Gerade"
  std::vector<std::string> shape; // its sentences on kind and shape ("Keine Nullstellen.")
  CurveValues y;
  std::vector<DescribedPoint> points;
};

// "1 Einheit = 20 Pixel, sichtbar x von -9.5 bis 9.5 und y von -7 bis 7." and the grid.
std::string ViewSentence(const GraphView& view);
std::string GridSentence(const GraphView& view);

// The view, then each curve, then the points where the curves meet.
std::vector<std::string> DescribeGraph(const GraphView& view,
                                       const std::vector<DescribedCurve>& curves,
                                       const std::vector<DescribedPoint>& crossings = {},
                                       std::string_view noCrossings = {});

// A parabola of the quadratic tasks: which way it opens, how wide it is, its
// vertex and zeros as the result rows give them (to 3 decimals).
DescribedCurve ParabolaDescribed(const Parabola& f, std::string name = "Die Parabel");
// The line y = mx + n, its zero where it has one.
DescribedCurve LineDescribed(double m, double n, std::optional<double> zero);
// "y = 2x² + -3x + 1", as a sentence says it.
std::string ParabolaText(const Parabola& f);
// A number as the result rows write it, to 3 decimals, without a blank before it.
std::string DescribedNumber(double x);
// "S1(1;-2)" and the like, x and y to 3 decimals.
std::string PointText(std::string_view name, double x, double y);
