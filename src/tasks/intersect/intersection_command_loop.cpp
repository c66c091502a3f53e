/*
 * Loops over prompt, key test and redraw until a key yields a transfer to the main menu or to
 * restart.
 */
#include "tasks/intersect/intersection_command_loop.h"

#include "graph/graph_commands.h"
#include "screen/program_state.h"
#include "screen/screen_routines.h"

Transfer IntersectionCommandLoop(const std::function<void()>& redraw, Entry restart) {
  ProgramState& s = state();
  for (;;) {
    ContinuePrompt(28, 50);
    const std::string& key = s.lastKey;
    if (key == "m" || key == "\x1B") {
      return Transfer::ToMainMenu();
    }
    if (key == "g" || key == "k") {
      ZoomCommand();
    } else if (key == "r") {
      ToggleGrid();
    } else {
      return Transfer::To(restart);
    }
    // The branches that leave have returned by now, so this runs after a zoom or grid change.
    redraw();
  }
}
