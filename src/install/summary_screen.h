#pragma once

#include <string>

// What the installer will do with targetDir, in two windows with the buttons
// "Installieren" and "Abbrechen"; true when the user chose to install.
bool ConfirmInstall(const std::string& targetDir);
