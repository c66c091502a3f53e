// Where two parabolas y = a1x² + b1x + c1 and y = a2x² + b2x + c2 meet, a1, a2 ≠ 0.
#include "display/checked_math.h"
#include "display/number_text.h"
#include "graph/coordinate_system.h"
#include "graph/graph_commands.h"
#include "platform/codepage.h"
#include "program/task_frame.h"
#include "tasks/intersect/intersect_shared.h"
#include "tasks/intersect/intersect_tasks.h"
#include "tasks/intersect/two_parabolas.h"

#include <string>

// The task's own computation and rows, outside the screen part so that they
// are checked without a screen (two_parabolas.h).
namespace two_parabolas {

namespace {

// Tells apart the three outcomes of l·x = r for equal factors of x². For y = x² + 2x + 1 and y =
// x² + 4, l = 2 and r = 3, so x1 = 1.5 and the point shown has y = 6.25.
ResultRow LinearCaseRow(const Result& r) {
  if (r.l == 0 && r.r != 0) {
    return OnScreen(26, 2, {"Die Funktionen haben keinen gemeinsamen Schnittpunkt !"_cp});
  }
  // Here r is 0 too, because the test above has already taken the other values; in the opposite
  // order, parabolas shifted only up or down would be called identical.
  if (r.l == 0) {
    return OnScreen(26, 2, {"Die Funktionen sind identisch (unendlich viele Schnittpunkte) !"_cp});
  }
  return OnScreen(26, 2,
                  {"Nur ein Schnittpunkt S("_cp, RoundTo(r.x1, 3), ";"_cp,
                   RoundTo(r.in.first.At(r.x1), 3), ") !"_cp});
}

} // namespace

std::vector<DescribedPoint> Crossings(const Result& r) {
  if (!r.linear) {
    return CrossingsOf(r.points);
  }
  if (r.l == 0) {
    return {}; // none, or the same parabola twice
  }
  // Passes x1 and y on unrounded, while LinearCaseRow rounds both to three places for its row.
  const double y = r.in.first.At(r.x1);
  return {{"Ein Schnittpunkt " + PointText("S", r.x1, y), r.x1, y}};
}

Result Compute(const Entries& in) {
  const Parabola& f = in.first;
  const Parabola& g = in.second;
  // Filled in the order of Result's fields. With equal factors of x², b1x + c1 = b2x + c2 becomes
  // (b1 - b2)x = c2 - c1, which gives l and r.
  Result result{in, g.a - f.a == 0, f.b - g.b, g.c - f.c, 0, 0, 0, {}};
  if (result.linear) {
    // With l = 0, x1 keeps its 0 and is no solution, so readers of the result must look at l
    // first.
    if (result.l != 0) {
      result.x1 = Divide(result.r, result.l);
    }
    return result;
  }
  // The divisor is not 0 here, as the linear case has returned. For y = x² and y = 2x² - 2x - 3, p
  // = -2, q = -3 and d = 1 + 3 = 4, so the curves meet at x = 3 and x = -1.
  result.p = Divide(g.b - f.b, g.a - f.a);
  result.q = Divide(g.c - f.c, g.a - f.a);
  // p * p can overflow even when p itself is finite; Checked turns that into an error before the
  // points are worked out.
  const double d = Checked(result.p * result.p / 4 - result.q);
  // The first point's y from the first function, the second's from the second.
  result.points = IntersectionPointsOf(
      result.p, d, [&f](double x) { return f.At(x); }, [&g](double x) { return g.At(x); });
  return result;
}

std::vector<ResultRow> Rows(const Result& r) {
  const Parabola& f = r.in.first;
  const Parabola& g = r.in.second;
  std::vector<ResultRow> rows = {
      OnScreen(24, 2,
               {"Gleichsetzen : "_cp, f.a, "x² + "_cp, f.b, "x + "_cp, f.c, " = "_cp, g.a,
                "x² + "_cp, g.b, "x + "_cp, g.c}),
  };
  if (r.linear) {
    rows.push_back(OnScreen(
        25, 2,
        {"Durch Umstellen entsteht : "_cp, f.b, "x + "_cp, f.c, " = "_cp, g.b, "x + "_cp, g.c}));
    rows.push_back(LinearCaseRow(r));
    return rows;
  }
  rows.push_back(OnScreen(25, 2,
                          {"Durch Umstellen entsteht : 0 = "_cp, g.a - f.a, "x² + "_cp, g.b - f.b,
                           "x + "_cp, g.c - f.c}));
  // Rounded for the row only; the points come from the full p and q.
  rows.push_back(OnScreen(
      26, 2,
      {"              und weiter : 0 = x² + "_cp, RoundTo(r.p, 3), "x + "_cp, RoundTo(r.q, 3)}));
  rows.push_back(IntersectionPointsRow(r.points, {"Nur 1 Schnittpunkt : S("_cp, ") , S2("_cp}));
  return rows;
}

} // namespace two_parabolas

namespace {

using namespace two_parabolas;

struct TwoParabolasTexts {
  std::string a1, b1, c1, a2, b2, c2;
};

// The number fields keep pointers into in, so the texts must outlive the returned items.
std::vector<TaskDialogItem> Items(TwoParabolasTexts& in) {
  return {
      ScreenText(5, "Schreibweise der allg.Form (1.Fkt.): y = ƒ(x) = a1x² + b1x + c1"_cp),
      ScreenText(7, "Gib nun bitte a1,b1 und c1 ein [ a1 <> 0 ] !"_cp),
      NumberFields(6, {{"a1 = "_cp, &in.a1}, {"b1 = "_cp, &in.b1}, {"c1 = "_cp, &in.c1}}),
      ScreenText(11, "Schreibweise der allg.Form (2.Fkt.): y = ƒ(x) = a2x² + b2x + c2"_cp),
      ScreenText(13, "Gib nun bitte a2,b2 und c2 ein [a2 <> 0 ] !"_cp),
      NumberFields(12, {{"a2 = "_cp, &in.a2}, {"b2 = "_cp, &in.b2}, {"c2 = "_cp, &in.c2}}),
  };
}

Entries Read(const TwoParabolasTexts& in) {
  return {{ReadNumber(in.a1), ReadNumber(in.b1), ReadNumber(in.c1)},
          {ReadNumber(in.a2), ReadNumber(in.b2), ReadNumber(in.c2)}};
}

// The drawing holds its own copy of the two parabolas and does not depend on r afterwards. The
// session is held by reference, so each drawing uses the view as it stands at that moment.
Transfer Graph(Session& s, const Result& r, Entry self) {
  return ShowIntersectionGraph(
      s,
      [&s, pair = r.in] {
        DrawGraphPanel(s.machine.Graphics(), s.graph.view, 320, 200, 2);
        for (const Parabola& f : {pair.first, pair.second}) {
          PlotParabola(s.machine.Graphics(), s.graph.view, f);
        }
      },
      self,
      {ParabolaDescribed(r.in.first, "Die erste Parabel"),
       ParabolaDescribed(r.in.second, "Die zweite Parabel")},
      Crossings(r));
}

// Typed texts become Entries through Read, and Compute turns those into the Result that Rows and
// Graph share. The check in valid keeps both functions quadratic; Compute divides only by the
// difference of the factors, so 0 and 1 would not stop it.
const TaskDeclaration<TwoParabolasTexts, Entries, Result> kTask = {
    .look = IntersectionLook(kLightRed),
    .dialogRow = 3,
    .dialogHeight = 15,
    .dialogTitle = "Unterprogramm >Schnittpunkt 2<"_cp,
    .items = Items,
    .read = Read,
    .valid = [](const Entries& in) { return in.first.a != 0 && in.second.a != 0; },
    .title =
        [](const Entries&) {
          return std::string("Schnittpunkte zweier quadratischer Funktionen !"_cp);
        },
    .compute = Compute,
    .rows = Rows,
    .graph = Graph,
};

} // namespace

const Entry TwoParabolasTask = TaskEntry<kTask>;
