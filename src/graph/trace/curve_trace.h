// A curve as the trace hears it: its point at every pixel column the plot
// reaches, mapped as the plot maps it, and where it crosses the x axis,
// turns, or enters or leaves the view.
#pragma once

#include "graph/curve_pixels.h"
#include "graph/graph_view.h"

#include <optional>
#include <string_view>
#include <vector>

// A curve of a graph screen as the screen hands it to the trace.
struct TraceCurve {
  CurveValues y;
  std::string_view name; // beside other curves: "Gerade", "Parabel", ...
  bool vertex = false;   // its turning point is the vertex of a parabola
};

// A parabola of a quadratic or intersection screen.
TraceCurve ParabolaCurve(const Parabola& f, std::string_view name);

enum class Turn { None, High, Low };

struct TracePoint {
  double x;                // the column's x in units
  std::optional<double> y; // nothing where the curve has no value, or none a number holds
  bool inView = false;     // within the plot's clip limits
  bool zero = false;       // crosses or touches the x axis in this column
  Turn turn = Turn::None;  // its vertex or another turning point
  bool edge = false;       // enters or leaves the view beside this column
};

// The columns the trace walks, as offsets from the origin's column: those of
// the plot's x range, -INT(190/scale) to INT(190/scale), inside its clip limits.
struct TraceRange {
  int first;
  int last;
  int Count() const { return last - first + 1; }
};
TraceRange TraceRangeOf(int scale);

// f at x, where that is a number.
std::optional<double> CurveValueAt(const CurveValues& f, double x);

// One point a column of the range, left to right. Where the marks of a kind
// come closer than the ear can tell apart (a wave far below a pixel), they
// are left out.
std::vector<TracePoint> TracePointsOf(const GraphView& view, const CurveValues& f);

struct TracedCurve {
  std::vector<TracePoint> points;
  std::string_view name;
  bool vertex;
};
TracedCurve TracedCurveOf(const GraphView& view, const TraceCurve& curve);
