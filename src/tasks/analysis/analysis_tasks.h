// The tasks of "Fkt.auswerten": a parabola given in vertex form, normal form
// or general form, analysed beside its graph.
#pragma once

#include "program/session.h"
#include "program/transfer.h"

extern const Entry VertexFormTask;
extern const Entry NormalFormTask;
extern const Entry GeneralFormTask;
