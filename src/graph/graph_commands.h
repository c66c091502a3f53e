// The one-letter commands of the quadratic tasks' graph screen and the function store.
#pragma once

enum class GraphOutcome {
  RestartTask, // a key that is no command: the task starts over with its dialog
  MainMenu,    // "m" or Esc
};

// Prompts and acts on commands until "m", Esc or a key that is no command.
GraphOutcome GraphCommandLoop();
// Acts on lastKey "s" (store curA..curC), "c" (empty the store) or "z" (nothing stored).
void StoreCommand();
void ToggleGrid();
