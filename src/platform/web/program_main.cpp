// The program on the web page: no command line, the page's printer.
#include "platform/program_main.h"

#include "platform/machine.h"
#include "platform/web/backend.h"
#include "platform/web/printer.h"

#include <exception>

namespace platform {

int RunProgram(int, char**, const ProgramInfo& program) {
  int status = 0;
  try {
    BrowserBackend backend;
    Machine machine(backend);
    machine.ConnectPrinter(MakeBrowserPrinter(BrowserBackend::PrintSheet));
    try {
      status = program.run(machine);
    } catch (const ProgramExit& exit) {
      status = exit.status;
    }
  } catch (const std::exception& error) {
    BrowserBackend::ShowFailure(program.name + ": " + error.what());
    return 1;
  }
  BrowserBackend::ShowEnd(status);
  return status;
}

} // namespace platform
