#include "shell/run_px10.h"

#include "screen/window.h"
#include "shell/screen_loop.h"

int RunPx10() {
  KitInit();
  return RunScreens(Transfer::ToMainMenu());
}
