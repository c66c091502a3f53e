// y = ax³ + bx² + cx + d: its values and its real zeros.
#include "display/checked_math.h"
#include "display/line_pieces.h"
#include "display/number_text.h"
#include "extras/extras_frame.h"
#include "extras/extras_tasks.h"
#include "extras/solve_cubic.h"
#include "extras/value_table.h"
#include "platform/codepage.h"
#include "screen/colours.h"
#include "screen/task_form.h"

#include <array>
#include <cmath>
#include <string>

namespace {

struct CubicTexts {
  std::string a, b, c, d;
};

struct Cubic {
  double a = 0;
  double b = 0;
  double c = 0;
  double d = 0;

  // The powers of a negative x are those of a whole exponent.
  double At(double x) const { return a * std::pow(x, 3) + b * std::pow(x, 2) + c * x + d; }
};

} // namespace

Transfer CubicFunctionTask(Session& session) {
  auto& form = session.program.forms.Of<CubicTexts>();
  const std::array<TaskDialogItem, 6> items = {{
      {5, 9, "Schreibweise der Potenzfunktionen : y = ƒ(x) = ax³ + bx² + cx + d"_cp},
      {7, 9, "Gib nun bitte a,b,c und d ein (a <> 0) !"_cp},
      {6, 2, "a = "_cp, 6, 8, &form.texts.a},
      {6, 20, "b = "_cp, 6, 26, &form.texts.b},
      {8, 2, "c = "_cp, 8, 8, &form.texts.c},
      {8, 20, "d = "_cp, 8, 26, &form.texts.d},
  }};
  const Cubic f = StartExtrasTask(
      session, form.dialogRow, {11, "Unterprogramm >Kubische Funktion<"_cp, items},
      [&] {
        return Cubic{ReadNumber(form.texts.a), ReadNumber(form.texts.b), ReadNumber(form.texts.c),
                     ReadNumber(form.texts.d)};
      },
      [](const Cubic& f) { return f.a != 0; });

  ExtrasGraphScreen(session, kRed,
                    JoinLine({"Die kubische Funktion y = ƒ(x) = "_cp, f.a, "* x³ +"_cp, f.b,
                              "* x² +"_cp, f.c, "x +"_cp, f.d, " !"_cp}),
                    kWhite);
  PrintValueTable(
      session.machine, [&f](double x) { return RoundTo(Checked(f.At(x)), 2); }, TableRows::Two);
  SolveCubic(session.machine, f.a, f.b, f.c, f.d);

  return ExtrasGraphPart(session, {[f](double x) { return f.At(x); }}, CubicFunctionTask);
}
