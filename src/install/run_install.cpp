/*
 * Takes the installer from the welcome line through the dialog and the summary to the copy, and
 * turns the outcome into an exit status. One CopyReport serves the whole copy, and its losses are
 * looked at only after the copy has ended.
 */
#include "install/run_install.h"

#include "install/copy_files.h"
#include "install/copy_report.h"
#include "install/copy_signals.h"
#include "install/install_dialog.h"
#include "install/summary_screen.h"
#include "platform/backend.h"
#include "platform/codepage.h"
#include "platform/machine.h"
#include "screen/colours.h"
#include "screen/screen_routines.h"
#include "screen/window.h"

namespace {

constexpr int kFailed = 1;

// The report stays until a key; the end of the input (the window closed, the
// script used up) ends the wait too, without hiding a failure.
int AfterKey(platform::Machine& pc, int status) {
  // An exit with status 0 during the wait is swallowed, so a failed copy still returns its 1; any
  // other status goes on to the caller.
  try {
    const kit::ShownKeys shown(pc, kit::AnyKeyGoesOn());
    pc.WaitKey();
  } catch (const platform::ProgramExit& exit) {
    if (exit.status != 0) {
      throw;
    }
  }
  return status;
}

install::CopyOutcome Copy(const install::DriveMap& drives, const std::string& targetDir,
                          CopyReport& report) {
  // Lives until the copy returns, because the stop callback asks it by reference.
  const install::CopySignals signals;
  return install::InstallDistribution(
      drives, platform::ToUtf8(targetDir),
      [&report](const std::string& line) { report.Show(line); },
      [&signals] { return signals.StopRequested(); });
}

} // namespace

int RunInstall(platform::Machine& pc, const install::DriveMap& drives) {
  kit::Kit kit(pc);
  SetScreen(pc, kTextMode, kRed, kCyan);
  pc.Locate(3, 10);
  pc.Print("Willkommen im Install-Programm für Parabolix 1.0 !"_cp);
  std::string targetDir = "c:\\parabolx";
  DialogPlace dialogPlace;
  InstallDialog(kit, dialogPlace, targetDir);
  if (!ConfirmInstall(kit, targetDir)) {
    return 0;
  }
  pc.ClearScreen();
  CopyReport report(pc);
  const install::CopyOutcome outcome = Copy(drives, targetDir, report);
  if (outcome == install::CopyOutcome::Stopped) {
    return kFailed; // asked to end: no wait for a key
  }
  // Comes before the outcome is judged: a complete copy whose report was lost still ends with 1.
  if (report.Lost()) {
    report.Show("Der Bericht konnte nicht vollständig ausgegeben werden.");
    return AfterKey(pc, kFailed);
  }
  return AfterKey(pc, outcome == install::CopyOutcome::Copied ? 0 : kFailed);
}
