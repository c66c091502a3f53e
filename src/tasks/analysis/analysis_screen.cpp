#include "tasks/analysis/analysis_screen.h"

#include "graph/coordinate_system.h"
#include "graph/graph_commands.h"
#include "screen/program_state.h"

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
