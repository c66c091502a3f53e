// y = a·sin(bx) and y = a·cos(bx): stretching, range, domain, zeros and period.
#include "display/checked_math.h"
#include "display/line_pieces.h"
#include "display/number_text.h"
#include "display/pi_value.h"
#include "extras/extras_shared.h"
#include "extras/extras_tasks.h"
#include "extras/periodic_entries.h"
#include "extras/sine_cosine.h"
#include "graph/sinusoid.h"
#include "platform/codepage.h"

#include <array>
#include <cmath>
#include <string>

namespace {

// The step the rounding to 4 decimals gives at b = 100, its smallest above 0.
constexpr double kSmallestStep = 0.0001;

// 1/(100b) to 4 decimals: 0 from about b = 200 on.
double RoundedStep(double b) {
  // For b = 3 this is 1/300 = 0.00333…, so 0.0033; for b = 250 it is 0.00004, so 0. The step's
  // floor and the band's period both start from this value, so they set in at the same b.
  return RoundTo(Divide(1, b * 100), 4);
}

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
  Wave wave;
  std::string_view curveName; // as the picture's description names it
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
    Wave::Sine,
    "Die Sinuskurve",
};

// cos(bx) is 0 where bx is an odd multiple of π/2, hence the factor 2 and the 90 degrees; for the
// sine it is each multiple of π, hence 1 and 180.
const Variant kCosine = {
    "Unterprogramm >Kosinusfunktion<"_cp,
    "allg.Schreibweise der Kosinusfunktion : y = ƒ(x) = a·cos(bx)"_cp,
    "Für die normale Kosinusfunktion sind a = 1 und b = 1 !"_cp,
    " cos("_cp,
    "Nullstellen : alle ungeraden Vielfachen von "_cp,
    2,
    " [ bzw.von"_cp,
    90,
    Wave::Cosine,
    "Die Kosinuskurve",
};

// By how abs(v) compares with 1: above, equal, below.
using DirectionTexts = std::array<std::string_view, 3>;
const DirectionTexts kYDirection = {"in y-Richtung gestreckt"_cp, "in y-Richtung unverändert"_cp,
                                    "in y-Richtung gestaucht"_cp};
// The reverse order of the y texts: a factor above 1 stretches along y but compresses along x.
const DirectionTexts kXDirection = {"in x-Richtung gestaucht"_cp, "in x-Richtung unverändert"_cp,
                                    "in x-Richtung gestreckt"_cp};

// The sign plays no part: a = -3 picks the first text, 0.5 the last, and only exactly 1 or -1 the
// middle one.
std::string_view Direction(const DirectionTexts& texts, double v) {
  const double size = std::fabs(v);
  return texts[size > 1 ? 0 : size == 1 ? 1 : 2];
}

using sine_cosine::Entries;

template <const Variant& V> std::vector<TaskDialogItem> Items(PeriodicTexts& in) {
  return {
      ScreenText(5, V.notation),
      ScreenText(6, "Gib nun bitte a und b [ a <> 0 und b > 0 ] ein !"_cp),
      ScreenText(7, V.normal),
      NumberFields(6, {{"a = "_cp, &in.a}, {"b = "_cp, &in.b}}),
  };
}

Entries Read(const PeriodicTexts& in) {
  // The lambda from FactorsOf holds a reference to the texts, so it is called at once, while they
  // exist.
  const PeriodicFactors f = FactorsOf(in)();
  // With b = 0 the step would divide by zero, so it is worked out only for factors that pass; the
  // others carry 0 and fail the same test in valid.
  return {f.a, f.b, FactorsValid(f) ? SineCosineStep(f.b) : 0};
}

template <const Variant& V> std::vector<ResultRow> Rows(const Entries& f) {
  std::vector<ResultRow> rows = SineCosinePropertyRows(f.a, f.b);
  // For the cosine with b = 2 this shows π/(2·2) = 0.7854 and 90/2 = 45 degrees. Dividing by b
  // relies on b > 0.
  rows.push_back(OnScreen(27, 4,
                          {V.zerosText, RoundToNonZero(Divide(piValue, V.zerosFactor * f.b), 5),
                           V.beforeDegrees, RoundToNonZero(Divide(V.degrees, f.b), 5), "° ]"_cp}));
  return rows;
}

// The lambdas capture nothing and reach the task's texts through V, which is fixed at compile
// time. Key gives the two declarations different types, although their texts, entries and results
// are the same.
template <const Variant& V, typename Key>
const TaskDeclaration<PeriodicTexts, Entries, Entries, Key> kTask = {
    .look = ExtrasLook(kYellow, kWhite),
    .dialogRow = kExtrasDialogRow,
    .dialogHeight = 9,
    .dialogTitle = V.title,
    .items = Items<V>,
    .read = Read,
    .valid =
        [](const Entries& f) {
          return FactorsValid({f.a, f.b});
        },
    .title =
        [](const Entries& f) {
          return JoinLine({"Die Funktion y = ƒ(x) ="_cp, f.a, V.function, f.b, "x) !"_cp});
        },
    .compute = [](const Entries& f) { return f; },
    .rows = Rows<V>,
    .graph =
        [](Session& s, const Entries& f, Entry self) {
          // Sine and cosine never leave [-1, 1].
          const std::string amplitude = DescribedNumber(std::fabs(f.a));
          // The curve goes in as a Sinusoid, whose samples CurvePixels works out in blocks, where
          // it takes a plain function's one by one. The bound is the absolute value of a, so a =
          // -2 still gives 2.
          return ExtrasGraphPart(
              s, {Sinusoid{V.wave, f.a, f.b}, f.step, std::fabs(f.a), SineCosineBandPeriod(f.b)},
              self,
              {std::string(V.curveName),
               {std::string(V.curveName) + " schwingt zwischen y = -" + amplitude +
                " und y = " + amplitude + ", mit der kleinsten Periode " +
                DescribedNumber(2 * piValue / f.b) + "."}});
        },
};

} // namespace

namespace sine_cosine {

// The same template fills the task's declaration, so both give the same rows.
std::vector<ResultRow> SineRows(const Entries& f) {
  return Rows<kSine>(f);
}

std::vector<ResultRow> CosineRows(const Entries& f) {
  return Rows<kCosine>(f);
}

} // namespace sine_cosine

// Row 27 is left out here because the zeros differ between the two tasks; Rows adds it. For a = -2
// and b = 4 the range is -2 to 2 and the period 2π/4 = 1.570796.
std::vector<ResultRow> SineCosinePropertyRows(double a, double b) {
  return {
      OnScreen(24, 4,
               {"Die Funktion ist "_cp, Direction(kYDirection, a), " und "_cp,
                Direction(kXDirection, b), " !"_cp}),
      OnScreen(25, 4, {"Wertebereich : "_cp, -std::fabs(a), "<= y <= "_cp, std::fabs(a)}),
      OnScreen(26, 4, {"Definitionsbereich : alle reellen Zahlen"_cp}),
      OnScreen(28, 4, {"kleinste Periode : p = "_cp, RoundToNonZero(Divide(2 * piValue, b), 6)}),
  };
}

double SineCosineStep(double b) {
  // Plotting adds the step to x until the right end is passed, so a step of 0 would never finish.
  return std::max(RoundedStep(b), kSmallestStep);
}

std::optional<double> SineCosineBandPeriod(double b) {
  // The rounded step is asked, not SineCosineStep, whose floor hides the 0.
  if (RoundedStep(b) != 0) {
    return std::nullopt;
  }
  // For b = 250 this is about 0.0251. CurvePixels fills the band only if the period is at most a
  // quarter of a pixel column, and otherwise samples the curve with the smallest step.
  return Divide(2 * piValue, b);
}

const Entry SineFunctionTask = TaskEntry<kTask<kSine, SineForm>>;
const Entry CosineFunctionTask = TaskEntry<kTask<kCosine, CosineForm>>;
