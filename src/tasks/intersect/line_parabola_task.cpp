#include "display/checked_math.h"
#include "display/line_pieces.h"
#include "display/number_text.h"
#include "graph/coordinate_system.h"
#include "graph/graph_commands.h"
#include "graph/graph_screen.h"
#include "graph/graph_view.h"
#include "platform/codepage.h"
#include "platform/machine.h"
#include "screen/colours.h"
#include "screen/screen_routines.h"
#include "screen/task_dialog.h"
#include "screen/task_form.h"
#include "tasks/intersect/intersection_points.h"
#include "tasks/intersect/intersection_screen.h"
#include "tasks/intersect/intersection_tasks.h"

#include <array>
#include <string>
#include <utility>

namespace {

struct LineParabolaTexts {
  std::string m, n, a, b, c;
};

struct Line {
  double m = 0;
  double n = 0;
};

// Reads the line and, into the current function, the parabola; asks again while a = 0.
Line AskForLineAndParabola(Session& session) {
  auto& form = session.program.forms.Of<LineParabolaTexts>();
  LineParabolaTexts& in = form.texts;
  const std::array<TaskDialogItem, 9> items = {{
      {5, 9, "Schreibweise der linearen Funktion : y = ƒ(x) = mx + n"_cp},
      {7, 9, "Gib nun bitte m und n ein !"_cp},
      {6, 2, "m = "_cp, 6, 8, &in.m},
      {6, 20, "n = "_cp, 6, 26, &in.n},
      {11, 9, "Schreibweise der allg.quadr.Funktion : y = ƒ(x) = ax² + bx + c"_cp},
      {13, 9, "Gib nun bitte a,b und c [a <> 0] ein !"_cp},
      {12, 2, "a = "_cp, 12, 8, &in.a},
      {12, 20, "b = "_cp, 12, 26, &in.b},
      {12, 38, "c = "_cp, 12, 44, &in.c},
  }};
  const auto [line, parabola] = AskUntilValid(
      session.machine,
      [&] {
        RunTaskDialog(form.dialogRow, session.program.dialogColumn,
                      {3, 15, "Unterprogramm >Schnittpunkt 1<"_cp, items});
      },
      [&] {
        return std::pair{
            Line{ReadNumber(form.texts.m), ReadNumber(form.texts.n)},
            Parabola{ReadNumber(form.texts.a), ReadNumber(form.texts.b), ReadNumber(form.texts.c)}};
      },
      [](const auto& entered) { return entered.second.a != 0; });
  session.graph.cur = parabola;
  return line;
}

void ShowIntersection(const Parabola& parabola, const Line& line) {
  const double m = line.m;
  const double n = line.n;
  const auto [a, b, c] = parabola;
  PrintLineAt(24, 2,
              {"Gleichsetzen der Funktionen : "_cp, m, "x +"_cp, n, " = "_cp, a, "x² +"_cp, b,
               "x + "_cp, c});
  PrintLineAt(25, 2,
              {"Durch Umstellen entsteht 0 = "_cp, a, "x² + "_cp, RoundTo(b - m, 3), "x + "_cp,
               RoundTo(c - n, 3)});
  const double p = Divide(b - m, a);
  const double q = Divide(c - n, a);
  const double d = Checked(p * p / 4 - q);
  PrintLineAt(26, 2,
              {"und weiter ...           0 = x² + "_cp, RoundTo(p, 3), "x + "_cp, RoundTo(q, 3)});
  // The y values come from the line.
  const auto lineY = [m, n](double x) { return x * m + n; };
  ShowIntersectionPoints(p, d, {"Nur ein Schnittpunkt : S("_cp, ") und S2("_cp}, lineY, lineY);
}

// Both graphs in red into a fresh panel.
void DrawLineAndParabola(GraphState& g, const Line& line) {
  DrawGraphPanel(g.view, 320, 200, 2);
  const double m = line.m;
  const double n = line.n;
  const Parabola f = g.cur;
  PlotCurve(g.view, kRed, [m, n](double x) { return x * m + n; });
  PlotCurve(g.view, kRed, [f](double x) { return f.At(x); });
}

} // namespace

Transfer LineParabolaTask(Session& session) {
  SetScreen(kTextMode, kWhite, kLightCyan);
  const Line line = AskForLineAndParabola(session);
  return RunIntersectionScreen(
      session, "Schnittpunkte von linearer und quadratischer Funktion !"_cp, kLightCyan,
      [&session, line] { ShowIntersection(session.graph.cur, line); },
      [&session, line] { DrawLineAndParabola(session.graph, line); }, LineParabolaTask);
}
