// The framed 400x300 panel with axes, ticks, the unit mark and the grid, and
// the plotting of curves into it.
#pragma once

#include <functional>
#include <optional>
#include <string>

// Panel colours by scheme 1..4.
struct ColourScheme {
  int panel;
  int axes;
  int parabola;
};
ColourScheme ColourSchemeOf(int scheme);

void DrawCoordinateSystem(int originX, int originY, int scheme, int scale, const std::string& grid);

// A curve's y at x; nothing where it cannot be computed.
using CurveFunction = std::function<std::optional<double>(double)>;

// The step of most curves: the single-precision 0.01, added to a double x.
inline constexpr double kCurveStep = static_cast<double>(0.01f);

// Plots y = f(x) for x from -INT(190/scale) to INT(190/scale), the step added
// up, skipping every point outside the panel, where f gives nothing, and
// values too large to be numbers.
void PlotCurve(int originX, int originY, int scale, int colour, const CurveFunction& f,
               double step = kCurveStep);

// y = a*x² + b*x + c in the scheme's parabola colour.
void PlotParabola(int originX, int originY, int scheme, int scale, double a, double b, double c);

// Whether the point (x, y) in units lies inside the clip limits of the plot.
bool InsidePlotLimits(int scale, double x, double y);
