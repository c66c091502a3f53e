#include "screen/program_state.h"

ProgramState& state() {
  static ProgramState programState;
  return programState;
}
