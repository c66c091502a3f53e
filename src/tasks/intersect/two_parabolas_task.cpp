#include "display/checked_math.h"
#include "display/line_pieces.h"
#include "display/number_text.h"
#include "graph/coordinate_system.h"
#include "graph/graph_commands.h"
#include "graph/graph_screen.h"
#include "graph/graph_view.h"
#include "graph/parabola.h"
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

namespace {

struct TwoParabolasTexts {
  std::string a1, b1, c1, a2, b2, c2;
};

struct ParabolaPair {
  Parabola first;
  Parabola second;
};

// Asks again while a1 = 0 or a2 = 0.
ParabolaPair AskForTwoParabolas(Session& session) {
  auto& form = session.program.forms.Of<TwoParabolasTexts>();
  TwoParabolasTexts& in = form.texts;
  const std::array<TaskDialogItem, 10> items = {{
      {5, 9, "Schreibweise der allg.Form (1.Fkt.): y = ƒ(x) = a1x² + b1x + c1"_cp},
      {7, 9, "Gib nun bitte a1,b1 und c1 ein [ a1 <> 0 ] !"_cp},
      {6, 2, "a1 = "_cp, 6, 8, &in.a1},
      {6, 20, "b1 = "_cp, 6, 26, &in.b1},
      {6, 38, "c1 = "_cp, 6, 44, &in.c1},
      {11, 9, "Schreibweise der allg.Form (2.Fkt.): y = ƒ(x) = a2x² + b2x + c2"_cp},
      {13, 9, "Gib nun bitte a2,b2 und c2 ein [a2 <> 0 ] !"_cp},
      {12, 2, "a2 = "_cp, 12, 8, &in.a2},
      {12, 20, "b2 = "_cp, 12, 26, &in.b2},
      {12, 38, "c2 = "_cp, 12, 44, &in.c2},
  }};
  return AskUntilValid(
      session.machine,
      [&] {
        RunTaskDialog(form.dialogRow, session.program.dialogColumn,
                      {3, 15, "Unterprogramm >Schnittpunkt 2<"_cp, items});
      },
      [&] {
        return ParabolaPair{
            {ReadNumber(form.texts.a1), ReadNumber(form.texts.b1), ReadNumber(form.texts.c1)},
            {ReadNumber(form.texts.a2), ReadNumber(form.texts.b2), ReadNumber(form.texts.c2)}};
      },
      [](const ParabolaPair& pair) { return pair.first.a != 0 && pair.second.a != 0; });
}

// Equal factors of x²: the equation (b1 - b2)x = c2 - c1.
void ShowLinearCase(const Parabola& f, const Parabola& g) {
  PrintLineAt(
      25, 2,
      {"Durch Umstellen entsteht : "_cp, f.b, "x + "_cp, f.c, " = "_cp, g.b, "x + "_cp, g.c});
  const double l = f.b - g.b;
  const double r = g.c - f.c;
  if (l == 0 && r != 0) {
    PrintLineAt(26, 2, {"Die Funktionen haben keinen gemeinsamen Schnittpunkt !"_cp});
  } else if (l == 0) {
    PrintLineAt(26, 2, {"Die Funktionen sind identisch (unendlich viele Schnittpunkte) !"_cp});
  } else {
    const double x1 = Divide(r, l);
    PrintLineAt(
        26, 2,
        {"Nur ein Schnittpunkt S("_cp, RoundTo(x1, 3), ";"_cp, RoundTo(f.At(x1), 3), ") !"_cp});
  }
}

// Different factors of x²: 0 = da·x² + db·x + dc, solved with the discriminant.
void ShowQuadraticCase(const Parabola& f, const Parabola& g) {
  const double da = g.a - f.a;
  const double db = g.b - f.b;
  const double dc = g.c - f.c;
  PrintLineAt(25, 2, {"Durch Umstellen entsteht : 0 = "_cp, da, "x² + "_cp, db, "x + "_cp, dc});
  const double p = Divide(db, da);
  const double q = Divide(dc, da);
  PrintLineAt(26, 2,
              {"              und weiter : 0 = x² + "_cp, RoundTo(p, 3), "x + "_cp, RoundTo(q, 3)});
  const double d = Checked(p * p / 4 - q);
  // The first point's y from the first function, the second's from the second.
  ShowIntersectionPoints(
      p, d, {"Nur 1 Schnittpunkt : S("_cp, ") , S2("_cp}, [&f](double x) { return f.At(x); },
      [&g](double x) { return g.At(x); });
}

void ShowIntersections(const ParabolaPair& pair) {
  const Parabola& f = pair.first;
  const Parabola& g = pair.second;
  PrintLineAt(24, 2,
              {"Gleichsetzen : "_cp, f.a, "x² + "_cp, f.b, "x + "_cp, f.c, " = "_cp, g.a,
               "x² + "_cp, g.b, "x + "_cp, g.c});
  if (g.a - f.a == 0) {
    ShowLinearCase(f, g);
  } else {
    ShowQuadraticCase(f, g);
  }
}

void DrawBothParabolas(GraphView& view, const ParabolaPair& pair) {
  DrawGraphPanel(view, 320, 200, 2);
  for (const Parabola& f : {pair.first, pair.second}) {
    PlotParabola(view, f);
  }
}

} // namespace

Transfer TwoParabolasTask(Session& session) {
  SetScreen(kTextMode, kWhite, kLightRed);
  const ParabolaPair pair = AskForTwoParabolas(session);
  return RunIntersectionScreen(
      session, "Schnittpunkte zweier quadratischer Funktionen !"_cp, kLightRed,
      [pair] { ShowIntersections(pair); },
      [&session, pair] { DrawBothParabolas(session.graph.view, pair); }, TwoParabolasTask);
}
