// What the seven Extras tasks share besides the task frame: their screens'
// look, the plot and the command keys after it.
#pragma once

#include "graph/coordinate_system.h"
#include "graph/curve_pixels.h"
#include "graph/graph_description.h"
#include "program/session.h"
#include "program/task_frame.h"
#include "program/transfer.h"
#include "screen/colours.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The green screens of every Extras task: the headline's colour and that of
// the result rows in their frame below the graph.
constexpr TaskLook ExtrasLook(Colour headline, Colour results) {
  return {kWhite, headline, results, kGreen, {12, 364, 616, 88}};
}
// Where every Extras dialog first opens.
inline constexpr int kExtrasDialogRow = 3;

// The step of the power, exponential and tangent plots: the single-precision 0.005.
inline constexpr double kFineCurveStep = static_cast<double>(0.005f);

// What the graph part plots: y at x, nothing where the task leaves x out (or
// the sinusoid, plotted faster);
// bound, where known, is a value |y| never exceeds; period, where given, a
// length of x in which y takes every value up to the bound, so that at a
// scale where it is far below a pixel the curve is drawn as the band it fills.
struct ExtrasCurve {
  CurveValues y;
  double plotStep = kCurveStep;
  std::optional<double> bound = std::nullopt;
  std::optional<double> period = std::nullopt;
};

// The task's curve in dark grey into the panel at 320/200.
void PlotExtrasFunction(platform::GraphicsScreen& screen, const GraphView& view,
                        const ExtrasCurve& curve);

// The graph part: the panel, the curve with "Bitte warten !!!" while it is
// plotted and ">m<...zum Menü !" after it; then the graph loop with the
// view's commands, waiting for a key without a prompt. The curve's
// pixels at each scale are worked out once, so a redraw at a scale seen
// before evaluates nothing.
// The description of the picture names the curve and says what the task
// found of it; where the curve runs in the view it works out itself.
struct ExtrasFacts {
  std::string name; // "Die Gerade", "Die Sinuskurve"
  std::vector<std::string> shape = {};
  std::vector<DescribedPoint> points = {};
};
Transfer ExtrasGraphPart(Session& session, const ExtrasCurve& curve, Entry restart,
                         ExtrasFacts facts);
