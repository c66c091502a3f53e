#include "tasks/determine/determination_task.h"

#include "graph/coordinate_system.h"
#include "graph/graph_commands.h"
#include "screen/program_state.h"

void DrawDeterminedParabola(double p, double q) {
  ProgramState& s = state();
  DrawGraphPanel(320, 200, 2);
  s.curA = 1;
  s.curB = p;
  s.curC = q;
  PlotParabola(s.originX, s.originY, s.colourScheme, s.scale, s.curA, s.curB, s.curC);
}
