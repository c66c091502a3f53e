// Snapshots of the play mode: NAME.txt (mode, beeps, characters, attributes)
// and NAME.png (the picture).
#pragma once

#include "platform/machine.h"

#include <string>

namespace platform {

std::string SnapshotText(const Machine& machine);
// Writes DIR/NAME.txt and DIR/NAME.png; false if either cannot be written.
bool WriteSnapshot(const Machine& machine, const std::string& dir, const std::string& name);

} // namespace platform
