// The tasks of "Fkt.auswerten": a parabola given in vertex form, normal form
// or general form, analysed beside its graph.
#pragma once

#include "screen/transfer.h"

Transfer VertexFormTask();
Transfer NormalFormTask();
Transfer GeneralFormTask();
