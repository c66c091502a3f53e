// The tasks of "Fkt.ermitteln": the normal parabola y = x² + px + q from two
// zeros, from its vertex or through two points.
#pragma once

#include "graph/session.h"
#include "screen/transfer.h"

Transfer FromZerosTask(Session& session);
Transfer FromVertexTask(Session& session);
Transfer FromTwoPointsTask(Session& session);
