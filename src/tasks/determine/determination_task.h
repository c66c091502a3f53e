// The graph the three determination tasks share.
#pragma once

#include "graph/graph_view.h"

// The panel at (320, 200) in scheme 2 with y = x² + px + q as the current function.
void DrawDeterminedParabola(GraphState& g, double p, double q);
