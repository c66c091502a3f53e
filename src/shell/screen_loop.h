#pragma once

#include "program/session.h"
#include "program/transfer.h"

// Runs screen after screen from first until one transfers to the exit; a
// run-time error anywhere ends on the error screen, which leads to the menu.
int RunScreens(Session& session, Transfer first);
