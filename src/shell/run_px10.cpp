#include "shell/run_px10.h"

#include "screen/program_state.h"
#include "screen/window.h"
#include "shell/screen_loop.h"

int RunPx10() {
  KitInit();
  state().piValue = 3.141592654;
  return RunScreens(Transfer::ToMainMenu());
}
