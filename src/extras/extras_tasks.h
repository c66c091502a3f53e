// The tasks of the Extras screen. Each asks for its coefficients, shows the
// function's properties beside its graph and starts over on any key but the
// graph commands; "m" and Esc lead to the main menu.
#pragma once

#include "graph/session.h"
#include "screen/transfer.h"

// y = mx + n.
Transfer LinearFunctionTask(Session& session);
// y = a·x^n with n < 100.
Transfer PowerFunctionTask(Session& session);
// y = c·a^x with c ≠ 0, a > 0 and a ≠ 1.
Transfer ExponentialFunctionTask(Session& session);
// y = ax³ + bx² + cx + d with a ≠ 0, and its real zeros.
Transfer CubicFunctionTask(Session& session);
// y = a·sin(bx) and y = a·cos(bx) with a ≠ 0 and b > 0.
Transfer SineFunctionTask(Session& session);
Transfer CosineFunctionTask(Session& session);
// y = a·tan(bx) with a ≠ 0 and b > 0.
Transfer TangentFunctionTask(Session& session);
