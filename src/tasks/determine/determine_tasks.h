// The tasks of "Fkt.ermitteln": the normal parabola y = x² + px + q from two
// zeros, from its vertex or through two points.
#pragma once

#include "program/session.h"
#include "program/transfer.h"

extern const Entry FromZerosTask;
extern const Entry FromVertexTask;
extern const Entry FromTwoPointsTask;
