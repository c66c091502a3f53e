#include "tasks/determine/determination_task.h"

#include "graph/coordinate_system.h"
#include "screen/program_state.h"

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
