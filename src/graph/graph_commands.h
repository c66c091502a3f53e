// The one-letter commands of the quadratic tasks' graph screen and the function store.
#pragma once

#include "screen/transfer.h"

enum class GraphOutcome {
  RestartTask, // a key that is no command: the task starts over with its dialog
  MainMenu,    // "m" or Esc
};

// Prompts and acts on commands until "m", Esc or a key that is no command.
GraphOutcome GraphCommandLoop();
// Makes the origin and colour scheme those of the graph view, where the
// commands redraw, and draws the panel there at the current scale and grid.
void DrawGraphPanel(int originX, int originY, int colourScheme);
// GraphCommandLoop, then on to restart (a key that is no command) or the main menu.
Transfer RunGraphCommands(Entry restart);
// Acts on lastKey "g" (one step larger, up to 135) or "k" (one step smaller, down to 5).
void ZoomCommand();
// Acts on lastKey "s" (store curA..curC), "c" (empty the store) or "z" (nothing stored).
void StoreCommand();
void ToggleGrid();
