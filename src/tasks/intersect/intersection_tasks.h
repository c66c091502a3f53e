// The tasks of the "Schnittpunkte" pull-down.
#pragma once

#include "screen/transfer.h"

// A line y = mx + n and a parabola y = ax² + bx + c; the parabola stays in
// curA, curB, curC.
Transfer LineParabolaTask();
// Two parabolas in general form; curA, curB, curC stay as they were.
Transfer TwoParabolasTask();
