// What the graph screens' commands do to the graph view and its picture:
// zoom, grid, redraw and the function store. Their keys and loop are the
// program's (program/graph_screen.h).
#pragma once

#include "graph/graph_view.h"
#include "graph/parabola.h"
#include "platform/graphics_screen.h"
#include "platform/machine.h"

#include <string>
#include <vector>

// "g" one step larger up to 135, "k" one step smaller down to 5; at either
// limit the scale stays. The machine is told the view's scale.
void Zoom(platform::Machine& pc, GraphView& view, char key);
void ToggleGrid(GraphView& view);
// "r": the grid switched, and the machine told which way.
void GridCommand(platform::Machine& pc, GraphView& view);

// Makes the origin and colour scheme those of the graph view, where the
// commands redraw, and draws the panel there at the current scale and grid.
void DrawGraphPanel(platform::GraphicsScreen& screen, GraphView& view, int originX, int originY,
                    int colourScheme);
// The panel and the current function in it.
void RedrawGraph(platform::GraphicsScreen& screen, GraphState& graph);
// Where a quadratic task's graph stands: the panel's origin and colour scheme.
struct PanelPlace {
  int originX, originY, colourScheme;
};
// The panel there with f in it as the current function.
void DrawQuadraticGraph(platform::GraphicsScreen& screen, GraphState& graph,
                        const PanelPlace& place, const Parabola& f);

// "s" stores the current function, "c" empties the store, "z" says nothing is stored.
void StoreCommand(platform::Machine& pc, GraphState& graph, char key);
// "z": the stored function into the picture, or a beep and that nothing is stored.
void RecallCommand(platform::Machine& pc, GraphState& graph);
// The quadratic graph's description: the current parabola and the stored one
// while "z" has drawn it.
std::vector<std::string> DescribeQuadraticGraph(const GraphState& g);
