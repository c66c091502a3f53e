/*
 * Runs one session from the main menu to its exit status.
 */
#include "shell/run_px10.h"

#include "program/session.h"
#include "shell/screen_loop.h"

int RunPx10(platform::Machine& machine) {
  Session session(machine);
  return RunScreens(session, Transfer::ToMainMenu());
}
