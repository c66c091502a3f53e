/*
 * Holds the kit's single Memory, built on the first call.
 */
#include "screen/kit_memory.h"

namespace kit {

Memory& memory() {
  static Memory kitMemory;
  return kitMemory;
}

} // namespace kit
