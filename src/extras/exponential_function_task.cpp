// y = c·a^x: its values and whether it rises or falls.
#include "display/line_pieces.h"
#include "display/number_text.h"
#include "extras/exponential_function.h"
#include "extras/extras_shared.h"
#include "extras/extras_tasks.h"
#include "extras/scaled_power.h"
#include "extras/value_table.h"
#include "platform/codepage.h"

#include <array>
#include <optional>
#include <string>

namespace {

struct ExponentialTexts {
  std::string c, a;
};

// By the base, above 1 first, and the factor, positive first.
constexpr std::array<std::string_view, 4> kCourseTexts = {
    "Keine Nullstelle , eineindeutig und monoton steigend !",
    "Keine Nullstelle , eineindeutig und monoton fallend !",
    "Keine Nullstelle , eineindeutig und monoton fallend !",
    "Keine Nullstelle , eineindeutig und monoton steigend !",
};

// The base picks the pair (0 or 2) and the sign of the factor the text within it (0 or 1): c = -3,
// a = 0.5 gives 2 + 1 = 3, rising. Relies on valid having refused a = 1 and c = 0, which would
// otherwise count as a base below 1 and a negative factor.
std::string_view Course(const exponential_function::Entries& f) {
  return kCourseTexts[(f.a > 1 ? 0 : 2) + (f.c > 0 ? 0 : 1)];
}

std::vector<TaskDialogItem> Items(ExponentialTexts& in) {
  return {
      ScreenText(5, "Schreibweise der Exponentialfkt.: y = ƒ(x) = c * a^x"_cp),
      ScreenText(7, "(c <> 0 ; a > 0 ; a <> 1)"_cp),
      ScreenText(9, "Gib nun bitte c und a ein !"_cp),
      NumberFields(8, {{"c = "_cp, &in.c}, {"a = "_cp, &in.a}}),
  };
}

} // namespace

// The task's own computation and rows, outside the screen part so that they
// are checked without a screen (exponential_function.h).
namespace exponential_function {

std::optional<double> Entries::At(double x) const {
  return ScaledPower(a, x, c);
}

std::vector<ResultRow> Rows(const Result& f) {
  return {
      Drawn([f](platform::Machine& pc) {
        // An x whose value is too large arrives as an empty optional and goes through TableText as
        // a table entry, so this table needs no Checked as the cubic one does. The entries are
        // copied because the drawing runs after Rows has returned.
        PrintValueTable(
            pc, [&f](double x) -> TableEntry { return TableText(f.At(x)); }, TableRows::Three);
      }),
      OnScreen(28, 4, {Course(f)}),
  };
}

} // namespace exponential_function

namespace {

using namespace exponential_function;

const TaskDeclaration<ExponentialTexts, Entries, Result> kTask = {
    .look = ExtrasLook(kYellow, kWhite),
    .dialogRow = kExtrasDialogRow,
    .dialogHeight = 11,
    .dialogTitle = "Unterprogramm >Exponentialfunktionen<"_cp,
    .items = Items,
    .read =
        [](const ExponentialTexts& in) {
          // Entries is filled by position, c before a; swapped, it would still compile and turn 2
          // * 3^x into 3 * 2^x. An empty field reads as 0, which valid refuses for both.
          return Entries{ReadNumber(in.c), ReadNumber(in.a)};
        },
    .valid = [](const Entries& f) { return f.c != 0 && f.a > 0 && f.a != 1; },
    .title =
        [](const Entries& f) {
          return JoinLine(
              {"Die Exponentialfunktion y = ƒ(x) = "_cp, f.c, " * "_cp, f.a, "^ x !"_cp});
        },
    .compute = [](const Entries& f) { return f; },
    .rows = Rows,
    .graph =
        [](Session& s, const Entries& f, Entry self) {
          // Where At gives nothing, the curve leaves that x out. Only a name is passed on, so
          // shape and points keep their empty defaults.
          return ExtrasGraphPart(s, {[f](double x) { return f.At(x); }, kFineCurveStep}, self,
                                 {"Die Exponentialkurve"});
        },
};

} // namespace

const Entry ExponentialFunctionTask = TaskEntry<kTask>;
