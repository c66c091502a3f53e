// y = (x + d)² + e: vertex, normal form, zeros and the rest beside the graph.
#include "display/checked_math.h"
#include "display/equation_text.h"
#include "display/line_pieces.h"
#include "display/number_text.h"
#include "platform/codepage.h"
#include "program/task_frame.h"
#include "tasks/analysis/analysis_shared.h"
#include "tasks/analysis/analysis_tasks.h"
#include "tasks/analysis/vertex_form.h"

#include <string>

namespace {

using R = ResultTexts;

// The dialog's number fields write into these strings; Read turns them into numbers.
struct VertexFormTexts {
  std::string d, e;
};

// Ordered by the signs of d and e: both plus, only e negative, only d negative, both negative. A
// piece leaves out its + where the number after it is negative, because that number brings its own
// minus sign.
constexpr SignVariantTable kHeadline = {{
    {"Die Scheitelpunktsform y = ƒ(x) = (x + "_cp, ")² +"_cp},
    {"Die Scheitelpunktsform y = ƒ(x) = (x + "_cp, ")² "_cp},
    {"Die Scheitelpunktsform y = ƒ(x) = (x "_cp, ")² + "_cp},
    {"Die Scheitelpunktsform y = ƒ(x) = (x "_cp, ")² "_cp},
}};

constexpr SignVariantTable kToNormalForm = {{
    {"umgewandelt in Normalform : y = ƒ(x) = x² + "_cp, "x + "_cp},
    {"umgewandelt in Normalform : y = ƒ(x) = x² + "_cp, "x "_cp},
    {"umgewandelt in Normalform : y = ƒ(x) = x² "_cp, "x + "_cp},
    {"umgewandelt in Normalform : y = ƒ(x) = x² "_cp, "x "_cp},
}};

// The number fields hold pointers into in, so the strings must outlive the returned items.
std::vector<TaskDialogItem> Items(VertexFormTexts& in) {
  return {
      ScreenText(5, "Schreibweise der Scheitelpunktsform : y = ƒ(x) = (x + d)² + e"_cp),
      ScreenText(7, "Gib nun bitte d und e ein !"_cp),
      NumberFields(6, {{"d = "_cp, &in.d}, {"e = "_cp, &in.e}}),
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

// Multiplying out (x + d)² + e gives p = 2d and q = d² + e. For d = 3 and e = -4 that is p = 6 and
// q = 5; the discriminant 4 around the middle x = -3 gives the zeros -1 and -5.
Result Compute(const Entries& in) {
  const double intercept = Checked(in.d * in.d + in.e);
  // The discriminant of the form is -e.
  return {in, intercept, RoundTo(Checked(2 * in.d), 3), RoundTo(intercept, 3),
          ZerosOf(-in.d, -in.e, 3)};
}

std::vector<ResultRow> Rows(const Result& r) {
  const double d = r.in.d;
  const double e = r.in.e;
  std::vector<ResultRow> rows;
  // The form names its vertex directly: (x + 3)² - 4 has it at (-3, -4), hence the changed sign of
  // d alone.
  AddVertexRows(rows, 6, -d, e);
  // The sign case goes by the same rounded p and q that the line prints, so the pieces fit the
  // numbers.
  rows.push_back(OnBoth(26, kResultColumn,
                        {SignVariantLine(kToNormalForm, SignVariant(r.p, r.q), r.p, r.q)},
                        &R::sheetToNormalForm));
  AddDiscriminantRows(rows, 9, -e);
  AddZerosRows(rows, {12, 14}, r.zeros);
  AddInterceptRows(rows, 16, RoundTo(r.intercept, 3), InterceptSheet::Spaced);
  AddDomainRows(rows, 19);
  AddRangeRows(rows, 22, e);
  // The parabola opens upwards, so it falls left of the vertex at x = -d and rises right of it.
  // The text is joined once because screen and sheet share it; the sheet only puts a heading in
  // front.
  const std::string monotony =
      JoinLine({"für x < "_cp, -d, " mon.fallend und für x > "_cp, -d, " mon.steigend"_cp});
  rows.push_back(
      OnBoth(25, kResultColumn, {monotony}, &R::sheetMonotony, {"Monotonie : "_cp, monotony}));
  return rows;
}

} // namespace vertex_form

namespace {

using namespace vertex_form;

const TaskDeclaration<VertexFormTexts, Entries, Result> kTask = {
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
          // The curve is drawn from p and q rounded to 3 decimals, not from d and e as entered.
          return ShowQuadraticGraph(s, AnalysisPanel(220), {1, r.p, r.q}, self);
        },
    .tag = ResultTag::VertexForm,
};

} // namespace

const Entry VertexFormTask = TaskEntry<kTask>;
