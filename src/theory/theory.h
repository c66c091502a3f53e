// The items of the pull-down "Theorie": each shows its pages, then the main menu.
#pragma once

#include "screen/transfer.h"

// The term quadratic function, on three pages.
Transfer ShowBasicsTheory();
Transfer ShowNormalFormTheory();
Transfer ShowGeneralFormTheory();
Transfer ShowVertexFormTheory();
