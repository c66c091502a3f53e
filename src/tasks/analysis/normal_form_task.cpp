// y = x² + px + q: vertex, zeros, vertex form and the rest beside the graph.
#include "display/checked_math.h"
#include "display/equation_text.h"
#include "display/line_pieces.h"
#include "display/number_text.h"
#include "platform/codepage.h"
#include "program/task_frame.h"
#include "tasks/analysis/analysis_shared.h"
#include "tasks/analysis/analysis_tasks.h"
#include "tasks/analysis/normal_form.h"

#include <string>

namespace {

using R = ResultTexts;

struct NormalFormTexts {
  std::string p, q;
};

constexpr SignVariantTable kHeadline = {{
    {"Die Normalform y = ƒ (x) = x² + "_cp, "x +"_cp},
    {"Die Normalform y = ƒ (x) = x² + "_cp, "x "_cp},
    {"Die Normalform y = ƒ (x) = x²"_cp, "x +"_cp},
    {"Die Normalform y = ƒ (x) = x²"_cp, "x "_cp},
}};

std::vector<TaskDialogItem> Items(NormalFormTexts& in) {
  return {
      ScreenText(5, "Schreibweise der Normalform : y = ƒ(x) = x² + px + q"_cp),
      ScreenText(7, "Gib nun bitte p und q ein !"_cp),
      NumberFields(6, {{"p = "_cp, &in.p}, {"q = "_cp, &in.q}}),
  };
}

normal_form::Entries Read(const NormalFormTexts& in) {
  return {ReadNumber(in.p), ReadNumber(in.q)};
}

std::string Title(const normal_form::Entries& in) {
  return SignVariantLine(kHeadline, SignVariant(in.p, in.q), in.p, in.q);
}

} // namespace

// The task's own computation and rows, outside the screen part so that they
// are checked without a screen (normal_form.h).
namespace normal_form {

// D = p²/4 - q from the entries as typed, and the zeros from it to 3
// decimals (the screen rounds them once more to 4). A D beyond the range of a
// double is the task's run-time error.
Result Compute(const Entries& in) {
  const double discriminant = Checked(in.p * in.p / 4 - in.q);
  return {in, discriminant, ZerosOf(-in.p / 2, discriminant, 3)};
}

std::vector<ResultRow> Rows(const Result& r) {
  const double xs = r.in.p / -2;
  const double ys = -r.discriminant;
  // The case goes by the exact terms, the line shows them rounded.
  const double d = r.in.p / 2;
  const double e = -r.discriminant;
  std::vector<ResultRow> rows;
  AddVertexRows(rows, 5, RoundTo(xs, 3), RoundTo(ys, 3), ys);
  rows.push_back(OnBoth(
      26, kResultColumn,
      {SignVariantLine(kToVertexFormPieces, SignVariant(d, e), RoundTo(d, 3), RoundTo(e, 3))},
      &R::sheetToVertexForm));
  AddDiscriminantRows(rows, 8, RoundTo(r.discriminant, 4));
  AddZerosRows(rows, {11, 13}, r.zeros, 4);
  AddInterceptRows(rows, 15, RoundTo(r.in.q, 3));
  AddDomainRows(rows, 18);
  AddRangeRows(rows, 21, -RoundTo(r.discriminant, 3));
  const double m = RoundTo(xs, 3);
  rows.push_back(OnScreen(24, kResultColumn, {"für x < "_cp, m, "mon.fallend"_cp}));
  rows.push_back(
      OnBoth(25, kResultColumn, {"für x > "_cp, m, "mon.steigend"_cp}, &R::sheetMonotony,
             {"Monotonie : für x <"_cp, m, " mon.fallend und für x >"_cp, m, " mon.steigend"_cp}));
  return rows;
}

} // namespace normal_form

namespace {

using namespace normal_form;

const TaskDeclaration<NormalFormTexts, Entries, Result> kTask = {
    .look = {kWhite, kYellow, kWhite, kLightMagenta, {10, 55, 620, 365}},
    .dialogRow = 3,
    .dialogHeight = 9,
    .dialogTitle = "Unterprogramm >Normalform<"_cp,
    .items = Items,
    .read = Read,
    .title = Title,
    .titleSheet = &R::sheetTitle,
    .compute = Compute,
    .rows = Rows,
    .graph =
        [](Session& s, const Result& r, Entry self) {
          return ShowQuadraticGraph(s, AnalysisPanel(210), {1, r.in.p, r.in.q}, self);
        },
    .tag = ResultTag::NormalForm,
};

} // namespace

const Entry NormalFormTask = TaskEntry<kTask>;
