/*
 * Gives all callers one shared State through a function-local static.
 */
#include "screen/kit_state.h"

namespace kit {

State& state() {
  static State kitState;
  return kitState;
}

} // namespace kit
