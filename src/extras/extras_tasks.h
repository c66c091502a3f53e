// The tasks of the Extras screen. Each asks for its coefficients, shows the
// function's properties beside its graph and starts over on any key but the
// graph commands; "m" and Esc lead to the main menu.
#pragma once

#include "platform/codepage.h"
#include "program/session.h"
#include "program/transfer.h"

// One row a task, in the order of the buttons: where the task's button stands
// on the Extras screen (row, column), its caption, its key and the task. The
// row declares the task, and the Extras screen makes its button from it, so a
// new task is its own file and its row here.
#define PX10_EXTRAS_TASKS(TASK)                                                                    \
  TASK(4, 8, "lineare Funktionen   "_cp, 'l', LinearFunctionTask)                                  \
  TASK(7, 8, "Potenzfunktionen     "_cp, 'p', PowerFunctionTask)                                   \
  TASK(10, 8, "Exponentialfunktionen"_cp, 'e', ExponentialFunctionTask)                            \
  TASK(13, 8, "Funktionen 3.Grades  "_cp, 'f', CubicFunctionTask)                                  \
  TASK(16, 8, "Sinusfunktionen      "_cp, 's', SineFunctionTask)                                   \
  TASK(19, 8, "Kosinusfunktionen    "_cp, 'k', CosineFunctionTask)                                 \
  TASK(22, 8, "Tangensfunktionen    "_cp, 't', TangentFunctionTask)

#define PX10_DECLARE_EXTRAS_TASK(row, col, caption, key, task) extern const Entry task;
PX10_EXTRAS_TASKS(PX10_DECLARE_EXTRAS_TASK)
#undef PX10_DECLARE_EXTRAS_TASK
