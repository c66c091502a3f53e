// One run of px10: the machine it runs on, its window kit and all that its screens, tasks
// and commands share. Made at start-up and handed to every one of them;
// nothing of it lives anywhere else.
#pragma once

#include "graph/graph_view.h"
#include "program/program_state.h"
#include "screen/window.h"

#include <string>

namespace platform {
class Machine;
}

struct Session {
  explicit Session(platform::Machine& pc) : machine(pc), kit(pc) {}
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  platform::Machine& machine;
  kit::Kit kit; // the window kit on this machine
  GraphState graph;
  ProgramState program;
  std::string taskTitle; // of the task running, as its menu names it (UTF-8)
};

// Whenever a menu is shown: every task form's texts, resultTag and some
// result lines emptied, the scale back to 20; grid and store stay.
inline void ResetInputs(Session& s) {
  s.program.EmptyForMenu();
  s.graph.view.scale = kStartScale;
}
