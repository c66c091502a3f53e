#include "display/line_pieces.h"
#include "display/number_text.h"
#include "graph/graph_commands.h"
#include "platform/codepage.h"
#include "platform/machine.h"
#include "screen/colours.h"
#include "screen/program_state.h"
#include "screen/screen_routines.h"
#include "screen/task_dialog.h"
#include "screen/task_form.h"
#include "tasks/determine/determination_task.h"
#include "tasks/determine/determine_tasks.h"
#include "tasks/determine/normal_and_vertex_form.h"

#include <array>
#include <string>

namespace {

struct FromZerosTexts {
  std::string xo1, xo2;
};

void FromZerosInput(Session& session) {
  auto& form = session.program.forms.Of<FromZerosTexts>();
  FromZerosTexts& in = form.texts;
  const std::array<TaskDialogItem, 6> items = {{
      {6, 9, "In diesem Programmteil werden erst zwei Nullstellen vorgegeben."_cp},
      {7, 9, "Dann wird vom Programm diejenige quadratische Funktion bestimmt,"_cp},
      {8, 9, "die genau diese beiden Nullstellen besitzt."_cp},
      {9, 9, "Gib nun bitte xo1 und xo2 ein !"_cp},
      {7, 2, "xo1 = "_cp, 7, 8, &in.xo1},
      {7, 20, "xo2 = "_cp, 7, 26, &in.xo2},
  }};
  RunTaskDialog(form.dialogRow, session.program.dialogColumn,
                {4, 10, "Unterprogramm >Nullstellen vorgeben<"_cp, items});
}

} // namespace

Transfer FromZerosTask(Session& session) {
  auto& form = session.program.forms.Of<FromZerosTexts>();
  ProgramState& s = session.program;
  SetScreen(kTextMode, kWhite, kLightGreen);
  FromZerosInput(session);
  const double xo1 = ReadNumber(form.texts.xo1);
  const double xo2 = ReadNumber(form.texts.xo2);
  SetScreen(kGraphicsMode, kBlue, kLightGreen);
  s.results.sheetStatement =
      JoinLine({"vorgegebene Nullstellen : xo1 ="_cp, xo1, " und xo2 ="_cp, xo2});
  ShowTitle(s.results.sheetStatement);
  session.machine.SetColours(kWhite, kLightGreen);
  const double p = -1 * (xo2 + xo1);
  const double q = xo2 * xo1;
  ShowNormalAndVertexForm(s.results, p, q);
  DrawDeterminedParabola(session.graph, p, q);
  s.resultTag = "UP5";
  return GraphCommandLoop(session, FromZerosTask);
}
