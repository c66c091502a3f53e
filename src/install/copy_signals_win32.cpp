#include "install/copy_signals.h"

#include <atomic>
#include <windows.h>

namespace install {

namespace {

// The console calls its handler in a thread of its own, which reaches
// nothing but a flag of this kind.
std::atomic<bool> stopRequested = false;

BOOL WINAPI RequestStop(DWORD event) {
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) {
    return FALSE; // the window closed, the user logged off: the system ends the program
  }
  stopRequested = true;
  return TRUE;
}

} // namespace

struct CopySignals::Saved {};

CopySignals::CopySignals() {
  stopRequested = false;
  SetConsoleCtrlHandler(RequestStop, TRUE);
}

CopySignals::~CopySignals() {
  SetConsoleCtrlHandler(RequestStop, FALSE);
}

bool CopySignals::StopRequested() const {
  return stopRequested;
}

} // namespace install
