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

struct FromVertexTexts {
  std::string x, y;
};

void FromVertexInput(Session& session) {
  auto& form = session.program.forms.Of<FromVertexTexts>();
  FromVertexTexts& in = form.texts;
  const std::array<TaskDialogItem, 6> items = {{
      {6, 9, "In diesem Programmteil werden zuerst die Koordinaten x und y des"_cp},
      {7, 9, "Scheitelpunktes vorgegeben.Anschließend ermittelt das Programm"_cp},
      {8, 9, "die quadratische Funktion,die genau diesen Scheitelpunkt besitzt."_cp},
      {9, 9, "Gib nun bitte x und y ein !"_cp},
      {7, 2, "x = "_cp, 7, 8, &in.x},
      {7, 20, "y = "_cp, 7, 26, &in.y},
  }};
  RunTaskDialog(form.dialogRow, session.program.dialogColumn,
                {4, 10, "Unterprogramm >Scheitelpunkt vorgeben<"_cp, items});
}

} // namespace

Transfer FromVertexTask(Session& session) {
  auto& form = session.program.forms.Of<FromVertexTexts>();
  ProgramState& s = session.program;
  SetScreen(kTextMode, kWhite, kBlue);
  FromVertexInput(session);
  const double xs = ReadNumber(form.texts.x);
  const double ys = ReadNumber(form.texts.y);
  SetScreen(kGraphicsMode, kYellow, kBlue);
  ShowTitle(JoinLine({"Vorgegebene Koordinaten : x = "_cp, xs, " und y = "_cp, ys}));
  s.results.sheetStatement =
      JoinLine({"Koordinaten des Scheitelpunktes S("_cp, xs, ";"_cp, ys, ") !"_cp});
  session.machine.SetColours(kWhite, kBlue);
  // Chosen so that -p/2 = xs and q - p²/4 = ys.
  const double p = -2 * xs;
  const double q = p * p / 4 + ys;
  ShowNormalAndVertexForm(s.results, p, q);
  DrawDeterminedParabola(session.graph, p, q);
  s.resultTag = "UP6";
  return GraphCommandLoop(session, FromVertexTask);
}
