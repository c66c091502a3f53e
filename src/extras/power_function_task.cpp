// y = a·x^n: its values, where it is undefined and what kind of function it is.
#include "display/checked_math.h"
#include "display/line_pieces.h"
#include "display/number_text.h"
#include "extras/extras_shared.h"
#include "extras/extras_tasks.h"
#include "extras/power_function.h"
#include "extras/scaled_power.h"
#include "extras/value_table.h"
#include "platform/codepage.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>

namespace {

struct PowerTexts {
  std::string a, n;
};

bool IsWhole(double v) {
  return std::trunc(v) == v;
}

// The kinds of function with a whole exponent other than 0: by the exponent,
// positive first, and by its half being whole, first.
constexpr std::array<std::string_view, 4> kWholeExponentTexts = {
    "Die Funktion ist ganzrational und gerade (Parabel) !",
    "Die Funktion ist ganzrational und ungerade !",
    "Die Funktion ist gebrochenrational und gerade !",
    "Die Funktion ist gebrochenrational u.ungerade (Hyperbel)!",
};

constexpr int kClassRow = 28;
constexpr int kClassColumn = 4;

ResultRow ClassRow(std::string_view text) {
  return OnScreen(kClassRow, kClassColumn, {text});
}

// Row 28: at most one text. y = 0 is no parabola, hyperbola or fraction of
// any kind. The root texts come first, only for a = 1 and n ≥ 0; the line
// y = x and the parallel end the classification there.
void AddClassRows(std::vector<ResultRow>& rows, double a, double n) {
  if (a == 0) {
    rows.push_back(ClassRow("Der Graph liegt auf der x-Achse !"_cp));
    return;
  }
  if (a == 1 && n >= 0) {
    if (n == 1) {
      rows.push_back(ClassRow("Funktionsgraph ist die Gerade y = x !"_cp));
      return;
    }
    if (n == 0.5) {
      rows.push_back(ClassRow("Es handelt sich um die Quadratwurzelfunktion !"_cp));
    } else if (n == 0) {
      rows.push_back(ClassRow("Der Graph verläuft parallel zur x-Achse !"_cp));
      return;
    } else if (const double degree = Divide(1, n); IsWhole(RoundTo(degree, 3))) {
      rows.push_back(OnScreen(
          kClassRow, kClassColumn,
          {"Es handelt sich um eine Wurzelfunktion ("_cp, RoundTo(degree, 0), ".Wurzel) !"_cp}));
    }
  }
  if (a < 0 || !IsWhole(n) || n == 0) {
    return;
  }
  rows.push_back(ClassRow(kWholeExponentTexts[(n > 0 ? 0 : 2) + (IsWhole(n / 2) ? 0 : 1)]));
}

std::vector<TaskDialogItem> Items(PowerTexts& in) {
  return {
      ScreenText(5, "Schreibweise der Potenzfunktionen : y = ƒ(x)= a * x^n"_cp),
      ScreenText(7, "Gib nun bitte a und n ein (n < 100) !"_cp),
      NumberFields(6, {{"a = "_cp, &in.a}, {"n = "_cp, &in.n}}),
  };
}

} // namespace

// The task's own computation and rows, outside the screen part so that they
// are checked without a screen (power_function.h).
namespace power_function {

bool Entries::UndefinedAt(double x) const {
  return (!IsWhole(n) && x < 0) || (n <= 0 && x == 0);
}

std::optional<double> Entries::At(double x) const {
  if (UndefinedAt(x)) {
    return std::nullopt;
  }
  return ScaledPower(x, n, a);
}

std::vector<ResultRow> Rows(const Result& f) {
  std::vector<ResultRow> rows = {
      Drawn([f](platform::Machine& pc) {
        PrintValueTable(
            pc,
            [&f](double x) -> TableEntry { return f.UndefinedAt(x) ? "--" : TableText(f.At(x)); },
            TableRows::Three);
      }),
  };
  AddClassRows(rows, f.a, f.n);
  return rows;
}

} // namespace power_function

namespace {

using namespace power_function;

const TaskDeclaration<PowerTexts, Entries, Result> kTask = {
    .look = ExtrasLook(kYellow, kWhite),
    .dialogRow = kExtrasDialogRow,
    .dialogHeight = 9,
    .dialogTitle = "Unterprogramm >Potenzfunktionen<"_cp,
    .items = Items,
    .read =
        [](const PowerTexts& in) {
          return Entries{ReadNumber(in.a), ReadNumber(in.n)};
        },
    .valid = [](const Entries& f) { return f.n < kExponentBelow; },
    .title =
        [](const Entries& f) {
          return JoinLine({"Die Potenzfunktion y = ƒ(x) = "_cp, f.a, "* x^ "_cp, f.n});
        },
    .compute = [](const Entries& f) { return f; },
    .rows = Rows,
    .graph =
        [](Session& s, const Entries& f, Entry self) {
          return ExtrasGraphPart(s, {[f](double x) { return f.At(x); }, kFineCurveStep}, self,
                                 {"Die Potenzkurve"});
        },
};

} // namespace

const Entry PowerFunctionTask = TaskEntry<kTask>;
