// The graph screen of the quadratic tasks: its commands and the function store.
#pragma once

#include "graph/graph_screen.h"
#include "platform/graphics_screen.h"
#include "screen/transfer.h"

#include <span>
#include <string>
#include <vector>

// Makes the origin and colour scheme those of the graph view, where the
// commands redraw, and draws the panel there at the current scale and grid.
void DrawGraphPanel(platform::GraphicsScreen& screen, GraphView& view, int originX, int originY,
                    int colourScheme);
// The panel and the current function in it.
void RedrawGraph(Session& s);
// Where a quadratic task's graph stands: the panel's origin and colour scheme.
struct PanelPlace {
  int originX, originY, colourScheme;
};
// The panel there with f in it as the current function.
void DrawQuadraticGraph(Session& s, const PanelPlace& place, const Parabola& f);
// That, then the command loop.
Transfer ShowQuadraticGraph(Session& s, const PanelPlace& place, const Parabola& f, Entry restart);

// The command loop of the quadratic tasks' graph screen, on the rows of
// QuadraticCommands(); every other key leads to restart.
Transfer GraphCommandLoop(Session& s, Entry restart);
// Every command of a graph screen, in the order of the key help.
std::span<const GraphCommand> QuadraticCommands();
// The quadratic graph's description: the current parabola and the stored one
// while "z" has drawn it.
std::vector<std::string> DescribeQuadraticGraph(const GraphState& g);
// "s" stores the current function, "c" empties the store, "z" says nothing is stored.
void StoreCommand(Session& s, char key);
