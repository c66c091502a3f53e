// The two result lines of the determination tasks.
#pragma once

#include "display/result_texts.h"

// The frame at rows 24 and 25 with y = x² + px + q in normal form and in
// vertex form, in the current colours; both lines go to the result sheet.
void ShowNormalAndVertexForm(ResultTexts& results, double p, double q);
