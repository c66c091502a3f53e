// y = mx + n: its zero, where it meets the y axis and whether it rises.
#include "display/checked_math.h"
#include "display/line_pieces.h"
#include "display/number_text.h"
#include "extras/extras_frame.h"
#include "extras/extras_tasks.h"
#include "extras/value_table.h"
#include "platform/codepage.h"
#include "screen/colours.h"
#include "screen/task_form.h"

#include <array>
#include <string>

namespace {

struct LinearTexts {
  std::string m, n;
};

struct Line {
  double m = 0;
  double n = 0;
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

} // namespace

Transfer LinearFunctionTask(Session& session) {
  auto& form = session.program.forms.Of<LinearTexts>();
  const std::array<TaskDialogItem, 4> items = {{
      {5, 9, "Schreibweise der linearen Funktion : y = ƒ(x) = mx + n"_cp},
      {7, 9, "Gib nun bitte m und n ein !"_cp},
      {6, 2, "m = "_cp, 6, 8, &form.texts.m},
      {6, 20, "n = "_cp, 6, 26, &form.texts.n},
  }};
  const Line line = StartExtrasTask(
      session, form.dialogRow, {9, "Unterprogramm >lineare Funktion<"_cp, items},
      [&] {
        return Line{ReadNumber(form.texts.m), ReadNumber(form.texts.n)};
      },
      kAnyEntries);
  const double m = line.m;
  const double n = line.n;

  ExtrasGraphScreen(session, kYellow,
                    JoinLine({"Die lineare Funktion y = ƒ(x) = "_cp, m, "x +"_cp, n, " !"_cp}),
                    kWhite);
  if (m != 0) {
    PrintLineAt(session.machine, 27, 4, {"Nullstelle : "_cp, RoundTo(Divide(-n, m), 3)});
  } else {
    PrintLineAt(session.machine, 27, 4, {"keine Nullstelle !"_cp});
  }
  const std::string interceptText = JoinLine({"Schnittpunkt mit y-Achse : y = "_cp, RoundTo(n, 3)});
  PrintLineAt(session.machine, 28, 4, {interceptText, Course(m)});
  PrintValueTable(
      session.machine, [m, n](double x) { return RoundTo(Checked(m * x + n), 2); }, TableRows::Two);

  return ExtrasGraphPart(session, {[m, n](double x) { return x * m + n; }}, LinearFunctionTask);
}
