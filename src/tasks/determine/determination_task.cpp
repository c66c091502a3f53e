#include "tasks/determine/determination_task.h"

#include "graph/coordinate_system.h"
#include "graph/graph_commands.h"
#include "graph/graph_view.h"

void DrawDeterminedParabola(double p, double q) {
  DrawGraphPanel(320, 200, 2);
  GraphState& g = graphState();
  g.cur = {1, p, q};
  PlotParabola(g.view, g.cur);
}
