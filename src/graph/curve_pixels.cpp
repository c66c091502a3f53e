#include "graph/curve_pixels.h"

#include "screen/screen_routines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

namespace {

// The plot area: the pixels within the clip limits around the origin.
constexpr int kHalfWidth = 190;
constexpr int kHalfHeight = 140;
constexpr int kWidth = 2 * kHalfWidth + 1;
constexpr int kHeight = 2 * kHalfHeight + 1;
constexpr double kEdgeMargin = 1e-9;

// The rows a curve bounded by |y| <= bound can reach, as PixelOf rounds them.
struct RowSpan {
  int top;
  int bottom; // above top: none
};
RowSpan ReachableRows(const GraphView& view, double bound) {
  const double reach = std::min(view.scale * bound, static_cast<double>(kHalfHeight));
  return {RoundHalfAway(view.originY - reach), RoundHalfAway(view.originY + reach)};
}

// Sets the rows in the columns from first to last of the plot area, each
// counted from the area's own top and left edge.
// Samples of a sinusoid worked out together.
constexpr std::size_t kBlock = 256;

// How far, in pixels, a fast value's place in the plot can lie from that of
// the exact value: far more than the approximation's error and the
// roundings of the mapping.
double ApproximationTolerance(const Sinusoid& s, int scale) {
  return 100 * kSinusoidError * std::fabs(s.a) * scale + 1e-9;
}

// Whether every value whose place lies within tolerance of that of y is on
// the same side of the plot limits and on the same pixel row: then y plots
// as the exact value does.
bool ClearOfEdges(const GraphView& view, double y, double tolerance) {
  const double fromCentre = std::fabs(view.scale * y);
  // NaN compares false.
  if (!(std::fabs(fromCentre - kPlotLimitY) > tolerance)) {
    return false;
  }
  if (fromCentre > kPlotLimitY) {
    return true;
  }
  const double place = view.originY - view.scale * y;
  return std::fabs(place - std::floor(place) - 0.5) > tolerance;
}

void FillBand(std::vector<bool>& area, RowSpan rows, int firstColumn, int lastColumn) {
  for (int row = rows.top; row <= rows.bottom; ++row) {
    const auto start = area.begin() + row * kWidth;
    std::fill(start + firstColumn, start + lastColumn + 1, true);
  }
}

} // namespace

CurvePixels::CurvePixels(const GraphView& view, const CurveValues& f, double step,
                         std::optional<double> bound, std::optional<double> period)
    : view_(view), set_(kWidth * kHeight) {
  const int left = view.originX - kHalfWidth;
  const int top = view.originY - kHalfHeight;
  const RowSpan rows = bound ? ReachableRows(view, *bound) : RowSpan{0, -1};
  const int rowsInColumn = rows.bottom - rows.top + 1;
  std::vector<int> setInColumn(kWidth);
  const int scale = view.scale;
  const int n = 190 / scale;
  // The end columns hold half a column of the x range, so a quarter column
  // still leaves two whole periods in each.
  if (bound && period && *period <= 0.25 / scale) {
    FillBand(set_, {rows.top - top, rows.bottom - top}, kHalfWidth - n * scale,
             kHalfWidth + n * scale);
    return;
  }
  const auto place = [&](double x, double y) {
    // Comparisons with NaN fail, so values beyond any number are skipped too.
    if (!InsidePlotLimits(scale, x, y)) {
      return;
    }
    const Pixel pixel = PixelOf(view, x, y);
    const auto at = static_cast<std::size_t>((pixel.y - top) * kWidth + pixel.x - left);
    if (!set_[at]) {
      set_[at] = true;
      if (pixel.y >= rows.top && pixel.y <= rows.bottom) {
        ++setInColumn[pixel.x - left];
      }
    }
  };
  const Sinusoid* const wave = std::get_if<Sinusoid>(&f);
  // A function's samples one by one, so that a full column costs no call.
  const std::size_t blockSize = wave ? kBlock : 1;
  std::array<double, kBlock> xs;
  std::array<double, kBlock> ys;
  const double tolerance = wave ? ApproximationTolerance(*wave, scale) : 0;
  // Below this x the samples lie in a full column: the x is only added up.
  double fullUpTo = -n - 1.0;
  for (double x = -n; x <= n;) {
    std::size_t count = 0;
    for (; count < blockSize && x <= n; x += step) {
      if (x < fullUpTo) {
        continue;
      }
      if (bound && InsidePlotLimits(scale, x, 0)) {
        const int column = PixelOf(view, x, 0).x;
        if (setInColumn[column - left] == rowsInColumn) {
          // Short of the column's rounding edge by far more than the rounding
          // of the mapping can move it.
          fullUpTo = (column + 0.5 - view.originX) / scale - kEdgeMargin;
          continue;
        }
      }
      xs[count++] = x;
    }
    if (!wave) {
      for (std::size_t i = 0; i < count; ++i) {
        place(xs[i], std::get<CurveFunction>(f)(xs[i]).value_or(NAN));
      }
      exactSamples_ += static_cast<int>(count);
      continue;
    }
    ApproximateValues(*wave, {xs.data(), count}, {ys.data(), count});
    for (std::size_t i = 0; i < count; ++i) {
      if (ClearOfEdges(view, ys[i], tolerance)) {
        place(xs[i], ys[i]);
      } else {
        place(xs[i], wave->At(xs[i]));
        ++exactSamples_;
      }
    }
  }
}

bool CurvePixels::SameView(const GraphView& view) const {
  return view.originX == view_.originX && view.originY == view_.originY &&
         view.scale == view_.scale;
}

void CurvePixels::Draw(platform::GraphicsScreen& g, int colour) const {
  const int left = view_.originX - kHalfWidth;
  const int top = view_.originY - kHalfHeight;
  for (int row = 0; row < kHeight; ++row) {
    for (int col = 0; col < kWidth; ++col) {
      if (set_[static_cast<std::size_t>(row * kWidth + col)]) {
        g.SetPixel(left + col, top + row, static_cast<std::uint8_t>(colour));
      }
    }
  }
}

RememberedCurve::RememberedCurve(CurveValues f, double step, std::optional<double> bound,
                                 std::optional<double> period)
    : f_(std::move(f)), step_(step), bound_(bound), period_(period) {}

void RememberedCurve::Plot(platform::GraphicsScreen& g, const GraphView& view, int colour) {
  auto known = std::find_if(drawn_.begin(), drawn_.end(),
                            [&view](const CurvePixels& pixels) { return pixels.SameView(view); });
  if (known == drawn_.end()) {
    known = drawn_.insert(drawn_.end(), CurvePixels(view, f_, step_, bound_, period_));
  }
  known->Draw(g, colour);
}
