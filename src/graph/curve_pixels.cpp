#include "graph/curve_pixels.h"

#include "screen/screen_routines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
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

// Rounded to the nearest whole, ties to even, for |v| below 2^51: 1.5·2^52
// added and taken away again, plain arithmetic for the vectoriser.
constexpr double NearestWhole(double v) {
  constexpr double kShift = 0x1.8p52;
  return (v + kShift) - kShift;
}

// 1 where c holds, else 0, as a factor.
constexpr double OneIf(bool c) {
  return c ? 1.0 : 0.0;
}

// Where each sample of a sinusoid plots, from its fast value y: its index
// in the plot area where every value whose place lies within tolerance of
// that of y plots there too (so the exact value does), -1 where all of them
// lie beyond the plot limits, and -2 or NaN where they could differ. In
// doubles and without a branch, so that the compiler vectorises it (this
// file is built without trapping math for that; no result changes).
void PlacesOf(const GraphView& view, double tolerance, std::span<const double> xs,
              std::span<const double> ys, std::span<double> places) {
  const double scale = view.scale;
  for (std::size_t i = 0; i < xs.size(); ++i) {
    const double fromCentre = std::fabs(scale * ys[i]);
    const double place = view.originY - scale * ys[i];
    const double belowEdge = place - 0.5;
    const double beyond = OneIf(fromCentre > kPlotLimitY);
    const double offEdge = OneIf(std::fabs(belowEdge - NearestWhole(belowEdge)) > tolerance);
    const double sure = OneIf(std::fabs(fromCentre - kPlotLimitY) > tolerance) *
                        (beyond + offEdge - beyond * offEdge);
    const double inside =
        OneIf(fromCentre < kPlotLimitY) * OneIf(std::fabs(scale * xs[i]) < kPlotLimitX);
    // The column as PixelOf rounds it: halves (of a positive place) up.
    const double across = view.originX + scale * xs[i];
    const double column = NearestWhole(across) + OneIf(across - NearestWhole(across) == 0.5);
    // Off a rounding edge the nearest whole is the row PixelOf gives.
    const double at = (NearestWhole(place) - view.originY + kHalfHeight) * kWidth + column -
                      view.originX + kHalfWidth;
    places[i] = sure * (inside * (at + 1) - 1) + (sure - 1) * 2;
  }
}

void FillBand(AreaBits& area, RowSpan rows, int firstColumn, int lastColumn) {
  for (int row = rows.top; row <= rows.bottom; ++row) {
    for (int column = firstColumn; column <= lastColumn; ++column) {
      area.Set(static_cast<std::size_t>(row * kWidth + column));
    }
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
  // Rows the bound lets the curve reach, by their index in the area.
  const auto reachFrom = static_cast<std::size_t>((rows.top - top) * kWidth);
  const auto reachTo = static_cast<std::size_t>((rows.bottom + 1 - top) * kWidth);
  const auto mark = [&](std::size_t at, int column) {
    if (!set_.Test(at)) {
      set_.Set(at);
      if (at >= reachFrom && at < reachTo) {
        ++setInColumn[column - left];
      }
    }
  };
  const auto place = [&](double x, double y) {
    // Comparisons with NaN fail, so values beyond any number are skipped too.
    if (!InsidePlotLimits(scale, x, y)) {
      return;
    }
    const Pixel pixel = PixelOf(view, x, y);
    mark(static_cast<std::size_t>((pixel.y - top) * kWidth + pixel.x - left), pixel.x);
  };
  const Sinusoid* const wave = std::get_if<Sinusoid>(&f);
  // A function's samples one by one, so that a full column costs no call.
  const std::size_t blockSize = wave ? kBlock : 1;
  std::array<double, kBlock> xs;
  std::array<double, kBlock> ys;
  std::array<double, kBlock> places;
  const double tolerance = wave ? ApproximationTolerance(*wave, scale) : 0;
  // Below this x the samples lie in a full column: the x is only added up.
  double fullUpTo = -n - 1.0;
  // The column of the last sample looked at, and the x below which the
  // samples after it lie in it too: short of the column's rounding edge by
  // far more than the rounding of the mapping can move it.
  int column = left;
  double columnUpTo = fullUpTo;
  for (double x = -n; x <= n;) {
    std::size_t count = 0;
    // Only the marks after a block fill a column.
    bool columnFull = setInColumn[column - left] == rowsInColumn;
    for (; count < blockSize && x <= n; x += step) {
      if (x < fullUpTo) {
        continue;
      }
      if (bound && InsidePlotLimits(scale, x, 0)) {
        if (x >= columnUpTo) {
          column = PixelOf(view, x, 0).x;
          columnUpTo = (column + 0.5 - view.originX) / scale - kEdgeMargin;
          columnFull = setInColumn[column - left] == rowsInColumn;
        }
        if (columnFull) {
          fullUpTo = columnUpTo;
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
    PlacesOf(view, tolerance, {xs.data(), count}, {ys.data(), count}, {places.data(), count});
    for (std::size_t i = 0; i < count; ++i) {
      if (places[i] >= 0) {
        const auto at = static_cast<std::size_t>(places[i]);
        mark(at, left + static_cast<int>(at % kWidth));
      } else if (!(places[i] > -1.5)) {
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
      if (set_.Test(static_cast<std::size_t>(row * kWidth + col))) {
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
