// A session of px10 on a scripted machine, fresh as at start-up: each test
// makes its own, so nothing one test leaves stays for the next.
#pragma once

#include "program/session.h"
#include "support/scripted_machine.h"

namespace testing_support {

class ScriptedSession : public ScriptedMachine {
public:
  Session session{machine()};

  // Back to the state at start-up, as a new run would begin.
  void Restart() {
    session.graph = GraphState{};
    session.program = ProgramState{};
    session.kit = kit::Kit(machine());
  }
};

} // namespace testing_support
