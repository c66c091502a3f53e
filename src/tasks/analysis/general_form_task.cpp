// y = ax² + bx + c with a ≠ 0: vertex, zeros, range, monotonicity and shape
// beside the graph.
#include "display/checked_math.h"
#include "display/line_pieces.h"
#include "display/number_text.h"
#include "platform/codepage.h"
#include "program/task_frame.h"
#include "tasks/analysis/analysis_shared.h"
#include "tasks/analysis/analysis_tasks.h"
#include "tasks/analysis/general_form.h"

#include <array>
#include <cmath>
#include <string>

namespace {

using R = ResultTexts;

// The entries as typed. Items puts pointers to these strings into the dialog items, so the object
// has to outlive the vector that Items returns.
struct GeneralFormTexts {
  std::string a, b, c;
};

struct ShapeSentences {
  std::string_view upwards; // a > 0
  std::string_view reflected;
};
// By |a| greater than, equal to and less than 1.
constexpr std::array<ShapeSentences, 3> kShape = {{
    {"Die Parabel ist gestreckt und nicht an der x-Achse gespiegelt !"_cp,
     "Die Parabel ist gestreckt und an der x-Achse gespiegelt !"_cp},
    {"Die Parabel ist eine Normalparabel und nicht an der x-Achse gespiegelt !"_cp,
     "Die Parabel ist eine Normalparabel und an der x-Achse gespiegelt !"_cp},
    {"Die Parabel ist gestaucht und nicht an der x-Achse gespiegelt !"_cp,
     "Die Parabel ist gestaucht und an der x-Achse gespiegelt !"_cp},
}};

// The row goes by |a| and the column by the sign: a = -0.5 gives size 0.5, so the third row and
// its reflected sentence. The comparison with 1 is exact, so a = 1.0001 already counts as
// stretched. Zero would land in the third row as reflected, so a ≠ 0 has to hold before the call.
std::string_view ShapeSentence(double a) {
  const double size = std::fabs(a);
  const ShapeSentences& row = kShape[size > 1 ? 0 : size == 1 ? 1 : 2];
  return a > 0 ? row.upwards : row.reflected;
}

std::vector<TaskDialogItem> Items(GeneralFormTexts& in) {
  return {
      ScreenText(5, "Schreibweise der allgemeinen Form : y = ƒ(x) = ax² + bx + c"_cp),
      ScreenText(7, "Gib nun bitte a,b und c ein [ a <> 0 ] !"_cp),
      NumberFields(6, {{"a = "_cp, &in.a}, {"b = "_cp, &in.b}, {"c = "_cp, &in.c}}),
  };
}

Parabola Read(const GeneralFormTexts& in) {
  return {ReadNumber(in.a), ReadNumber(in.b), ReadNumber(in.c)};
}

std::string Title(const Parabola& f) {
  return JoinLine({"Die allgemeine Form y = ƒ(x)= "_cp, f.a, "x² + "_cp, f.b, "x + "_cp, f.c});
}

} // namespace

// The task's own computation and rows, outside the screen part so that they
// are checked without a screen (general_form.h).
namespace general_form {

// The zeros and the vertex come from the normalised form x² + px + q.
Result Compute(const Entries& f) {
  // Dividing by a keeps the zeros and the x of the vertex; it needs a ≠ 0, the condition that
  // valid in kTask tests. For 2x² - 8x + 6 this gives p = -4, q = 3, discriminant 4 - 3 = 1, xs =
  // 2 and the zeros 3 and 1.
  const double p = Divide(f.b, f.a);
  const double q = Divide(f.c, f.a);
  const double discriminant = Checked(p * p / 4 - q);
  const double xs = p / -2;
  // The height has to come from the original coefficients, because the normalised form is divided
  // by a: in the example ys = 8 - 16 + 6 = -2, while x² - 4x + 3 gives -1 at x = 2.
  const double ys = Checked(f.a * (xs * xs) + f.b * xs + f.c);
  return {f, discriminant, xs, ys, ZerosOf(-p / 2, discriminant, 4)};
}

std::vector<ResultRow> Rows(const Result& r) {
  const double xs = RoundTo(r.xs, 4);
  const double ys = RoundTo(r.ys, 4);
  // The reflected parabola has its greatest value at the vertex and rises before it.
  const bool upwards = r.f.a > 0;
  std::vector<ResultRow> rows;
  AddVertexRows(rows, 6, xs, ys);
  AddDiscriminantRows(rows, 9, RoundTo(r.discriminant, 4));
  AddZerosRows(rows, {12, 13}, r.zeros);
  AddInterceptRows(rows, 16, RoundTo(r.f.c, 4));
  AddDomainRows(rows, 19);
  AddRangeRows(rows, 22, ys, upwards);
  const double m = RoundTo(r.xs, 2);
  const std::string monotony =
      upwards ? JoinLine({"x < "_cp, m, " mon.fallend x > "_cp, m, " mon.steigend"_cp})
              : JoinLine({"x > "_cp, m, " mon.fallend x < "_cp, m, " mon.steigend"_cp});
  rows.push_back(OnBoth(25, kResultColumn, {"Monotonieverhalten: "_cp, monotony}, &R::sheetMonotony,
                        {monotony}));
  rows.push_back(OnBoth(26, kResultColumn, {ShapeSentence(r.f.a)}, &R::sheetShape));
  return rows;
}

} // namespace general_form

namespace {

using namespace general_form;

const TaskDeclaration<GeneralFormTexts, Entries, Result> kTask = {
    .look = {kBlue, kRed, kBlue, kYellow, {10, 55, 620, 365}},
    .dialogRow = 3,
    .dialogHeight = 9,
    .dialogTitle = "Unterprogramm >allgemeine Form<"_cp,
    .items = Items,
    .read = Read,
    .valid = [](const Parabola& f) { return f.a != 0; },
    .title = Title,
    .titleSheet = &R::sheetTitle,
    .compute = Compute,
    .rows = Rows,
    .graph = [](Session& s, const Result& r,
                Entry self) { return ShowQuadraticGraph(s, AnalysisPanel(220), r.f, self); },
    .tag = ResultTag::GeneralForm,
};

} // namespace

const Entry GeneralFormTask = TaskEntry<kTask>;
