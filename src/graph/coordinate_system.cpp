/*
 * Draws the panel with its axes and passes curves on to CurvePixels. Positions are pixel offsets
 * from the view's origin, with y growing downwards, and the scale is the number of pixels per
 * unit. DrawCoordinateSystem paints over the whole panel area, so curves have to be plotted after
 * it.
 */
#include "graph/coordinate_system.h"

#include "graph/curve_pixels.h"
#include "platform/machine.h"
#include "screen/colours.h"
#include "screen/screen_routines.h"

#include <cmath>

namespace {

void Line(platform::GraphicsScreen& g, int x1, int y1, int x2, int y2, int colour) {
  g.Line(x1, y1, x2, y2, static_cast<std::uint8_t>(colour));
}

// The step must be above 0 or the loop never ends. At scale 20 the dots lie 0, 20, ... 180 pixels
// to either side.
void GridDots(platform::GraphicsScreen& g, int ox, int y, float step) {
  for (float u = 0; u <= 180; u += step) {
    g.SetPixel(ox + static_cast<int>(u), y, kRed);
    g.SetPixel(ox - static_cast<int>(u), y, kRed);
  }
}

} // namespace

ColourScheme ColourSchemeOf(int scheme) {
  switch (scheme) {
  case 2:
    return {kYellow, kBlue, kDarkGrey};
  case 3:
    return {kRed, kWhite, kWhite};
  case 4:
    return {kLightGreen, kBrown, kWhite};
  // Scheme 1 and any number outside 2 to 4 end up here.
  default:
    return {kWhite, kBlue, kDarkGrey};
  }
}

void DrawCoordinateSystem(platform::GraphicsScreen& g, const GraphView& view) {
  const int ox = view.originX;
  const int oy = view.originY;
  const int scale = view.scale;
  const ColourScheme colours = ColourSchemeOf(view.colourScheme);
  const int a = colours.axes;
  g.FillRectangle(ox - 200, oy - 150, ox + 200, oy + 150, static_cast<std::uint8_t>(colours.panel));
  g.Rectangle(ox - 200, oy - 150, ox + 200, oy + 150, kWhite);
  // Two dark grey strips, shifted 5 pixels right and down, form a shadow along the lower and right
  // edges.
  g.FillRectangle(ox - 195, oy + 151, ox + 205, oy + 155, kDarkGrey);
  g.FillRectangle(ox + 201, oy - 145, ox + 205, oy + 150, kDarkGrey);
  Line(g, ox, oy - 140, ox, oy + 140, a);
  Line(g, ox - 5, oy - 135, ox, oy - 140, a);
  Line(g, ox + 5, oy - 135, ox, oy - 140, a);
  // Two strokes form the letter y beside the arrow; the pair at the right end of the other axis
  // forms an x.
  Line(g, ox - 12, oy - 138, ox - 10, oy - 135, a);
  Line(g, ox - 8, oy - 138, ox - 12, oy - 130, a);
  Line(g, ox - 190, oy, ox + 190, oy, a);
  Line(g, ox + 185, oy - 5, ox + 190, oy, a);
  Line(g, ox + 185, oy + 5, ox + 190, oy, a);
  Line(g, ox + 190, oy + 5, ox + 194, oy + 10, a);
  Line(g, ox + 194, oy + 5, ox + 190, oy + 10, a);
  const bool withGrid = view.gridFlag;
  const auto s = static_cast<float>(scale);
  // Stops at 130, short of the arrow head that starts at 135: at scale 20 a tick at 140 would hit
  // its tip. The lower half has no arrow and runs to 140.
  for (float t = 0; t <= 130; t += s) {
    const int y = oy - static_cast<int>(t);
    Line(g, ox - 2, y, ox + 2, y, a);
    if (withGrid) {
      GridDots(g, ox, y, s);
    }
  }
  for (float t = 0; t <= 140; t += s) {
    const int y = oy + static_cast<int>(t);
    Line(g, ox - 2, y, ox + 2, y, a);
    if (withGrid) {
      GridDots(g, ox, y, s);
    }
  }
  // Drawn after the grid, so these ticks cover the red dots that fall on the x axis.
  for (float t = 0; t >= -190; t -= s) {
    const int x = ox + static_cast<int>(t);
    Line(g, x, oy + 2, x, oy - 2, a);
  }
  for (float t = 0; t <= 180; t += s) {
    const int x = ox + static_cast<int>(t);
    Line(g, x, oy + 2, x, oy - 2, a);
  }
  // A small figure 1 below the first tick to the right of the origin.
  Line(g, ox + scale - 2, oy + 7, ox + scale, oy + 5, a);
  Line(g, ox + scale, oy + 5, ox + scale, oy + 10, a);
}

void PlotCurve(platform::GraphicsScreen& g, const GraphView& view, int colour,
               const CurveFunction& f, double step) {
  // Works the pixels out anew on each call and passes no bound, so no full column is skipped;
  // RememberedCurve keeps them for repeated drawing.
  CurvePixels(view, f, step).Draw(g, colour);
}

void PlotParabola(platform::GraphicsScreen& g, const GraphView& view, const Parabola& f) {
  PlotCurve(g, view, ColourSchemeOf(view.colourScheme).parabola, [f](double x) { return f.At(x); });
}
