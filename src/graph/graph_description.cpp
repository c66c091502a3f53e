/*
 * Turns a view and its curves into German sentences. DescribeGraph is the centre: it takes curves
 * prepared by ParabolaDescribed or LineDescribed, whose shape sentences and points come from the
 * coefficients, and adds what depends on the view by sampling each curve once per pixel column.
 * CourseOf finds where the curve crosses the plot's edges, and BehaviourOf where it rises and
 * falls. Nothing here changes the view or draws.
 */
#include "graph/graph_description.h"

#include "display/number_text.h"
#include "graph/coordinate_system.h"
#include "platform/codepage.h"

#include <cmath>
#include <optional>
#include <variant>

namespace {

constexpr int kDigits = 3;

struct Limits {
  double x, y; // the plot's edges, in units from the origin
};

// The scale is in pixels per unit, so dividing gives units: twice the scale shows half the range.
// The scale must not be 0.
Limits LimitsOf(const GraphView& view) {
  return {kPlotLimitX / view.scale, kPlotLimitY / view.scale};
}

// A sinusoid is evaluated exactly here, not by its fast approximation. The result can be empty or
// not finite, so callers test for both before using it.
std::optional<double> ValueAt(const CurveValues& y, double x) {
  if (const auto* sinusoid = std::get_if<Sinusoid>(&y)) {
    return sinusoid->At(x);
  }
  return std::get<CurveFunction>(y)(x);
}

// Where in the picture a point lies, seen from the origin in its middle.
std::string PlaceOf(const DescribedPoint& p, const GraphView& view) {
  if (!InsidePlotLimits(view.scale, p.x, p.y)) {
    return std::string(", außerhalb des Bildes"_cp);
  }
  // At scale 20 this is 0.025 units, so a point at (0.02;3) is reported as on the y-axis, above
  // the origin.
  const double near = 0.5 / view.scale; // within half a pixel: on the axis
  const bool onX = std::fabs(p.y) < near;
  const bool onY = std::fabs(p.x) < near;
  if (onX && onY) {
    return ", im Bild im Ursprung";
  }
  const std::string side = p.x < 0 ? "links" : "rechts";
  const std::string height = p.y < 0 ? "unten" : "oben";
  if (onX) {
    return ", im Bild auf der x-Achse " + side;
  }
  if (onY) {
    return ", im Bild auf der y-Achse " + height;
  }
  return ", im Bild " + side + " " + height;
}

// Where the curve runs: whether it is in the picture at all, and where it leaves it.
std::string CourseOf(const DescribedCurve& curve, const GraphView& view) {
  const Limits limits = LimitsOf(view);
  const double step = 1.0 / view.scale; // a pixel column
  bool any = false;
  bool top = false;
  bool bottom = false;
  bool left = false;
  bool right = false;
  // Empty only until the first column has been sampled, which sets "no column yet" apart from "the
  // last one was outside".
  std::optional<bool> wasInside;
  for (double x = -limits.x; x <= limits.x; x += step) {
    const std::optional<double> y = ValueAt(curve.y, x);
    const bool inside = y && std::isfinite(*y) && std::fabs(*y) < limits.y;
    if (inside) {
      any = true;
      // True only if the very first column is inside: wasInside is tested for being empty, not for
      // its value.
      left = left || !wasInside;
      // Overwritten at every inside column, so it ends up true only if the last column sampled is
      // inside. The sum is the same one the loop computes for its next x, so both agree on which
      // column is last.
      right = x + step > limits.x;
    }
    // Entering counts like leaving, as the curve runs on beyond the edge either way; the sign of
    // the newer value picks the edge. For y = x² at scale 20 the limit is 7, and both crossings,
    // near x = -2.65 and 2.65, give "oben". A column without a finite value marks no edge itself
    // but counts as outside for the next one.
    if (wasInside && *wasInside != inside && y && std::isfinite(*y)) {
      (*y > 0 ? top : bottom) = true;
    }
    wasInside = inside;
  }
  if (!any) {
    return curve.name + std::string(" liegt ganz außerhalb des Bildes."_cp);
  }
  std::vector<std::string> ways;
  if (top) {
    ways.push_back("oben");
  }
  if (bottom) {
    ways.push_back("unten");
  }
  if (left) {
    ways.push_back("am linken Rand");
  }
  if (right) {
    ways.push_back("am rechten Rand");
  }
  if (ways.empty()) {
    return curve.name + " liegt ganz im Bild.";
  }
  std::string sentence = curve.name + std::string(" verlässt das Bild "_cp);
  for (std::size_t i = 0; i < ways.size(); ++i) {
    // Three entries read "oben, unten und am linken Rand": a comma between them, "und" before the
    // last.
    sentence += (i == 0 ? "" : i + 1 == ways.size() ? " und " : ", ") + ways[i];
  }
  return sentence + ".";
}

// Which way the curve runs where it is in the picture, from left to right.
std::string BehaviourOf(const GraphView& view, const CurveValues& f) {
  const Limits limits = LimitsOf(view);
  const double step = 1.0 / view.scale;
  const double flat = 0.5 / view.scale; // less than a pixel row: no change
  std::vector<int> ways;                // +1 rising, -1 falling, in turn
  bool seen = false;                    // a value of the curve since it last left the picture
  double last = 0;
  for (double x = -limits.x; x <= limits.x; x += step) {
    const std::optional<double> y = ValueAt(f, x);
    if (!y || !std::isfinite(*y) || std::fabs(*y) >= limits.y) {
      // The next value inside then only sets a new starting height. The directions found so far
      // stay in ways, so a curve that rises on both sides of a pole gets one entry, not two.
      seen = false; // a pole or the picture's edge between: no course across it
      continue;
    }
    const bool moved = seen && std::fabs(*y - last) >= flat;
    // An entry is added only when the direction differs from the last one, so neighbouring entries
    // always alternate.
    if (moved && (ways.empty() || ways.back() != (*y > last ? 1 : -1))) {
      ways.push_back(*y > last ? 1 : -1);
    }
    // The reference height moves only after a change of at least half a pixel, so slow slopes add
    // up instead of being lost. A line of slope 0.1 at scale 20 gains 0.005 per column and counts
    // as rising after about five columns.
    if (!seen || moved) {
      last = *y;
      seen = true;
    }
  }
  if (ways.empty()) {
    return std::string("Im Bild verläuft sie waagerecht."_cp);
  }
  constexpr std::size_t kNamedTurns = 3;
  if (ways.size() > kNamedTurns) {
    // Between alternating runs lies one turn each, hence one less than the runs: four runs give 3.
    return std::string("Im Bild steigt und fällt sie abwechselnd, mit "_cp) +
           std::to_string(ways.size() - 1) + " Hoch- und Tiefpunkten.";
  }
  std::string sentence = "Im Bild";
  for (std::size_t i = 0; i < ways.size(); ++i) {
    sentence += std::string(i == 0 ? "" : ", dann") +
                std::string(ways[i] > 0 ? " steigt sie" : " fällt sie"_cp);
  }
  return sentence + ".";
}

void AddPoints(std::vector<std::string>& sentences, const std::vector<DescribedPoint>& points,
               std::string_view none, const GraphView& view) {
  for (const DescribedPoint& p : points) {
    sentences.push_back(p.label + PlaceOf(p, view) + ".");
  }
  // An empty text for none means that having no points is passed over in silence, as for a curve's
  // own points.
  if (points.empty() && !none.empty()) {
    sentences.emplace_back(none);
  }
}

} // namespace

std::string DescribedNumber(double x) {
  if (!std::isfinite(x)) {
    return "?";
  }
  std::string text = NumberText(RoundToNonZero(x, kDigits));
  // The number may come with a leading blank, which would double the space inside a sentence.
  return text.starts_with(' ') ? text.substr(1) : text;
}

std::string ViewSentence(const GraphView& view) {
  const Limits limits = LimitsOf(view);
  return "1 Einheit = " + std::to_string(view.scale) + " Pixel, sichtbar x von " +
         DescribedNumber(-limits.x) + " bis " + DescribedNumber(limits.x) + " und y von " +
         DescribedNumber(-limits.y) + " bis " + DescribedNumber(limits.y) + ".";
}

std::string GridSentence(const GraphView& view) {
  return view.gridFlag ? "Raster an." : "Raster aus.";
}

std::vector<std::string> DescribeGraph(const GraphView& view,
                                       const std::vector<DescribedCurve>& curves,
                                       const std::vector<DescribedPoint>& crossings,
                                       std::string_view noCrossings) {
  std::vector<std::string> sentences = {ViewSentence(view), GridSentence(view)};
  for (const DescribedCurve& curve : curves) {
    // Shape sentences come before the points, so anything put into shape is heard ahead of the
    // vertex and zeros.
    sentences.insert(sentences.end(), curve.shape.begin(), curve.shape.end());
    AddPoints(sentences, curve.points, {}, view);
    sentences.push_back(CourseOf(curve, view));
    // A curve that is nowhere in the picture has no course to tell. This recognises CourseOf's
    // sentence by its ending, so the two texts must be changed together.
    if (!sentences.back().ends_with(" außerhalb des Bildes."_cp)) {
      sentences.push_back(BehaviourOf(view, curve.y));
    }
  }
  AddPoints(sentences, crossings, noCrossings, view);
  return sentences;
}

std::string PointText(std::string_view name, double x, double y) {
  return std::string(name) + "(" + DescribedNumber(x) + ";" + DescribedNumber(y) + ")";
}

DescribedCurve LineDescribed(double m, double n, std::optional<double> zero) {
  // The function holds its own copies of m and n, since the returned curve is evaluated after this
  // call has ended.
  DescribedCurve line{"Die Gerade", {}, [m, n](double x) { return x * m + n; }, {}};
  line.shape.emplace_back(m > 0   ? "Die Gerade steigt."
                          : m < 0 ? "Die Gerade fällt."_cp
                                  : "Die Gerade verläuft parallel zur x-Achse."_cp);
  if (zero) {
    line.points.push_back({"Nullstelle x = " + DescribedNumber(*zero), *zero, 0});
  }
  line.points.push_back({"Schnittpunkt mit der y-Achse bei y = " + DescribedNumber(n), 0, n});
  return line;
}

std::string ParabolaText(const Parabola& f) {
  return "y = " + DescribedNumber(f.a) + std::string("x² + "_cp) + DescribedNumber(f.b) + "x + " +
         DescribedNumber(f.c);
}

DescribedCurve ParabolaDescribed(const Parabola& f, std::string name) {
  DescribedCurve curve{std::move(name), {}, [f](double x) { return f.At(x); }, {}};
  // Without a quadratic term there is no vertex, and the formulas below would divide by zero. The
  // curve goes back with its name and function only, so its course can still be described.
  if (f.a == 0) {
    return curve;
  }
  const double width = std::fabs(f.a);
  const std::string_view opens =
      f.a > 0 ? " ist nach oben geöffnet"_cp : " ist nach unten geöffnet"_cp;
  const std::string_view wide = width > 1   ? " und schmaler als die Normalparabel."
                                : width < 1 ? " und breiter als die Normalparabel."
                                            : " und so breit wie die Normalparabel.";
  curve.shape.push_back(curve.name + std::string(opens) + std::string(wide));
  // For y = 2x² - 3x + 1 the vertex is at x = 3/4 with y = -0.125; d is 9 - 8 = 1, and the zeros
  // are (3 + 1)/4 = 1 and (3 - 1)/4 = 0.5.
  const double xs = -f.b / (2 * f.a);
  const double ys = f.At(xs);
  curve.points.push_back({"Scheitelpunkt " + PointText("S", xs, ys), xs, ys});
  const double d = f.b * f.b - 4 * f.a * f.c;
  if (d > 0) {
    const double root = std::sqrt(d);
    // The order follows the sign of a: the larger zero comes first when the parabola opens
    // upwards, the smaller one when it opens downwards.
    for (const double x : {(-f.b + root) / (2 * f.a), (-f.b - root) / (2 * f.a)}) {
      curve.points.push_back({"Nullstelle x = " + DescribedNumber(x), x, 0});
    }
  } else if (d == 0) {
    // Both zeros fall together at the vertex, so xs is used again and a single zero is listed
    // besides the vertex point.
    curve.points.push_back(
        {"Nullstelle x = " + DescribedNumber(xs) + ", der Scheitelpunkt", xs, 0});
  } else {
    curve.shape.emplace_back("Keine Nullstellen: sie trifft die x-Achse nicht.");
  }
  return curve;
}
