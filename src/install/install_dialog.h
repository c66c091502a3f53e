#pragma once

#include "screen/window.h"

#include <string>

// Where the path dialog opens: 0 at first, then the place it was left at.
struct DialogPlace {
  int row = 0;
  int col = 0;
};

// The path dialog: edits targetDir until Esc, which goes on with the text as
// edited, unless it is blank: that is refused with a beep and a line below
// the dialog, and the field is edited again. Enter only ends the edit.
// Reopens at place.
void InstallDialog(kit::Kit& kit, DialogPlace& place, std::string& targetDir);
