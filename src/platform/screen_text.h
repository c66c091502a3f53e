// The characters on the screen, row by row: what a snapshot lists and what
// the web page's text mirror reads out.
#pragma once

#include "platform/machine.h"

#include <string>
#include <vector>

namespace platform {

// Code-page text, 80 characters a row; a cell holding nothing is a blank.
// In graphics mode only the cells text was drawn into hold characters.
std::vector<std::string> ScreenRows(const Machine& machine);

} // namespace platform
