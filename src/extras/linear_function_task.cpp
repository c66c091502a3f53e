// y = mx + n: its zero, where it meets the y axis and whether it rises.
#include "display/checked_math.h"
#include "display/line_pieces.h"
#include "display/number_text.h"
#include "extras/extras_frame.h"
#include "extras/extras_tasks.h"
#include "extras/value_table.h"
#include "platform/codepage.h"

#include <optional>
#include <string>

namespace {

struct LinearTexts {
  std::string m, n;
};

struct Line {
  double m = 0;
  double n = 0;
};

struct LineResult {
  Line line;
  std::optional<double> zero; // none where m = 0
};

std::string_view Course(double m) {
  if (m > 0) {
    return " ; monoton steigend";
  }
  if (m < 0) {
    return " ; monoton fallend";
  }
  return " ; parallel zur x-Achse";
}

std::vector<TaskDialogItem> Items(LinearTexts& in) {
  return {
      {5, 9, "Schreibweise der linearen Funktion : y = ƒ(x) = mx + n"_cp},
      {7, 9, "Gib nun bitte m und n ein !"_cp},
      {6, 2, "m = "_cp, 6, 8, &in.m},
      {6, 20, "n = "_cp, 6, 26, &in.n},
  };
}

LineResult Compute(const Line& f) {
  if (f.m == 0) {
    return {f, std::nullopt};
  }
  return {f, RoundTo(Divide(-f.n, f.m), 3)};
}

std::vector<ResultRow> Rows(const LineResult& r) {
  const double m = r.line.m;
  const double n = r.line.n;
  return {
      r.zero ? OnScreen(27, 4, {"Nullstelle : "_cp, *r.zero})
             : OnScreen(27, 4, {"keine Nullstelle !"_cp}),
      OnScreen(28, 4, {JoinLine({"Schnittpunkt mit y-Achse : y = "_cp, RoundTo(n, 3)}), Course(m)}),
      Drawn([m, n](platform::Machine& pc) {
        PrintValueTable(
            pc, [m, n](double x) { return RoundTo(Checked(m * x + n), 2); }, TableRows::Two);
      }),
  };
}

const TaskDeclaration<LinearTexts, Line, LineResult> kTask = {
    .self = LinearFunctionTask,
    .look = ExtrasLook(kYellow, kWhite),
    .dialogRow = kExtrasDialogRow,
    .dialogHeight = 9,
    .dialogTitle = "Unterprogramm >lineare Funktion<"_cp,
    .items = Items,
    .read =
        [](const LinearTexts& in) {
          return Line{ReadNumber(in.m), ReadNumber(in.n)};
        },
    .title =
        [](const Line& f) {
          return JoinLine({"Die lineare Funktion y = ƒ(x) = "_cp, f.m, "x +"_cp, f.n, " !"_cp});
        },
    .compute = Compute,
    .rows = Rows,
    .graph =
        [](Session& s, const LineResult& r, Entry self) {
          const Line f = r.line;
          return ExtrasGraphPart(s, {[f](double x) { return x * f.m + f.n; }}, self);
        },
};

} // namespace

Transfer LinearFunctionTask(Session& session) {
  return RunTask(session, kTask);
}
