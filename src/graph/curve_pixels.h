// The pixels a curve sets in one view, and a curve that keeps them for every
// view it was drawn in, so that drawing it again costs no evaluation.
#pragma once

#include "graph/coordinate_system.h"
#include "graph/graph_view.h"
#include "platform/graphics_screen.h"

#include <optional>
#include <vector>

// The pixels y = f(x) sets when plotted as PlotCurve plots it. Where |f(x)|
// never exceeds bound, a pixel column is left as soon as every row the curve
// can reach in it is set: its later samples could set nothing new. Where f
// also takes every value within the bound in each period, and a period is
// at most a quarter of a column, the curve fills every column from edge to
// edge of the bound: that band is drawn without evaluating f at all.
class CurvePixels {
public:
  CurvePixels(const GraphView& view, const CurveFunction& f, double step,
              std::optional<double> bound = std::nullopt,
              std::optional<double> period = std::nullopt);
  bool SameView(const GraphView& view) const;
  void Draw(platform::GraphicsScreen& g, int colour) const;

private:
  GraphView view_;
  std::vector<bool> set_; // the plot area row by row
};

// A curve drawn again at every zoom and grid change: its pixels in each view
// are worked out the first time only.
class RememberedCurve {
public:
  RememberedCurve(CurveFunction f, double step, std::optional<double> bound = std::nullopt,
                  std::optional<double> period = std::nullopt);
  void Plot(platform::GraphicsScreen& g, const GraphView& view, int colour);

private:
  CurveFunction f_;
  double step_;
  std::optional<double> bound_;
  std::optional<double> period_;
  std::vector<CurvePixels> drawn_;
};
