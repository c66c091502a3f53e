// y = x² + px + q through the two points given, with x1 ≠ x2.
#include "display/checked_math.h"
#include "display/line_pieces.h"
#include "display/number_text.h"
#include "graph/coordinate_system.h"
#include "platform/codepage.h"
#include "program/quadratic_graph.h"
#include "program/task_frame.h"
#include "tasks/determine/determine_shared.h"
#include "tasks/determine/determine_tasks.h"
#include "tasks/determine/from_two_points.h"

#include <string>

// The task's own computation and rows, outside the screen part so that they
// are checked without a screen (from_two_points.h).
namespace from_two_points {

// y = x² + px + q at both points.
Result Compute(const Entries& in) {
  const Point& first = in.first;
  const Point& second = in.second;
  const double p =
      Divide((second.y - Power(second.x, 2)) - first.y + Power(first.x, 2), second.x - first.x);
  const double q = (first.y - Power(first.x, 2)) - first.x * p;
  return {in, {p, q}};
}

std::vector<ResultRow> Rows(const Result& r) {
  std::vector<ResultRow> rows;
  AddNormalAndVertexFormRows(rows, r.f);
  return rows;
}

} // namespace from_two_points

namespace {

using namespace from_two_points;

struct FromTwoPointsTexts {
  std::string x1, y1, x2, y2;
};

constexpr int kMarkRadius = 3;
constexpr Colour kMarkColour = kDarkGrey;

std::vector<TaskDialogItem> Items(FromTwoPointsTexts& in) {
  return {
      ScreenText(6, "In diesem Programmteil werden zuerst zwei Zahlenpaare vorgegeben."_cp),
      ScreenText(7, "Anschließend wird vom Programm diejenige quadratische Funktion"_cp),
      ScreenText(8, "bestimmt,die genau diese beiden Zahlenpaare besitzt."_cp),
      ScreenText(9, "Gib bitte x und y des ersten Zahlenpaares ein !"_cp),
      NumberFields(7, {{"x1 = "_cp, &in.x1}, {"y1 = "_cp, &in.y1}}),
      ScreenText(13, "Gib bitte x und y des zweiten Zahlenpaares [ x1 <> x2 ] ein !"_cp),
      NumberFields(11, {{"x2 = "_cp, &in.x2}, {"y2 = "_cp, &in.y2}}),
  };
}

Entries Read(const FromTwoPointsTexts& in) {
  return {{ReadNumber(in.x1), ReadNumber(in.y1)}, {ReadNumber(in.x2), ReadNumber(in.y2)}};
}

std::string Title(const Entries& in) {
  return JoinLine({"vorgegebene Zahlenpaare : ["_cp, in.first.x, ";"_cp, in.first.y, " ] und ["_cp,
                   in.second.x, ";"_cp, in.second.y, " ]"_cp});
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

const TaskDeclaration<FromTwoPointsTexts, Entries, Result> kTask = {
    .look = {kDarkGrey, kRed, kDarkGrey, kBrown, kDeterminationFrame},
    .dialogRow = 4,
    .dialogHeight = 14,
    .dialogTitle = "Unterprogramm >Zwei Zahlenpaare vorgeben<"_cp,
    .items = Items,
    .read = Read,
    // No parabola y = x² + px + q has two values at one x.
    .valid = [](const Entries& in) { return in.second.x != in.first.x; },
    .title = Title,
    .titleSheet = &ResultTexts::sheetStatement,
    .compute = Compute,
    .rows = Rows,
    .graph =
        [](Session& s, const Result& r, Entry self) {
          DrawDeterminedParabola(s, r.f);
          MarkPoint(s, r.points.first);
          MarkPoint(s, r.points.second);
          return GraphCommandLoop(s, self);
        },
    .tag = ResultTag::FromTwoPoints,
};

} // namespace

const Entry FromTwoPointsTask = TaskEntry<kTask>;
