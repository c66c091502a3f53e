// The framed 400x300 panel with axes, ticks, the unit mark and the grid, and
// the plotting of curves into it.
#pragma once

#include "graph/graph_view.h"
#include "platform/graphics_screen.h"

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

// Whether the point (x, y) in units lies inside the clip limits of the plot.
bool InsidePlotLimits(int scale, double x, double y);

struct Pixel {
  int x;
  int y;
};
// The pixel of the point (x, y) in units.
Pixel PixelOf(const GraphView& view, double x, double y);
