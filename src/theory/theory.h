// The items of the pull-down "Theorie": each shows its pages, then the main menu.
#pragma once

#include "program/session.h"
#include "program/transfer.h"

// The term quadratic function, on three pages.
Transfer ShowBasicsTheory(Session& session);
Transfer ShowNormalFormTheory(Session& session);
Transfer ShowGeneralFormTheory(Session& session);
Transfer ShowVertexFormTheory(Session& session);
