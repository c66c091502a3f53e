// The graph screen of the quadratic tasks: every command of a graph screen,
// the result sheet's "d" and the store's "s", "c" and "z" among them.
#pragma once

#include "graph/graph_commands.h"
#include "program/graph_screen.h"
#include "program/session.h"
#include "program/transfer.h"

#include <span>

// The command loop on the rows of QuadraticCommands(); every other key leads
// to restart.
Transfer GraphCommandLoop(Session& s, Entry restart);
// Every command of a graph screen, in the order of the key help.
std::span<const GraphCommand> QuadraticCommands();
// The panel at place with f in it as the current function, then the command loop.
Transfer ShowQuadraticGraph(Session& s, const PanelPlace& place, const Parabola& f, Entry restart);
