// The command line both programs share: the window by default, --play for a
// headless run of an input script; --printer for the program that prints.
#pragma once

#include <functional>
#include <string>

namespace platform {

struct ProgramInfo {
  std::string name;         // as typed on the command line
  std::string description;  // one line for --help
  std::function<int()> run; // the program; returns its exit status
  bool prints = false;      // takes --printer; prints on the default queue without it
};

int RunProgram(int argc, char** argv, const ProgramInfo& program);

} // namespace platform
