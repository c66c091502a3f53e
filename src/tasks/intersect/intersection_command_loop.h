// The key loop of the intersection screens: zoom and grid only, no store and
// no result sheet.
#pragma once

#include "screen/transfer.h"

#include <functional>

// Prompts for keys; "g", "k" and "r" change scale or grid and call redraw,
// "m" and Esc lead to the main menu, every other key to restart.
Transfer IntersectionCommandLoop(const std::function<void()>& redraw, Entry restart);
