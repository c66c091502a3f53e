#pragma once

#include "screen/window.h"

#include <string>

// The path dialog: edits targetDir until Esc, which goes on with the text as
// edited; Enter only ends the edit. Reopens where it was left.
void InstallDialog(kit::Kit& kit, std::string& targetDir);
