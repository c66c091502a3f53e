#include "install/run_install.h"
#include "platform/program_main.h"

int main(int argc, char** argv) {
  return platform::RunProgram(
      argc, argv,
      {"install", "Installs Parabolix 1.0 into a directory of your choice.", RunInstall});
}
