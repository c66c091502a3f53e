// The program's shared state as at start-up, for tests that run tasks one
// after the other in one process (dialog rows, set once, stay).
#pragma once

#include "graph/graph_view.h"
#include "screen/program_state.h"
#include "screen/screen_routines.h"

namespace testing_support {

inline void FreshProgramState() {
  state() = ProgramState{};
  graphState() = GraphState{};
  ResetInputs(); // every task form's texts
}

} // namespace testing_support
