// The tasks of "Fkt.ermitteln": the normal parabola y = x² + px + q from two
// zeros, from its vertex or through two points.
#pragma once

#include "screen/transfer.h"

Transfer FromZerosTask();
Transfer FromVertexTask();
Transfer FromTwoPointsTask();
