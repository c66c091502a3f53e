#include "graph/curve_pixels.h"

#include "screen/screen_routines.h"

#include <algorithm>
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
  return {static_cast<int>(std::lround(view.originY - reach)),
          static_cast<int>(std::lround(view.originY + reach))};
}

// Sets the rows in the columns from first to last of the plot area, each
// counted from the area's own top and left edge.
void FillBand(std::vector<bool>& area, RowSpan rows, int firstColumn, int lastColumn) {
  for (int row = rows.top; row <= rows.bottom; ++row) {
    const auto start = area.begin() + row * kWidth;
    std::fill(start + firstColumn, start + lastColumn + 1, true);
  }
}

} // namespace

CurvePixels::CurvePixels(const GraphView& view, const CurveFunction& f, double step,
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
  // Below this x the samples lie in a full column: the x is only added up.
  double fullUpTo = -n - 1.0;
  for (double x = -n; x <= n; x += step) {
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
    const std::optional<double> y = f(x);
    // Comparisons with NaN fail, so values beyond any number are skipped too.
    if (!y || !InsidePlotLimits(scale, x, *y)) {
      continue;
    }
    const Pixel pixel = PixelOf(view, x, *y);
    const auto at = static_cast<std::size_t>((pixel.y - top) * kWidth + pixel.x - left);
    if (!set_[at]) {
      set_[at] = true;
      if (pixel.y >= rows.top && pixel.y <= rows.bottom) {
        ++setInColumn[pixel.x - left];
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

RememberedCurve::RememberedCurve(CurveFunction f, double step, std::optional<double> bound,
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
