/*
 * Starts the installer: hands RunProgram the run and the drive option handler, which both work on
 * one DriveMap.
 */
#include "install/drive_map.h"
#include "install/run_install.h"
#include "platform/program_main.h"

int main(int argc, char** argv) {
  // The lambdas hold it by reference, so it must outlive RunProgram.
  auto drives = install::DriveMap::Defaults();
  return platform::RunProgram(
      argc, argv,
      {.name = "install",
       .description = "Installs Parabolix 1.0 into a directory of your choice.",
       .title = "PX10 Installation",
       .run = [&drives](platform::Machine& pc) { return RunInstall(pc, drives); },
       .mapDrive = [&drives](std::string_view option) { return drives.MapOption(option); }});
}
