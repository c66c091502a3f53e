#include "tasks/determine/determination_task.h"

#include "graph/coordinate_system.h"
#include "graph/graph_commands.h"
#include "screen/screen_routines.h"
#include "screen/window.h"

namespace {
constexpr int kFirstDialogRow = 4;
constexpr int kDialogWidth = 68;
constexpr int kMaxFieldWidth = 30;
constexpr int kFieldLength = 8;
constexpr int kFieldDecimals = 4;
} // namespace

void RunDeterminationDialog(int& dialogRow, const DialogLayout& layout) {
  ProgramState& s = state();
  if (dialogRow == 0) {
    dialogRow = kFirstDialogRow;
  }
  KitSetMaxFieldWidth(kMaxFieldWidth);
  KitDialogOpen(dialogRow, s.dialogColumn, layout.height, kDialogWidth, layout.title, true);
  for (const DialogItem& item : layout.items) {
    if (item.input == nullptr) {
      KitPrintAt(item.row, item.col, item.text);
    } else {
      KitNumberField(item.row, item.col, item.text, item.fieldRow, item.fieldCol, kNumericField,
                     kFieldLength, kFieldDecimals, s.inputs.*item.input);
    }
  }
  RunInputDialog();
}

void DrawDeterminedParabola(double p, double q) {
  ProgramState& s = state();
  s.originX = 320;
  s.originY = 200;
  s.colourScheme = 2;
  DrawCoordinateSystem(s.originX, s.originY, s.colourScheme, s.scale, s.gridFlag);
  s.curA = 1;
  s.curB = p;
  s.curC = q;
  PlotParabola(s.originX, s.originY, s.colourScheme, s.scale, s.curA, s.curB, s.curC);
}

Transfer RunGraphCommands(std::string_view tag, Entry restart) {
  state().resultTag = tag;
  return GraphCommandLoop() == GraphOutcome::RestartTask ? Transfer::To(restart)
                                                         : Transfer::ToMainMenu();
}
