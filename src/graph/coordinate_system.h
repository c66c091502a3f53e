// The framed 400x300 panel with axes, ticks, the unit mark and the grid, and
// the plotting of curves into it.
#pragma once

#include "graph/graph_view.h"
#include "platform/graphics_screen.h"

#include <cmath>
#include <functional>
#include <optional>

// Panel colours by scheme 1..4.
struct ColourScheme {
  int panel;
  int axes;
  int parabola;
};
ColourScheme ColourSchemeOf(int scheme);

// The panel at the view's origin, in its colour scheme, scale and grid.
void DrawCoordinateSystem(platform::GraphicsScreen& g, const GraphView& view);

// A curve's y at x; nothing where it cannot be computed.
using CurveFunction = std::function<std::optional<double>(double)>;

// The step of most curves: the single-precision 0.01, added to a double x.
inline constexpr double kCurveStep = static_cast<double>(0.01f);

// Plots y = f(x) for x from -INT(190/scale) to INT(190/scale), the step added
// up, skipping every point outside the panel, where f gives nothing, and
// values too large to be numbers.
void PlotCurve(platform::GraphicsScreen& g, const GraphView& view, int colour,
               const CurveFunction& f, double step = kCurveStep);

// The parabola in the view's parabola colour.
void PlotParabola(platform::GraphicsScreen& g, const GraphView& view, const Parabola& f);

// The clip limits of the plot in pixels from the origin.
inline constexpr double kPlotLimitX = 190;
inline constexpr double kPlotLimitY = 140;

// Whether the point (x, y) in units lies inside the clip limits of the plot.
// Inline, as PixelOf: a plot asks both for each of its samples.
inline bool InsidePlotLimits(int scale, double x, double y) {
  return std::fabs(scale * y) < kPlotLimitY && std::fabs(scale * x) < kPlotLimitX;
}

// Rounded to the nearest, halves away from 0, for |v| below 2^31: as
// std::lround should, but inline and alike on every build (one library's
// lround takes the largest double below 0.5 to 1). The part cut off by the
// conversion is exact.
inline int RoundHalfAway(double v) {
  const int whole = static_cast<int>(v);
  const double rest = v - whole;
  return whole + (rest >= 0.5 ? 1 : 0) - (rest <= -0.5 ? 1 : 0);
}

struct Pixel {
  int x;
  int y;
};
// The pixel of the point (x, y) in units, one inside the plot's clip limits
// of a view whose origin lies on the screen.
inline Pixel PixelOf(const GraphView& view, double x, double y) {
  return {RoundHalfAway(view.originX + view.scale * x),
          RoundHalfAway(view.originY - view.scale * y)};
}
