// The result sheet of the quadratic tasks' graph screen ("d").
#pragma once

#include "screen/program_state.h"

// Prints the head and, by resultTag, the analysis or the determination lines
// of ResultTexts; the screen stays as it is.
void PrintResultSheet(const ProgramState& s);
