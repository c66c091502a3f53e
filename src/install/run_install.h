#pragma once

#include "install/drive_map.h"
#include "platform/machine.h"

// The installer's run: the welcome line, the path dialog, the summary and,
// when confirmed, the copy with its report. The exit status is 0 after a full
// copy and after "Abbrechen", else 1: after a fault, a stop asked for by a
// signal (which ends the run at once) and a report standard output lost.
int RunInstall(platform::Machine& pc, const install::DriveMap& drives);
