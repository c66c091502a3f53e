// The tasks of the "Schnittpunkte" pull-down.
#pragma once

#include "program/session.h"
#include "program/transfer.h"

// A line y = mx + n and a parabola y = ax² + bx + c; the parabola stays in
// the current function.
extern const Entry LineParabolaTask;
// Two parabolas in general form; the current function stays as it was.
extern const Entry TwoParabolasTask;
