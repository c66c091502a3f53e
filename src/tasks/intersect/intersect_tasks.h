// The tasks of the "Schnittpunkte" pull-down.
#pragma once

#include "graph/session.h"
#include "screen/transfer.h"

// A line y = mx + n and a parabola y = ax² + bx + c; the parabola stays in
// the current function.
extern const Entry LineParabolaTask;
// Two parabolas in general form; the current function stays as it was.
extern const Entry TwoParabolasTask;
