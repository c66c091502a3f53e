// The pixels a curve sets in one view, and a curve that keeps them for every
// view it was drawn in, so that drawing it again costs no evaluation.
#pragma once

#include "graph/coordinate_system.h"
#include "graph/graph_view.h"
#include "graph/sinusoid.h"
#include "platform/graphics_screen.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

// What a plot evaluates: any function, or a sinusoid, whose samples are
// worked out by its fast approximation and again exactly only where that
// could fall on another pixel than the exact value.
using CurveValues = std::variant<CurveFunction, Sinusoid>;

// The plot area row by row, a bit a pixel: cheaper to look up than
// std::vector<bool> with its signed arithmetic on every index.
class AreaBits {
public:
  explicit AreaBits(std::size_t pixels) : words_((pixels + 63) / 64) {}
  bool Test(std::size_t at) const { return ((words_[at / 64] >> (at % 64)) & 1) != 0; }
  void Set(std::size_t at) { words_[at / 64] |= std::uint64_t{1} << (at % 64); }

private:
  std::vector<std::uint64_t> words_;
};

// The pixels y = f(x) sets when plotted as PlotCurve plots it. Where |f(x)|
// never exceeds bound, a pixel column is left as soon as every row the curve
// can reach in it is set: its later samples could set nothing new. Where f
// also takes every value within the bound in each period, and a period is
// at most a quarter of a column, the curve fills every column from edge to
// edge of the bound: that band is drawn without evaluating f at all.
class CurvePixels {
public:
  CurvePixels(const GraphView& view, const CurveValues& f, double step,
              std::optional<double> bound = std::nullopt,
              std::optional<double> period = std::nullopt);
  bool SameView(const GraphView& view) const;
  void Draw(platform::GraphicsScreen& g, int colour) const;
  // How many samples took the exact value: all of a function, those of a
  // sinusoid near a pixel's edge or the plot limits.
  int ExactSamples() const { return exactSamples_; }

private:
  GraphView view_;
  AreaBits set_;
  int exactSamples_ = 0;
};

// A curve drawn again at every zoom and grid change: its pixels in each view
// are worked out the first time only.
class RememberedCurve {
public:
  RememberedCurve(CurveValues f, double step, std::optional<double> bound = std::nullopt,
                  std::optional<double> period = std::nullopt);
  void Plot(platform::GraphicsScreen& g, const GraphView& view, int colour);

private:
  CurveValues f_;
  double step_;
  std::optional<double> bound_;
  std::optional<double> period_;
  std::vector<CurvePixels> drawn_;
};
