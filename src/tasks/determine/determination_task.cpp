/*
 * Draws the panel first, then stores the parabola as the current function and plots it.
 */
#include "tasks/determine/determination_task.h"

#include "graph/coordinate_system.h"
#include "graph/graph_commands.h"
#include "graph/graph_view.h"

void DrawDeterminedParabola(GraphState& g, double p, double q) {
  DrawGraphPanel(g.view, 320, 200, 2);
  g.cur = {1, p, q};
  PlotParabola(g.view, g.cur);
}
