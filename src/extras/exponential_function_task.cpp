// y = c·a^x: its values and whether it rises or falls.
#include "display/line_pieces.h"
#include "display/number_text.h"
#include "extras/extras_frame.h"
#include "extras/extras_tasks.h"
#include "extras/scaled_power.h"
#include "extras/value_table.h"
#include "platform/codepage.h"
#include "screen/colours.h"
#include "screen/task_form.h"

#include <array>
#include <optional>
#include <string>

namespace {

struct ExponentialTexts {
  std::string c, a;
};

struct Exponential {
  double c = 0;
  double a = 0;

  // Nothing where it is too large to be computed.
  std::optional<double> At(double x) const { return ScaledPower(a, x, c); }
};

// By the base, above 1 first, and the factor, positive first.
constexpr std::array<std::string_view, 4> kCourseTexts = {
    "Keine Nullstelle , eineindeutig und monoton steigend !",
    "Keine Nullstelle , eineindeutig und monoton fallend !",
    "Keine Nullstelle , eineindeutig und monoton fallend !",
    "Keine Nullstelle , eineindeutig und monoton steigend !",
};

std::string_view Course(const Exponential& f) {
  return kCourseTexts[(f.a > 1 ? 0 : 2) + (f.c > 0 ? 0 : 1)];
}

} // namespace

Transfer ExponentialFunctionTask(Session& session) {
  auto& form = session.program.forms.Of<ExponentialTexts>();
  const std::array<TaskDialogItem, 5> items = {{
      {5, 9, "Schreibweise der Exponentialfkt.: y = ƒ(x) = c * a^x"_cp},
      {7, 9, "(c <> 0 ; a > 0 ; a <> 1)"_cp},
      {9, 9, "Gib nun bitte c und a ein !"_cp},
      {8, 2, "c = "_cp, 8, 8, &form.texts.c},
      {8, 20, "a = "_cp, 8, 26, &form.texts.a},
  }};
  const Exponential f = StartExtrasTask(
      session, form.dialogRow, {11, "Unterprogramm >Exponentialfunktionen<"_cp, items},
      [&] {
        return Exponential{ReadNumber(form.texts.c), ReadNumber(form.texts.a)};
      },
      [](const Exponential& f) { return f.c != 0 && f.a > 0 && f.a != 1; });

  ExtrasGraphScreen(
      session, kYellow,
      JoinLine({"Die Exponentialfunktion y = ƒ(x) = "_cp, f.c, " * "_cp, f.a, "^ x !"_cp}), kWhite);
  PrintValueTable(
      session.machine, [&f](double x) -> TableEntry { return TableText(f.At(x)); },
      TableRows::Three);
  PrintLineAt(session.machine, 28, 4, {Course(f)});

  return ExtrasGraphPart(session, {[f](double x) { return f.At(x); }, kFineCurveStep},
                         ExponentialFunctionTask);
}
