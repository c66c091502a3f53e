// The command line both programs share: the window by default, --play for a
// headless run of an input script; --printer for the program that prints,
// --drive for the one that copies from drive letters.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

class Machine;

struct ProgramInfo {
  std::string name;                 // as typed on the command line
  std::string description;          // one line for --help
  std::string title;                // the window's, in UTF-8
  std::function<int(Machine&)> run; // the program on the machine; returns its exit status
  bool prints = false;              // takes --printer; prints on the default queue without it
  // Set for a program that takes --drive LETTER=DIR (repeatable): called with
  // each value in order before the run; false rejects it as a usage error.
  std::function<bool(std::string_view)> mapDrive = {};
};

int RunProgram(int argc, char** argv, const ProgramInfo& program);

} // namespace platform
