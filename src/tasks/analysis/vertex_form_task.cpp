// y = (x + d)² + e: vertex, normal form, zeros and the rest beside the graph.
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

struct VertexFormTexts {
  std::string d, e;
};

constexpr SignVariantTable kHeadline = {{
    {"Die Scheitelpunktsform y = ƒ(x) = (x + "_cp, ")² +"_cp},
    {"Die Scheitelpunktsform y = ƒ(x) = (x + "_cp, ")² "_cp},
    {"Die Scheitelpunktsform y = ƒ(x) = (x "_cp, ")² + "_cp},
    {"Die Scheitelpunktsform y = ƒ(x) = (x "_cp, ")² "_cp},
}};

constexpr SignVariantTable kToNormalForm = {{
    {"umgewandelt in Normalform : y = ƒ(x) = x² + "_cp, "x + "_cp},
    {"umgewandelt in Normalform : y = ƒ(x) = x² + "_cp, "x "_cp},
    {"umgewandelt in Normalform : y = ƒ(x) = x² "_cp, "x + "_cp},
    {"umgewandelt in Normalform : y = ƒ(x) = x² "_cp, "x "_cp},
}};

void VertexFormInput(Session& session) {
  auto& form = session.program.forms.Of<VertexFormTexts>();
  VertexFormTexts& in = form.texts;
  const std::array<TaskDialogItem, 4> items = {{
      {5, 9, "Schreibweise der Scheitelpunktsform : y = ƒ(x) = (x + d)² + e"_cp},
      {7, 9, "Gib nun bitte d und e ein !"_cp},
      {6, 2, "d = "_cp, 6, 8, &in.d},
      {6, 20, "e = "_cp, 6, 26, &in.e},
  }};
  RunTaskDialog(form.dialogRow, session.program.dialogColumn,
                {3, 9, "Unterprogramm >Scheitelpunktsform<"_cp, items});
}

} // namespace

Transfer VertexFormTask(Session& session) {
  auto& form = session.program.forms.Of<VertexFormTexts>();
  ProgramState& s = session.program;
  ResultTexts& sheet = s.results;
  SetScreen(kTextMode, kWhite, kCyan);
  VertexFormInput(session);
  const double d = ReadNumber(form.texts.d);
  const double e = ReadNumber(form.texts.e);
  SetScreen(kGraphicsMode, kRed, kCyan);
  sheet.sheetTitle = SignVariantLine(kHeadline, SignVariant(d, e), d, e);
  ShowTitle(sheet.sheetTitle);
  session.machine.SetColours(kBlue, kCyan);
  DrawShadowFrame(10, 60, 620, 360);

  PrintLineAt(6, kResultColumn, {"Scheitelpunkt :"_cp});
  PrintLineAt(7, kResultColumn, {"S("_cp, -d, ";"_cp, e, ")"_cp});
  sheet.sheetVertex = JoinLine({"Scheitelpunkt : S("_cp, -d, ";"_cp, e, ")"_cp});

  const double intercept = Checked(d * d + e);
  const double p = RoundTo(Checked(2 * d), 3);
  const double q = RoundTo(intercept, 3);
  sheet.sheetToNormalForm = SignVariantLine(kToNormalForm, SignVariant(p, q), p, q);
  PrintLineAt(26, kResultColumn, {sheet.sheetToNormalForm});

  WriteDiscriminant(sheet, 9, -e);

  WriteZeros(sheet, {12, 14}, -d, -e, 3); // the discriminant of the form is -e

  PrintLineAt(16, kResultColumn, {"Schnittpunkt mit y-Achse:"_cp});
  PrintLineAt(17, kResultColumn, {"y = "_cp, RoundTo(intercept, 3)});
  sheet.sheetIntercept =
      JoinLine({"Schnittpunkt mit der y-Achse : y = "_cp, RoundTo(intercept, 3)});

  WriteDomain(sheet, 19);

  PrintLineAt(22, kResultColumn, {"Wertebereich :"_cp});
  PrintLineAt(23, kResultColumn, {"y >= "_cp, e});
  sheet.sheetRange = JoinLine({"Wertebereich : y >= "_cp, e});

  const std::string monotony =
      JoinLine({"für x < "_cp, -d, " mon.fallend und für x > "_cp, -d, " mon.steigend"_cp});
  PrintLineAt(25, kResultColumn, {monotony});
  sheet.sheetMonotony = JoinLine({"Monotonie : "_cp, monotony});

  session.graph.cur = {1, p, q};
  DrawAnalysisGraph(session.graph, 220);
  s.resultTag = "UP1";
  return GraphCommandLoop(session, VertexFormTask);
}
