/*
 * Copies argv without the program's name; argc 0 gives an empty list.
 */
#include "platform/native/command_line.h"

namespace platform {

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
  return {argv + (argc > 0 ? 1 : 0), argv + argc};
}

} // namespace platform
