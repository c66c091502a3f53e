#include "tasks/analysis/analysis_screen.h"

#include "graph/coordinate_system.h"
#include "graph/graph_commands.h"
#include "screen/program_state.h"
#include "screen/screen_routines.h"
#include "screen/window.h"

namespace {

constexpr int kFieldRow = 6;
constexpr int kFieldOffset = 6;
constexpr int kFieldLength = 8;
constexpr int kFieldDecimals = 4;

} // namespace

void RunAnalysisDialog(int& dialogRow, std::string_view title, std::string_view notation,
                       std::string_view request, std::initializer_list<InputField> fields) {
  if (dialogRow == 0) {
    dialogRow = 3;
  }
  KitSetMaxFieldWidth(30);
  KitDialogOpen(dialogRow, state().dialogColumn, 9, 68, title, true);
  KitPrintAt(5, 9, notation);
  KitPrintAt(7, 9, request);
  for (const InputField& field : fields) {
    KitNumberField(kFieldRow, field.labelCol, field.label, kFieldRow, field.labelCol + kFieldOffset,
                   kNumericField, kFieldLength, kFieldDecimals, *field.text);
  }
  RunInputDialog();
}

void DrawAnalysisGraph(int originY) {
  ProgramState& s = state();
  s.colourScheme = 1;
  s.originX = 420;
  s.originY = originY;
  DrawCoordinateSystem(s.originX, s.originY, s.colourScheme, s.scale, s.gridFlag);
  PlotParabola(s.originX, s.originY, s.colourScheme, s.scale, s.curA, s.curB, s.curC);
}

Transfer RunCommandsThenLeave(Entry task) {
  if (GraphCommandLoop() == GraphOutcome::RestartTask) {
    return Transfer::To(task);
  }
  return Transfer::ToMainMenu();
}
