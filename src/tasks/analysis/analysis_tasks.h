// The tasks of "Fkt.auswerten": a parabola given in vertex form, normal form
// or general form, analysed beside its graph.
#pragma once

#include "graph/session.h"
#include "screen/transfer.h"

Transfer VertexFormTask(Session& session);
Transfer NormalFormTask(Session& session);
Transfer GeneralFormTask(Session& session);
