// y = a·sin(bx) and y = a·cos(bx): stretching, range, domain, zeros and period.
#include "display/checked_math.h"
#include "display/line_pieces.h"
#include "display/number_text.h"
#include "display/pi_value.h"
#include "extras/extras_frame.h"
#include "extras/extras_tasks.h"
#include "extras/periodic_entries.h"
#include "extras/sine_cosine.h"
#include "platform/codepage.h"
#include "screen/colours.h"
#include "screen/task_form.h"

#include <array>
#include <cmath>
#include <string>

namespace {

// The step the rounding to 4 decimals gives at b = 100, its smallest above 0.
constexpr double kSmallestStep = 0.0001;

// Where the two tasks differ.
struct Variant {
  std::string_view title;
  std::string_view notation;
  std::string_view normal;
  std::string_view function; // in the headline, after a
  std::string_view zerosText;
  double zerosFactor; // the zeros are the (odd) multiples of π/(factor·b)
  std::string_view beforeDegrees;
  double degrees; // ... and of degrees/b
  double (*curve)(double);
  Entry restart;
  TaskForm<PeriodicTexts>& (*form)(TaskForms& forms);
};

// The two tasks' forms, told apart by these.
struct SineForm {};
struct CosineForm {};

const Variant kSine = {
    "Unterprogramm >Sinusfunktion<"_cp,
    "allgemeine Schreibweise der Sinusfunktion : y = ƒ(x) = a·sin(bx)"_cp,
    "Für die normale Sinusfunktion sind a = 1 und b = 1 !"_cp,
    " sin("_cp,
    "Nullstellen : alle Vielfachen von "_cp,
    1,
    "[ bzw.von"_cp,
    180,
    [](double v) { return std::sin(v); },
    SineFunctionTask,
    [](TaskForms& forms) -> TaskForm<PeriodicTexts>& {
      return forms.Of<PeriodicTexts, SineForm>();
    },
};

const Variant kCosine = {
    "Unterprogramm >Kosinusfunktion<"_cp,
    "allg.Schreibweise der Kosinusfunktion : y = ƒ(x) = a·cos(bx)"_cp,
    "Für die normale Kosinusfunktion sind a = 1 und b = 1 !"_cp,
    " cos("_cp,
    "Nullstellen : alle ungeraden Vielfachen von "_cp,
    2,
    " [ bzw.von"_cp,
    90,
    [](double v) { return std::cos(v); },
    CosineFunctionTask,
    [](TaskForms& forms) -> TaskForm<PeriodicTexts>& {
      return forms.Of<PeriodicTexts, CosineForm>();
    },
};

// By how abs(v) compares with 1: above, equal, below.
using DirectionTexts = std::array<std::string_view, 3>;
const DirectionTexts kYDirection = {"in y-Richtung gestreckt"_cp, "in y-Richtung unverändert"_cp,
                                    "in y-Richtung gestaucht"_cp};
const DirectionTexts kXDirection = {"in x-Richtung gestaucht"_cp, "in x-Richtung unverändert"_cp,
                                    "in x-Richtung gestreckt"_cp};

std::string_view Direction(const DirectionTexts& texts, double v) {
  const double size = std::fabs(v);
  return texts[size > 1 ? 0 : size == 1 ? 1 : 2];
}

Transfer RunSineCosineTask(Session& session, const Variant& variant) {
  TaskForm<PeriodicTexts>& form = variant.form(session.program.forms);
  const std::array<TaskDialogItem, 5> items = {{
      {5, 9, variant.notation},
      {6, 9, "Gib nun bitte a und b [ a <> 0 und b > 0 ] ein !"_cp},
      {7, 9, variant.normal},
      {6, 2, "a = "_cp, 6, 8, &form.texts.a},
      {6, 20, "b = "_cp, 6, 26, &form.texts.b},
  }};
  const PeriodicFactors factors = StartExtrasTask(
      session, form.dialogRow, {9, variant.title, items}, FactorsOf(form.texts), FactorsValid);
  const double a = factors.a;
  const double b = factors.b;
  const double plotStep = SineCosineStep(b);

  ShowSineCosineProperties(
      session, JoinLine({"Die Funktion y = ƒ(x) ="_cp, a, variant.function, b, "x) !"_cp}), a, b);
  PrintLineAt(session.machine, 27, 4,
              {variant.zerosText, RoundToNonZero(Divide(piValue, variant.zerosFactor * b), 5),
               variant.beforeDegrees, RoundToNonZero(Divide(variant.degrees, b), 5), "° ]"_cp});

  const auto curve = variant.curve;
  // Sine and cosine never leave [-1, 1].
  return ExtrasGraphPart(session,
                         {[a, b, curve](double x) { return a * curve(b * x); }, plotStep,
                          std::fabs(a), SineCosineBandPeriod(b)},
                         variant.restart);
}

} // namespace

void ShowSineCosineProperties(Session& session, std::string_view headline, double a, double b) {
  ExtrasGraphScreen(session, kYellow, headline, kWhite);
  PrintLineAt(session.machine, 24, 4,
              {"Die Funktion ist "_cp, Direction(kYDirection, a), " und "_cp,
               Direction(kXDirection, b), " !"_cp});
  PrintLineAt(session.machine, 25, 4,
              {"Wertebereich : "_cp, -std::fabs(a), "<= y <= "_cp, std::fabs(a)});
  PrintLineAt(session.machine, 26, 4, {"Definitionsbereich : alle reellen Zahlen"_cp});
  PrintLineAt(session.machine, 28, 4,
              {"kleinste Periode : p = "_cp, RoundToNonZero(Divide(2 * piValue, b), 6)});
}

double SineCosineStep(double b) {
  return std::max(RoundTo(Divide(1, b * 100), 4), kSmallestStep);
}

std::optional<double> SineCosineBandPeriod(double b) {
  if (RoundTo(Divide(1, b * 100), 4) != 0) {
    return std::nullopt;
  }
  return Divide(2 * piValue, b);
}

Transfer SineFunctionTask(Session& session) {
  return RunSineCosineTask(session, kSine);
}

Transfer CosineFunctionTask(Session& session) {
  return RunSineCosineTask(session, kCosine);
}
