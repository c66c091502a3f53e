#include "graph/trace/curve_trace.h"

#include "graph/coordinate_system.h"

#include <cmath>
#include <cstddef>
#include <variant>

namespace {

// Marks of one kind at most this many columns apart are too close to hear.
constexpr std::size_t kCloseColumns = 2;
// Halvings that take a column down to far below a pixel.
constexpr int kHalvings = 60;

// Whether f has a zero between a and b, where its values have opposite
// signs: halving the interval closes in on a zero, or on a pole, where f
// grows beyond the half pixel a zero ends within, or on a gap without values.
bool ZeroBetween(const CurveValues& f, double a, double b, double ya, int scale) {
  for (int i = 0; i < kHalvings && a < b; ++i) {
    const double middle = a + (b - a) / 2;
    const auto ym = CurveValueAt(f, middle);
    if (!ym) {
      return false;
    }
    if (*ym == 0) {
      return true;
    }
    if ((*ym < 0) == (ya < 0)) {
      a = middle;
      ya = *ym;
    } else {
      b = middle;
    }
  }
  const auto ya2 = CurveValueAt(f, a);
  return ya2 && std::fabs(scale * *ya2) < 0.5;
}

bool BothInView(const TracePoint& a, const TracePoint& b) {
  return a.inView && b.inView;
}

void MarkZeros(const GraphView& view, const CurveValues& f, std::vector<TracePoint>& points) {
  for (std::size_t i = 0; i < points.size(); ++i) {
    TracePoint& p = points[i];
    if (!p.inView) {
      continue;
    }
    if (*p.y == 0) {
      // A run of zeros (the axis itself) is marked where it starts.
      p.zero = i == 0 || !points[i - 1].inView || *points[i - 1].y != 0;
      continue;
    }
    if (i + 1 < points.size() && BothInView(p, points[i + 1])) {
      TracePoint& next = points[i + 1];
      if ((*p.y < 0) != (*next.y < 0) && *next.y != 0 &&
          ZeroBetween(f, p.x, next.x, *p.y, view.scale)) {
        (std::fabs(*p.y) <= std::fabs(*next.y) ? p : next).zero = true;
      }
    }
  }
}

// Runs of equal values in a stretch of the view: a turn is a run both of
// whose neighbours lie below it (high) or above it (low), marked in its middle.
void MarkTurns(std::vector<TracePoint>& points) {
  struct Run {
    std::size_t first, last;
    double y;
  };
  std::vector<Run> runs;
  const auto closeStretch = [&] {
    for (std::size_t r = 1; r + 1 < runs.size(); ++r) {
      const double before = runs[r - 1].y;
      const double here = runs[r].y;
      const double after = runs[r + 1].y;
      const Turn turn = here > before && here > after   ? Turn::High
                        : here < before && here < after ? Turn::Low
                                                        : Turn::None;
      points[(runs[r].first + runs[r].last) / 2].turn = turn;
    }
    runs.clear();
  };
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (!points[i].inView) {
      closeStretch();
      continue;
    }
    if (!runs.empty() && runs.back().y == *points[i].y) {
      runs.back().last = i;
    } else {
      runs.push_back({i, i, *points[i].y});
    }
  }
  closeStretch();
}

void MarkEdges(std::vector<TracePoint>& points) {
  for (std::size_t i = 0; i < points.size(); ++i) {
    const bool outBefore = i > 0 && !points[i - 1].inView;
    const bool outAfter = i + 1 < points.size() && !points[i + 1].inView;
    points[i].edge = points[i].inView && (outBefore || outAfter);
  }
}

// Leaves out the marks of a kind that have another of that kind close by.
template <typename Has, typename Clear>
void DropCloseMarks(std::vector<TracePoint>& points, Has has, Clear clear) {
  std::vector<std::size_t> at;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (has(points[i])) {
      at.push_back(i);
    }
  }
  for (std::size_t k = 0; k < at.size(); ++k) {
    const bool closeBefore = k > 0 && at[k] - at[k - 1] <= kCloseColumns;
    const bool closeAfter = k + 1 < at.size() && at[k + 1] - at[k] <= kCloseColumns;
    if (closeBefore || closeAfter) {
      clear(points[at[k]]);
    }
  }
}

} // namespace

TraceRange TraceRangeOf(int scale) {
  // Inside the clip limit |scale·x| < 190, and no further than the x range.
  const int reach = std::min((190 / scale) * scale, static_cast<int>(kPlotLimitX) - 1);
  return {-reach, reach};
}

std::optional<double> CurveValueAt(const CurveValues& f, double x) {
  const std::optional<double> y = std::holds_alternative<Sinusoid>(f)
                                      ? std::get<Sinusoid>(f).At(x)
                                      : std::get<CurveFunction>(f)(x);
  if (!y || !std::isfinite(*y)) {
    return std::nullopt;
  }
  return y;
}

std::vector<TracePoint> TracePointsOf(const GraphView& view, const CurveValues& f) {
  const TraceRange range = TraceRangeOf(view.scale);
  std::vector<TracePoint> points;
  points.reserve(static_cast<std::size_t>(range.Count()));
  for (int column = range.first; column <= range.last; ++column) {
    const double x = static_cast<double>(column) / view.scale;
    const std::optional<double> y = CurveValueAt(f, x);
    points.push_back({x, y, y && InsidePlotLimits(view.scale, x, *y)});
  }
  MarkZeros(view, f, points);
  MarkTurns(points);
  MarkEdges(points);
  DropCloseMarks(
      points, [](const TracePoint& p) { return p.zero; }, [](TracePoint& p) { p.zero = false; });
  DropCloseMarks(
      points, [](const TracePoint& p) { return p.turn != Turn::None; },
      [](TracePoint& p) { p.turn = Turn::None; });
  return points;
}

TraceCurve ParabolaCurve(const Parabola& f, std::string_view name) {
  return {CurveFunction([f](double x) { return std::optional<double>(f.At(x)); }), name, true};
}

TracedCurve TracedCurveOf(const GraphView& view, const TraceCurve& curve) {
  return {TracePointsOf(view, curve.y), curve.name, curve.vertex};
}
