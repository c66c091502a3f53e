#include "install/run_install.h"

#include "screen/window.h"

int RunInstall() {
  KitInit();
  return 0;
}
