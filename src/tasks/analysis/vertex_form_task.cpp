// y = (x + d)² + e: vertex, normal form, zeros and the rest beside the graph.
#include "display/checked_math.h"
#include "display/equation_text.h"
#include "display/line_pieces.h"
#include "display/number_text.h"
#include "graph/task_frame.h"
#include "platform/codepage.h"
#include "tasks/analysis/analysis_screen.h"
#include "tasks/analysis/analysis_tasks.h"
#include "tasks/analysis/vertex_form.h"

#include <string>

namespace {

using R = ResultTexts;

struct VertexFormTexts {
  std::string d, e;
};

// The rows differ in where the fixed text supplies a plus: before both numbers, before the first
// only, before the second only, before neither. A negative number brings its own minus sign. The
// order has to match the index that SignVariant returns.
constexpr SignVariantTable kHeadline = {{
    {"Die Scheitelpunktsform y = ƒ(x) = (x + "_cp, ")² +"_cp},
    {"Die Scheitelpunktsform y = ƒ(x) = (x + "_cp, ")² "_cp},
    {"Die Scheitelpunktsform y = ƒ(x) = (x "_cp, ")² + "_cp},
    {"Die Scheitelpunktsform y = ƒ(x) = (x "_cp, ")² "_cp},
}};

// Same row order as kHeadline, here for p and q of the normal form.
constexpr SignVariantTable kToNormalForm = {{
    {"umgewandelt in Normalform : y = ƒ(x) = x² + "_cp, "x + "_cp},
    {"umgewandelt in Normalform : y = ƒ(x) = x² + "_cp, "x "_cp},
    {"umgewandelt in Normalform : y = ƒ(x) = x² "_cp, "x + "_cp},
    {"umgewandelt in Normalform : y = ƒ(x) = x² "_cp, "x "_cp},
}};

std::vector<TaskDialogItem> Items(VertexFormTexts& in) {
  return {
      {5, 9, "Schreibweise der Scheitelpunktsform : y = ƒ(x) = (x + d)² + e"_cp},
      {7, 9, "Gib nun bitte d und e ein !"_cp},
      {6, 2, "d = "_cp, 6, 8, &in.d},
      {6, 20, "e = "_cp, 6, 26, &in.e},
  };
}

vertex_form::Entries Read(const VertexFormTexts& in) {
  return {ReadNumber(in.d), ReadNumber(in.e)};
}

std::string Title(const vertex_form::Entries& in) {
  return SignVariantLine(kHeadline, SignVariant(in.d, in.e), in.d, in.e);
}

} // namespace

// The task's own computation and rows, outside the screen part so that they
// are checked without a screen (vertex_form.h).
namespace vertex_form {

// (x + d)² + e expands to x² + 2dx + d² + e, hence p = 2d and q = d² + e. For d = -3 and e = -4
// the intercept is 9 - 4 = 5, p = -6, q = 5, and the zeros are 3 ± 2, so 5 and 1. A positive e
// makes the discriminant negative and leaves zeros empty.
Result Compute(const Entries& in) {
  const double intercept = Checked(in.d * in.d + in.e);
  // The discriminant of the form is -e.
  return {in, intercept, RoundTo(Checked(2 * in.d), 3), RoundTo(intercept, 3),
          ZerosOf(-in.d, -in.e, 3)};
}

std::vector<ResultRow> Rows(const Result& r) {
  const double d = r.in.d;
  const double e = r.in.e;
  // The vertex is (-d, e) straight from the entries, without rounding. The normal form line picks
  // its sign case from the same rounded p and q that it prints, so text and numbers agree.
  std::vector<ResultRow> rows = {
      OnScreen(6, kResultColumn, {"Scheitelpunkt :"_cp}),
      OnBoth(7, kResultColumn, {"S("_cp, -d, ";"_cp, e, ")"_cp}, &R::sheetVertex,
             {"Scheitelpunkt : S("_cp, -d, ";"_cp, e, ")"_cp}),
      OnBoth(26, kResultColumn, {SignVariantLine(kToNormalForm, SignVariant(r.p, r.q), r.p, r.q)},
             &R::sheetToNormalForm),
  };
  // p²/4 - q = d² - (d² + e) = -e, so d drops out.
  AddDiscriminantRows(rows, 9, -e);
  // With the head in row 12 the zeros fill rows 13 and 14; the line for none goes to row 14.
  AddZerosRows(rows, {12, 14}, r.zeros);
  const double intercept = RoundTo(r.intercept, 3);
  rows.push_back(OnScreen(16, kResultColumn, {"Schnittpunkt mit y-Achse:"_cp}));
  rows.push_back(OnBoth(17, kResultColumn, {"y = "_cp, intercept}, &R::sheetIntercept,
                        {"Schnittpunkt mit der y-Achse : y = "_cp, intercept}));
  AddDomainRows(rows, 19);
  rows.push_back(OnScreen(22, kResultColumn, {"Wertebereich :"_cp}));
  // The factor of x² is 1, so the parabola opens upwards and e is its least value; no case for a
  // reflected one is needed, unlike in the general form.
  rows.push_back(
      OnBoth(23, kResultColumn, {"y >= "_cp, e}, &R::sheetRange, {"Wertebereich : y >= "_cp, e}));
  const std::string monotony =
      JoinLine({"für x < "_cp, -d, " mon.fallend und für x > "_cp, -d, " mon.steigend"_cp});
  rows.push_back(
      OnBoth(25, kResultColumn, {monotony}, &R::sheetMonotony, {"Monotonie : "_cp, monotony}));
  return rows;
}

} // namespace vertex_form

namespace {

using namespace vertex_form;

// There is no valid member because every pair d, e describes a parabola and Compute divides by
// neither.
const TaskDeclaration<VertexFormTexts, Entries, Result> kTask = {
    .self = VertexFormTask,
    .look = {kWhite, kRed, kBlue, kCyan, {10, 60, 620, 360}},
    .dialogRow = 3,
    .dialogHeight = 9,
    .dialogTitle = "Unterprogramm >Scheitelpunktsform<"_cp,
    .items = Items,
    .read = Read,
    .title = Title,
    .titleSheet = &R::sheetTitle,
    .compute = Compute,
    .rows = Rows,
    .graph =
        [](Session& s, const Result& r, Entry self) {
          // The curve is drawn from p and q as rounded to 3 decimals in Compute, the same numbers
          // that row 26 prints.
          return ShowQuadraticGraph(s, AnalysisPanel(220), {1, r.p, r.q}, self);
        },
    .tag = ResultTag::VertexForm,
};

} // namespace

Transfer VertexFormTask(Session& session) {
  return RunTask(session, kTask);
}
