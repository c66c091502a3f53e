// The graph the three determination tasks share.
#pragma once

// The panel at (320, 200) in scheme 2 with y = x² + px + q as the current function.
void DrawDeterminedParabola(double p, double q);
