// The framed 400x300 panel with axes, ticks, the unit mark and the grid, and
// the plotting of curves into it.
#pragma once

#include <functional>
#include <string>

// Panel colours by scheme 1..4.
struct ColourScheme {
  int panel;
  int axes;
  int parabola;
};
ColourScheme ColourSchemeOf(int scheme);

void DrawCoordinateSystem(int originX, int originY, int scheme, int scale, const std::string& grid);

// Plots y = f(x) for x from -INT(190/scale) to INT(190/scale) in steps of 0.01,
// skipping every point outside the panel (also values too large to be numbers).
void PlotCurve(int originX, int originY, int scale, int colour,
               const std::function<double(double)>& f);

// y = a*x² + b*x + c in the scheme's parabola colour.
void PlotParabola(int originX, int originY, int scheme, int scale, double a, double b, double c);

// Whether the point (x, y) in units lies inside the clip limits of the plot.
bool InsidePlotLimits(int scale, double x, double y);
