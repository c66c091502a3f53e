#include "display/checked_math.h"
#include "display/line_pieces.h"
#include "display/number_text.h"
#include "graph/coordinate_system.h"
#include "graph/graph_commands.h"
#include "platform/codepage.h"
#include "platform/machine.h"
#include "screen/colours.h"
#include "screen/program_state.h"
#include "screen/screen_routines.h"
#include "screen/task_dialog.h"
#include "screen/task_form.h"
#include "tasks/determine/determination_task.h"
#include "tasks/determine/determine_tasks.h"
#include "tasks/determine/normal_and_vertex_form.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

namespace {

struct FromTwoPointsTexts {
  std::string x1, y1, x2, y2;
};

void FromTwoPointsInput(Session& session) {
  auto& form = session.program.forms.Of<FromTwoPointsTexts>();
  FromTwoPointsTexts& in = form.texts;
  const std::array<TaskDialogItem, 9> items = {{
      {6, 9, "In diesem Programmteil werden zuerst zwei Zahlenpaare vorgegeben."_cp},
      {7, 9, "Anschließend wird vom Programm diejenige quadratische Funktion"_cp},
      {8, 9, "bestimmt,die genau diese beiden Zahlenpaare besitzt."_cp},
      {9, 9, "Gib bitte x und y des ersten Zahlenpaares ein !"_cp},
      {7, 2, "x1 = "_cp, 7, 8, &in.x1},
      {7, 20, "y1 = "_cp, 7, 26, &in.y1},
      {13, 9, "Gib bitte x und y des zweiten Zahlenpaares [ x1 <> x2 ] ein !"_cp},
      {11, 2, "x2 = "_cp, 11, 8, &in.x2},
      {11, 20, "y2 = "_cp, 11, 26, &in.y2},
  }};
  RunTaskDialog(form.dialogRow, session.program.dialogColumn,
                {4, 14, "Unterprogramm >Zwei Zahlenpaare vorgeben<"_cp, items});
}

constexpr int kMarkRadius = 3;
constexpr Colour kMarkColour = kDarkGrey;

struct Point {
  double x;
  double y;
};

Point ReadPoint(const std::string& x, const std::string& y) {
  return {ReadNumber(x), ReadNumber(y)};
}

// Only inside the plot's clip limits; a redraw of the panel wipes the marks.
void MarkPoint(Session& session, const Point& point) {
  const GraphView& view = session.graph.view;
  if (!InsidePlotLimits(view.scale, point.x, point.y)) {
    return;
  }
  const Pixel centre = PixelOf(view, point.x, point.y);
  session.machine.Graphics().Circle(centre.x, centre.y, kMarkRadius, kMarkColour);
}

} // namespace

Transfer FromTwoPointsTask(Session& session) {
  auto& form = session.program.forms.Of<FromTwoPointsTexts>();
  ProgramState& s = session.program;
  SetScreen(kTextMode, kDarkGrey, kBrown);
  // No parabola y = x² + px + q has two values at one x.
  const auto [first, second] = AskUntilValid(
      session.machine, [&session] { FromTwoPointsInput(session); },
      [&] {
        return std::pair{ReadPoint(form.texts.x1, form.texts.y1),
                         ReadPoint(form.texts.x2, form.texts.y2)};
      },
      [](const auto& points) { return points.second.x != points.first.x; });
  SetScreen(kGraphicsMode, kRed, kBrown);
  s.results.sheetStatement = JoinLine({"vorgegebene Zahlenpaare : ["_cp, first.x, ";"_cp, first.y,
                                       " ] und ["_cp, second.x, ";"_cp, second.y, " ]"_cp});
  ShowTitle(s.results.sheetStatement);
  session.machine.SetColours(kDarkGrey, kBrown);
  // y = x² + px + q at both points.
  const double p =
      Divide((second.y - Power(second.x, 2)) - first.y + Power(first.x, 2), second.x - first.x);
  const double q = (first.y - Power(first.x, 2)) - first.x * p;
  ShowNormalAndVertexForm(s.results, p, q);
  DrawDeterminedParabola(session.graph, p, q);
  MarkPoint(session, first);
  MarkPoint(session, second);
  s.resultTag = "UP7";
  return GraphCommandLoop(session, FromTwoPointsTask);
}
