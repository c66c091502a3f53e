#pragma once

#include "program/session.h"
#include "program/transfer.h"

// The error line with the error number and the failing line; waits for "w",
// then the main menu.
Transfer ErrorHandler(Session& session, int number, int line);
