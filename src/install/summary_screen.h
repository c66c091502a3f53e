#pragma once

#include "screen/window.h"

#include <string>

// What the installer will do with targetDir, in two windows with the buttons
// "Installieren" and "Abbrechen"; true when the user chose to install.
bool ConfirmInstall(kit::Kit& kit, const std::string& targetDir);
