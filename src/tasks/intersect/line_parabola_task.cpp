// Where the line y = mx + n meets the parabola y = ax² + bx + c, a ≠ 0.
#include "display/checked_math.h"
#include "display/number_text.h"
#include "graph/coordinate_system.h"
#include "graph/graph_commands.h"
#include "platform/codepage.h"
#include "program/task_frame.h"
#include "tasks/intersect/intersect_shared.h"
#include "tasks/intersect/intersect_tasks.h"
#include "tasks/intersect/line_parabola.h"

#include <string>

// The task's own computation and rows, outside the screen part so that they
// are checked without a screen (line_parabola.h).
namespace line_parabola {

// Setting the line equal to the parabola and dividing by a gives p = (b - m) / a and q = (c - n) /
// a. For y = 3x + 1 and y = 2x² - 5x + 7 that is p = -4, q = 3 and d = 1, so they meet at (3, 10)
// and (1, 4).
Result Compute(const Entries& in) {
  // The binding goes by position, so it relies on Parabola declaring its members in the order a,
  // b, c.
  const auto [a, b, c] = in.parabola;
  const double p = Divide(b - in.line.m, a);
  const double q = Divide(c - in.line.n, a);
  const double d = Checked(p * p / 4 - q);
  // The y values come from the line.
  const auto lineY = [&in](double x) { return in.line.At(x); };
  return {in, p, q, IntersectionPointsOf(p, d, lineY, lineY)};
}

// Shows the solution step by step: both sides as entered, everything moved to one side, then
// divided by a. The example above gives 0 = 2x² - 8x + 6 in row 25 and 0 = x² - 4x + 3 in row 26.
std::vector<ResultRow> Rows(const Result& r) {
  const double m = r.in.line.m;
  const double n = r.in.line.n;
  const auto [a, b, c] = r.in.parabola;
  return {
      OnScreen(24, 2,
               {"Gleichsetzen der Funktionen : "_cp, m, "x +"_cp, n, " = "_cp, a, "x² +"_cp, b,
                "x + "_cp, c}),
      OnScreen(25, 2,
               {"Durch Umstellen entsteht 0 = "_cp, a, "x² + "_cp, RoundTo(b - m, 3), "x + "_cp,
                RoundTo(c - n, 3)}),
      OnScreen(
          26, 2,
          {"und weiter ...           0 = x² + "_cp, RoundTo(r.p, 3), "x + "_cp, RoundTo(r.q, 3)}),
      IntersectionPointsRow(r.points, {"Nur ein Schnittpunkt : S("_cp, ") und S2("_cp}),
  };
}

} // namespace line_parabola

namespace {

using namespace line_parabola;

// One string for each number field, converted in Read.
struct LineParabolaTexts {
  std::string m, n, a, b, c;
};

// The items keep pointers to the strings of in, so it must stay alive while the dialog uses them.
std::vector<TaskDialogItem> Items(LineParabolaTexts& in) {
  return {
      ScreenText(5, "Schreibweise der linearen Funktion : y = ƒ(x) = mx + n"_cp),
      ScreenText(7, "Gib nun bitte m und n ein !"_cp),
      NumberFields(6, {{"m = "_cp, &in.m}, {"n = "_cp, &in.n}}),
      ScreenText(11, "Schreibweise der allg.quadr.Funktion : y = ƒ(x) = ax² + bx + c"_cp),
      ScreenText(13, "Gib nun bitte a,b und c [a <> 0] ein !"_cp),
      NumberFields(12, {{"a = "_cp, &in.a}, {"b = "_cp, &in.b}, {"c = "_cp, &in.c}}),
  };
}

// The inner braces fill Line and Parabola by position, so the order must match their members.
Entries Read(const LineParabolaTexts& in) {
  return {{ReadNumber(in.m), ReadNumber(in.n)},
          {ReadNumber(in.a), ReadNumber(in.b), ReadNumber(in.c)}};
}

// Both graphs in red into a fresh panel; the parabola is the current function.
Transfer Graph(Session& s, const Result& r, Entry self) {
  // Set before the graph is shown, because the drawing lambda takes the parabola from s.graph.cur
  // each time it runs. The line is copied into the lambda instead, so a redraw does not depend on
  // r for it.
  s.graph.cur = r.in.parabola;
  return ShowIntersectionGraph(
      s,
      [&s, line = r.in.line] {
        // The panel comes first, as drawing it again would wipe the curves.
        DrawGraphPanel(s.machine.Graphics(), s.graph.view, 320, 200, 2);
        const Parabola f = s.graph.cur;
        PlotCurve(s.machine.Graphics(), s.graph.view, kRed,
                  [line](double x) { return line.At(x); });
        PlotCurve(s.machine.Graphics(), s.graph.view, kRed, [f](double x) { return f.At(x); });
      },
      self,
      {LineDescribed(r.in.line.m, r.in.line.n, std::nullopt), ParabolaDescribed(r.in.parabola)},
      CrossingsOf(r.points));
}

// The valid check keeps a = 0 away from the divisions in Compute. No titleSheet or tag is set, and
// the rows are for the screen only.
const TaskDeclaration<LineParabolaTexts, Entries, Result> kTask = {
    .look = IntersectionLook(kLightCyan),
    .dialogRow = 3,
    .dialogHeight = 15,
    .dialogTitle = "Unterprogramm >Schnittpunkt 1<"_cp,
    .items = Items,
    .read = Read,
    .valid = [](const Entries& in) { return in.parabola.a != 0; },
    .title =
        [](const Entries&) {
          // The title is the same for all entries, as row 24 already shows both functions.
          return std::string("Schnittpunkte von linearer und quadratischer Funktion !"_cp);
        },
    .compute = Compute,
    .rows = Rows,
    .graph = Graph,
};

} // namespace

// The extern declaration in intersect_tasks.h makes this const visible to other files.
const Entry LineParabolaTask = TaskEntry<kTask>;
