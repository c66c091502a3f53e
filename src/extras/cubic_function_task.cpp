// y = ax³ + bx² + cx + d: its values and its real zeros.
#include "display/checked_math.h"
#include "display/line_pieces.h"
#include "display/number_text.h"
#include "extras/cubic_function.h"
#include "extras/extras_shared.h"
#include "extras/extras_tasks.h"
#include "extras/solve_cubic.h"
#include "extras/value_table.h"
#include "platform/codepage.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

namespace {

struct CubicTexts {
  std::string a, b, c, d;
};

std::vector<TaskDialogItem> Items(CubicTexts& in) {
  return {
      ScreenText(5, "Schreibweise der Potenzfunktionen : y = ƒ(x) = ax³ + bx² + cx + d"_cp),
      ScreenText(7, "Gib nun bitte a,b,c und d ein (a <> 0) !"_cp),
      NumberFields(6, {{"a = "_cp, &in.a}, {"b = "_cp, &in.b}}),
      NumberFields(8, {{"c = "_cp, &in.c}, {"d = "_cp, &in.d}}),
  };
}

} // namespace

// The task's own computation and rows, outside the screen part so that they
// are checked without a screen (cubic_function.h).
namespace cubic_function {

// Overflow is not tested here: Rows wraps the value in Checked, while the graph takes it as it
// comes. With a = 1, b = 0, c = -3, d = 2, At(-2) is -8 + 0 + 6 + 2 = 0.
double Entries::At(double x) const {
  return a * std::pow(x, 3) + b * std::pow(x, 2) + c * x + d;
}

Result Compute(const Entries& f) {
  return {f, SolveCubic(f.a, f.b, f.c, f.d)};
}

std::vector<ResultRow> Rows(const Result& r) {
  std::vector<ResultRow> rows = {
      Drawn([f = r.f](platform::Machine& pc) {
        // The table is drawn later, in ShowResultRows, so the outer lambda owns a copy of the
        // entries and the inner one refers to that copy, not to r. Checked stands inside RoundTo
        // so that it sees the unrounded value.
        PrintValueTable(
            pc, [&f](double x) { return RoundTo(Checked(f.At(x)), 2); }, TableRows::Two);
      }),
  };
  for (ResultRow& row : CubicZeroRows(r.zeros)) {
    rows.push_back(std::move(row));
  }
  return rows;
}

} // namespace cubic_function

namespace {

using namespace cubic_function;

// Each distinct zero once, as the description names it.
std::vector<DescribedPoint> ZeroPoints(const CubicZeros& zeros) {
  using Kind = CubicZeros::Kind;
  // Relies on the distinct zeros standing first in zeros.x: SimpleAndDouble takes x[0] and x[1],
  // and a kind other than the two named here takes x[0] alone.
  const std::size_t count = zeros.kind == Kind::ThreeSimple       ? 3
                            : zeros.kind == Kind::SimpleAndDouble ? 2
                                                                  : 1;
  std::vector<DescribedPoint> points;
  for (std::size_t i = 0; i < count; ++i) {
    const double x = zeros.x[i];
    // y is set to 0 instead of being taken from At, whose result at a computed zero can miss 0 by
    // a rounding residue.
    points.push_back({"Nullstelle x = " + DescribedNumber(x), x, 0});
  }
  return points;
}

const TaskDeclaration<CubicTexts, Entries, Result> kTask = {
    .look = ExtrasLook(kRed, kWhite),
    .dialogRow = kExtrasDialogRow,
    .dialogHeight = 11,
    .dialogTitle = "Unterprogramm >Kubische Funktion<"_cp,
    .items = Items,
    .read =
        [](const CubicTexts& in) {
          // An empty field reads as 0, so valid refuses an empty a, while an empty b, c or d just
          // drops its term. "2,5" is read up to the comma and gives 2.
          return Entries{ReadNumber(in.a), ReadNumber(in.b), ReadNumber(in.c), ReadNumber(in.d)};
        },
    .valid = [](const Entries& f) { return f.a != 0; },
    .title =
        [](const Entries& f) {
          return JoinLine({"Die kubische Funktion y = ƒ(x) = "_cp, f.a, "* x³ +"_cp, f.b,
                           "* x² +"_cp, f.c, "x +"_cp, f.d, " !"_cp});
        },
    .compute = Compute,
    .rows = Rows,
    .graph =
        [](Session& s, const Result& r, Entry self) {
          const Entries f = r.f;
          return ExtrasGraphPart(
              s, {[f](double x) { return f.At(x); }}, self,
              {"Die Kurve 3. Grades",
               {"Die Kurve 3. Grades hat " + std::to_string(ZeroPoints(r.zeros).size()) +
                " verschiedene reelle Nullstellen."},
               ZeroPoints(r.zeros)});
        },
};

} // namespace

// A namespace-scope const is local to its file by default; the extern declaration that
// extras_tasks.h makes from its table gives this one external linkage.
const Entry CubicFunctionTask = TaskEntry<kTask>;
