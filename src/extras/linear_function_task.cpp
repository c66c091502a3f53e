// y = mx + n: its zero, where it meets the y axis and whether it rises.
#include "display/checked_math.h"
#include "display/line_pieces.h"
#include "display/number_text.h"
#include "extras/extras_shared.h"
#include "extras/extras_tasks.h"
#include "extras/linear_function.h"
#include "extras/value_table.h"
#include "platform/codepage.h"

#include <optional>
#include <string>

namespace {

struct LinearTexts {
  std::string m, n;
};

std::vector<TaskDialogItem> Items(LinearTexts& in) {
  return {
      ScreenText(5, "Schreibweise der linearen Funktion : y = ƒ(x) = mx + n"_cp),
      ScreenText(7, "Gib nun bitte m und n ein !"_cp),
      NumberFields(6, {{"m = "_cp, &in.m}, {"n = "_cp, &in.n}}),
  };
}

std::string_view Course(double m) {
  if (m > 0) {
    return " ; monoton steigend";
  }
  if (m < 0) {
    return " ; monoton fallend";
  }
  return " ; parallel zur x-Achse";
}

} // namespace

// The task's own computation and rows, outside the screen part so that they
// are checked without a screen (linear_function.h).
namespace linear_function {

Result Compute(const Entries& f) {
  if (f.m == 0) {
    return {f, std::nullopt};
  }
  return {f, RoundTo(Divide(-f.n, f.m), 3)};
}

// The zero, the intercept with the course, then the table, whose y values are the
// task's own results: one too large for a double is its run-time error, where it is written.
std::vector<ResultRow> Rows(const Result& r) {
  const double m = r.line.m;
  const double n = r.line.n;
  return {
      r.zero   ? OnScreen(27, 4, {"Nullstelle : "_cp, *r.zero})
      : n == 0 ? OnScreen(27, 4, {"jede Zahl ist Nullstelle !"_cp})
               : OnScreen(27, 4, {"keine Nullstelle !"_cp}),
      OnScreen(28, 4, {JoinLine({"Schnittpunkt mit y-Achse : y = "_cp, RoundTo(n, 3)}), Course(m)}),
      Drawn([m, n](platform::Machine& pc) {
        PrintValueTable(
            pc, [m, n](double x) { return RoundTo(Checked(m * x + n), 2); }, TableRows::Two);
      }),
  };
}

} // namespace linear_function

namespace {

using namespace linear_function;

const TaskDeclaration<LinearTexts, Entries, Result> kTask = {
    .look = ExtrasLook(kYellow, kWhite),
    .dialogRow = kExtrasDialogRow,
    .dialogHeight = 9,
    .dialogTitle = "Unterprogramm >lineare Funktion<"_cp,
    .items = Items,
    .read =
        [](const LinearTexts& in) {
          return Entries{ReadNumber(in.m), ReadNumber(in.n)};
        },
    .title =
        [](const Entries& f) {
          return JoinLine({"Die lineare Funktion y = ƒ(x) = "_cp, f.m, "x +"_cp, f.n, " !"_cp});
        },
    .compute = Compute,
    .rows = Rows,
    .graph =
        [](Session& s, const Result& r, Entry self) {
          const Entries f = r.line;
          const DescribedCurve line = LineDescribed(f.m, f.n, r.zero);
          return ExtrasGraphPart(s, {[f](double x) { return x * f.m + f.n; }}, self,
                                 {line.name, line.shape, line.points});
        },
};

} // namespace

const Entry LinearFunctionTask = TaskEntry<kTask>;
