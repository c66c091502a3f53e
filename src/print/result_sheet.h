// The result sheet of the quadratic tasks' graph screen ("d").
#pragma once

// Prints the head and, by resultTag, the analysis or the determination lines
// of ResultTexts; the screen stays as it is.
void PrintResultSheet();
