/*
 * Holds the one ProgramState, built on first use, and registers the reset of its results.
 */
#include "screen/program_state.h"

#include "screen/menu_reset.h"

ProgramState& state() {
  static ProgramState programState;
  return programState;
}

namespace {
const MenuReset kResultsReset{[] {
  state().resultTag.clear();
  state().results.EmptyForMenu();
}};
} // namespace
