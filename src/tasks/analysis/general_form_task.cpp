// y = ax² + bx + c with a ≠ 0: vertex, zeros, range, monotonicity and shape
// beside the graph.
#include "display/checked_math.h"
#include "display/line_pieces.h"
#include "display/number_text.h"
#include "graph/graph_commands.h"
#include "graph/graph_view.h"
#include "platform/codepage.h"
#include "platform/machine.h"
#include "screen/colours.h"
#include "screen/program_state.h"
#include "screen/screen_routines.h"
#include "screen/task_dialog.h"
#include "screen/task_form.h"
#include "tasks/analysis/analysis_screen.h"
#include "tasks/analysis/analysis_tasks.h"

#include <array>
#include <cmath>
#include <string>

namespace {

struct GeneralFormTexts {
  std::string a, b, c;
};

struct ShapeSentences {
  std::string_view upwards; // a > 0
  std::string_view reflected;
};
// By |a| greater than, equal to and less than 1.
constexpr std::array<ShapeSentences, 3> kShape = {{
    {"Die Parabel ist gestreckt und nicht an der x-Achse gespiegelt !"_cp,
     "Die Parabel ist gestreckt und an der x-Achse gespiegelt !"_cp},
    {"Die Parabel ist eine Normalparabel und nicht an der x-Achse gespiegelt !"_cp,
     "Die Parabel ist eine Normalparabel und an der x-Achse gespiegelt !"_cp},
    {"Die Parabel ist gestaucht und nicht an der x-Achse gespiegelt !"_cp,
     "Die Parabel ist gestaucht und an der x-Achse gespiegelt !"_cp},
}};

std::string_view ShapeSentence(double a) {
  const double size = std::fabs(a);
  const ShapeSentences& row = kShape[size > 1 ? 0 : size == 1 ? 1 : 2];
  return a > 0 ? row.upwards : row.reflected;
}

void GeneralFormInput(Session& session) {
  auto& form = session.program.forms.Of<GeneralFormTexts>();
  GeneralFormTexts& in = form.texts;
  const std::array<TaskDialogItem, 5> items = {{
      {5, 9, "Schreibweise der allgemeinen Form : y = ƒ(x) = ax² + bx + c"_cp},
      {7, 9, "Gib nun bitte a,b und c ein [ a <> 0 ] !"_cp},
      {6, 2, "a = "_cp, 6, 8, &in.a},
      {6, 20, "b = "_cp, 6, 26, &in.b},
      {6, 38, "c = "_cp, 6, 44, &in.c},
  }};
  RunTaskDialog(form.dialogRow, session.program.dialogColumn,
                {3, 9, "Unterprogramm >allgemeine Form<"_cp, items});
}

// Until a is not 0.
void ReadCoefficients(Session& session) {
  auto& form = session.program.forms.Of<GeneralFormTexts>();
  session.graph.cur = AskUntilValid(
      session.machine, [&session] { GeneralFormInput(session); },
      [&] {
        return Parabola{ReadNumber(form.texts.a), ReadNumber(form.texts.b),
                        ReadNumber(form.texts.c)};
      },
      [](const Parabola& f) { return f.a != 0; });
}

// The reflected parabola has its greatest value at the vertex and rises before it.
void WriteRangeAndMonotony(ResultTexts& sheet, double a, double xs, double ys) {
  const bool upwards = a > 0;
  const std::string_view bound = upwards ? "y >= "_cp : "y <= "_cp;
  const double r = RoundTo(ys, 4);
  PrintLineAt(22, kResultColumn, {"Wertebereich :"_cp});
  PrintLineAt(23, kResultColumn, {bound, r});
  sheet.sheetRange = JoinLine({"Wertebereich : "_cp, bound, r});
  const double m = RoundTo(xs, 2);
  sheet.sheetMonotony =
      upwards ? JoinLine({"x < "_cp, m, " mon.fallend x > "_cp, m, " mon.steigend"_cp})
              : JoinLine({"x > "_cp, m, " mon.fallend x < "_cp, m, " mon.steigend"_cp});
  PrintLineAt(25, kResultColumn, {"Monotonieverhalten: "_cp, sheet.sheetMonotony});
}

} // namespace

Transfer GeneralFormTask(Session& session) {
  ProgramState& s = session.program;
  ResultTexts& sheet = s.results;
  SetScreen(kTextMode, kBlue, kYellow);
  ReadCoefficients(session);
  const auto [a, b, c] = session.graph.cur;
  SetScreen(kGraphicsMode, kRed, kYellow);
  sheet.sheetTitle =
      JoinLine({"Die allgemeine Form y = ƒ(x)= "_cp, a, "x² + "_cp, b, "x + "_cp, c});
  ShowTitle(sheet.sheetTitle);
  session.machine.SetColours(kBlue, kYellow);
  DrawShadowFrame(10, 55, 620, 365);

  // The zeros and the vertex come from the normalised form x² + px + q.
  const double p = Divide(b, a);
  const double q = Divide(c, a);
  const double discriminant = Checked(p * p / 4 - q);
  const double xs = p / -2;
  const double ys = Checked(a * (xs * xs) + b * xs + c);

  PrintLineAt(6, kResultColumn, {"Scheitelpunkt :"_cp});
  PrintLineAt(7, kResultColumn, {"S("_cp, RoundTo(xs, 4), ";"_cp, RoundTo(ys, 4), ")"_cp});
  sheet.sheetVertex =
      JoinLine({"Scheitelpunkt : S("_cp, RoundTo(xs, 4), ";"_cp, RoundTo(ys, 4), ")"_cp});

  WriteDiscriminant(sheet, 9, RoundTo(discriminant, 4));

  WriteZeros(sheet, {12, 13}, -p / 2, discriminant, 4);

  PrintLineAt(16, kResultColumn, {"Schnittpunkt mit y-Achse:"_cp});
  PrintLineAt(17, kResultColumn, {"y = "_cp, RoundTo(c, 4)});
  sheet.sheetIntercept = JoinLine({"Schnittpunkt mit der y-Achse : y ="_cp, RoundTo(c, 4)});

  WriteDomain(sheet, 19);

  WriteRangeAndMonotony(sheet, a, xs, ys);

  sheet.sheetShape = ShapeSentence(a);
  PrintLineAt(26, kResultColumn, {sheet.sheetShape});

  DrawAnalysisGraph(session.graph, 220);
  s.resultTag = "UP3";
  return GraphCommandLoop(session, GeneralFormTask);
}
