// y = a·tan(bx): domain, range, zeros, monotony and period.
#include "display/checked_math.h"
#include "display/line_pieces.h"
#include "display/number_text.h"
#include "display/pi_value.h"
#include "extras/extras_shared.h"
#include "extras/extras_tasks.h"
#include "extras/periodic_entries.h"
#include "extras/tangent_function.h"
#include "platform/codepage.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>

namespace {

// The headline: the pieces, with a after the first and b after the second
// where the form shows them.
struct HeadlineForm {
  std::string_view first;
  bool showsA;
  std::string_view second;
  bool showsB;
  std::string_view last;
};

// By a = 1 and then b = 1: a factor 1 is not written.
const std::array<HeadlineForm, 4> kHeadlines = {{
    {"Die Funktion y = ƒ(x) = "_cp, true, "·tan("_cp, true, "x) !"_cp},
    {"Die Funktion y = ƒ(x) = tan("_cp, false, "", true, "x) !"_cp},
    {"Die Funktion y = ƒ(x) = "_cp, true, "·tanx !"_cp, false, ""},
    {"Die Funktion y = ƒ(x) = tanx !"_cp, false, "", false, ""},
}};

std::string Headline(double a, double b) {
  const HeadlineForm& pieces = kHeadlines[(a == 1 ? 1 : 0) + (b == 1 ? 2 : 0)];
  std::string text(pieces.first);
  if (pieces.showsA) {
    text += NumberText(a);
  }
  text += pieces.second;
  if (pieces.showsB) {
    text += NumberText(b);
  }
  return text += pieces.last;
}

std::vector<TaskDialogItem> Items(PeriodicTexts& in) {
  return {
      ScreenText(5, "Schreibweise der Tangensfunktion : y = ƒ(x) = a·tan(bx)"_cp),
      ScreenText(6, "Gib nun bitte a und b [ a <> 0 ; b > 0 ] ein !"_cp),
      ScreenText(7, "Bei der normalen Tangensfunktionen sind a = 1 und b = 1 !"_cp),
      NumberFields(6, {{"a = "_cp, &in.a}, {"b = "_cp, &in.b}}),
  };
}

} // namespace

// The task's own computation and rows, outside the screen part so that they
// are checked without a screen (tangent_function.h).
namespace tangent_function {

Result Compute(const Entries& f) {
  return {f, Divide(piValue, 2 * f.b), RoundToNonZero(Divide(piValue, f.b), 5)};
}

std::vector<ResultRow> Rows(const Result& t) {
  return {
      OnScreen(24, 4,
               {"Def.-Bereich : alle reellen Zahlen [außer unger.Vielfachen von"_cp,
                RoundToNonZero(t.pole, 5), "]"_cp}),
      OnScreen(25, 4, {"Wertebereich : alle reellen Zahlen"_cp}),
      OnScreen(26, 4, {"Nullstellen  : alle Vielfachen von"_cp, t.period, "!"_cp}),
      OnScreen(27, 4,
               {t.f.a > 0 ? "Monotonieverhalten : in allen Teilintervallen monoton steigend"_cp
                          : "Monotonieverhalten : in allen Teilintervallen monoton fallend"_cp}),
      OnScreen(28, 4, {"kleinste Periode :"_cp, t.period, "!"_cp}),
  };
}

} // namespace tangent_function

namespace {

using namespace tangent_function;

Transfer Graph(Session& s, const Result& t, Entry self) {
  const double a = t.f.a;
  const double b = t.f.b;
  // No point is computed right at the first pole right of the origin.
  const double firstPole = RoundTo(t.pole, 2);
  const auto y = [a, b, firstPole](double x) -> std::optional<double> {
    if (RoundTo(x, 2) == firstPole) {
      return std::nullopt;
    }
    return a * std::tan(b * x);
  };
  return ExtrasGraphPart(
      s, {y, kFineCurveStep}, self,
      {"Die Tangenskurve",
       {"Die Tangenskurve hat Polstellen im Abstand " + DescribedNumber(t.period) +
        ", die erste rechts vom Ursprung bei x = " + DescribedNumber(t.pole) + "."}});
}

struct TangentForm {};

const TaskDeclaration<PeriodicTexts, Entries, Result, TangentForm> kTask = {
    .look = ExtrasLook(kYellow, kYellow),
    .dialogRow = kExtrasDialogRow,
    .dialogHeight = 9,
    .dialogTitle = "Unterprogramm >Tangensfunktion<"_cp,
    .items = Items,
    .read = [](const PeriodicTexts& in) { return FactorsOf(in)(); },
    .valid = FactorsValid,
    .title = [](const PeriodicFactors& f) { return Headline(f.a, f.b); },
    .compute = Compute,
    .rows = Rows,
    .graph = Graph,
};

} // namespace

const Entry TangentFunctionTask = TaskEntry<kTask>;
