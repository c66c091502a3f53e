#pragma once

#include "platform/machine.h"

#include <string>

// What the installer will do with targetDir, in two windows with the buttons
// "Installieren" and "Abbrechen"; true when the user chose to install.
bool ConfirmInstall(platform::Machine& pc, const std::string& targetDir);
