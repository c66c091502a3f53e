// What the three determination tasks share: the graph and the hand-over to
// the graph commands.
#pragma once

#include "screen/transfer.h"

#include <string_view>

// The panel at (320, 200) in scheme 2 with y = x² + px + q as the current function.
void DrawDeterminedParabola(double p, double q);

// Sets resultTag and runs the graph commands: the task starts again through
// restart, or the pupil goes back to the menu.
Transfer RunGraphCommands(std::string_view tag, Entry restart);
