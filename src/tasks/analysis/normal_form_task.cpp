// y = x² + px + q: vertex, zeros, vertex form and the rest beside the graph.
#include "display/checked_math.h"
#include "display/equation_text.h"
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
#include <string>

namespace {

struct NormalFormTexts {
  std::string p, q;
};

constexpr SignVariantTable kHeadline = {{
    {"Die Normalform y = ƒ (x) = x² + "_cp, "x +"_cp},
    {"Die Normalform y = ƒ (x) = x² + "_cp, "x "_cp},
    {"Die Normalform y = ƒ (x) = x²"_cp, "x +"_cp},
    {"Die Normalform y = ƒ (x) = x²"_cp, "x "_cp},
}};

void NormalFormInput(Session& session) {
  auto& form = session.program.forms.Of<NormalFormTexts>();
  NormalFormTexts& in = form.texts;
  const std::array<TaskDialogItem, 4> items = {{
      {5, 9, "Schreibweise der Normalform : y = ƒ(x) = x² + px + q"_cp},
      {7, 9, "Gib nun bitte p und q ein !"_cp},
      {6, 2, "p = "_cp, 6, 8, &in.p},
      {6, 20, "q = "_cp, 6, 26, &in.q},
  }};
  RunTaskDialog(form.dialogRow, session.program.dialogColumn,
                {3, 9, "Unterprogramm >Normalform<"_cp, items});
}

} // namespace

Transfer NormalFormTask(Session& session) {
  auto& form = session.program.forms.Of<NormalFormTexts>();
  ProgramState& s = session.program;
  ResultTexts& sheet = s.results;
  SetScreen(kTextMode, kWhite, kLightMagenta);
  NormalFormInput(session);
  const double p = ReadNumber(form.texts.p);
  const double q = ReadNumber(form.texts.q);
  SetScreen(kGraphicsMode, kYellow, kLightMagenta);
  sheet.sheetTitle = SignVariantLine(kHeadline, SignVariant(p, q), p, q);
  ShowTitle(sheet.sheetTitle);
  session.machine.SetColours(kWhite, kLightMagenta);
  DrawShadowFrame(10, 55, 620, 365);

  const double discriminant = Checked(p * p / 4 - q);
  const double xs = p / -2;
  const double ys = -discriminant;

  PrintLineAt(5, kResultColumn, {"Scheitelpunkt :"_cp});
  PrintLineAt(6, kResultColumn, {"S("_cp, RoundTo(xs, 3), ";"_cp, RoundTo(ys, 3), ")"_cp});
  sheet.sheetVertex = JoinLine({"Scheitelpunkt : S("_cp, RoundTo(xs, 3), ";"_cp, ys, ")"_cp});

  // The case goes by the exact terms, the line shows them rounded.
  const double d = p / 2;
  const double e = -discriminant;
  sheet.sheetToVertexForm =
      SignVariantLine(kToVertexFormPieces, SignVariant(d, e), RoundTo(d, 3), RoundTo(e, 3));
  PrintLineAt(26, kResultColumn, {sheet.sheetToVertexForm});

  WriteDiscriminant(sheet, 8, RoundTo(discriminant, 4));

  WriteZeros(sheet, {11, 13}, -p / 2, discriminant, 3, 4);

  PrintLineAt(15, kResultColumn, {"Schnittpunkt mit y-Achse:"_cp});
  PrintLineAt(16, kResultColumn, {"y = "_cp, RoundTo(q, 3)});
  sheet.sheetIntercept = JoinLine({"Schnittpunkt mit der y-Achse : y ="_cp, RoundTo(q, 3)});

  WriteDomain(sheet, 18);

  PrintLineAt(21, kResultColumn, {"Wertebereich :"_cp});
  PrintLineAt(22, kResultColumn, {"y >= "_cp, -RoundTo(discriminant, 3)});
  sheet.sheetRange = JoinLine({"Wertebereich : y >= "_cp, -RoundTo(discriminant, 3)});

  const double m = RoundTo(xs, 3);
  PrintLineAt(24, kResultColumn, {"für x < "_cp, m, "mon.fallend"_cp});
  PrintLineAt(25, kResultColumn, {"für x > "_cp, m, "mon.steigend"_cp});
  sheet.sheetMonotony =
      JoinLine({"Monotonie : für x <"_cp, m, " mon.fallend und für x >"_cp, m, " mon.steigend"_cp});

  session.graph.cur = {1, p, q};
  DrawAnalysisGraph(session.graph, 210);
  s.resultTag = "UP2";
  return GraphCommandLoop(session, NormalFormTask);
}
