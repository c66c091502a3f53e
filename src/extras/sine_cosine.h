// What the sine and cosine tasks share: their entries, their rows and the
// plot step.
#pragma once

#include "display/result_rows.h"

#include <optional>
#include <vector>

// The result rows 24, 25, 26 and 28 of y = a·sin(bx) or y = a·cos(bx):
// stretching, range, domain and smallest period.
std::vector<ResultRow> SineCosinePropertyRows(double a, double b);

// The plot step for b > 0: 1/(100b) to 4 decimals, and never less than
// 0.0001, where the rounding would make it 0.
double SineCosineStep(double b);

// Where that rounding makes the step 0, the curve is far faster than any
// pixel: its period, so that it is drawn as the band it fills. Else none.
std::optional<double> SineCosineBandPeriod(double b);

namespace sine_cosine {

// a ≠ 0 and b > 0, and the plot step that goes with b: it is worked out, and
// can fail, before the graphics screen is shown.
struct Entries {
  double a, b, step;
};

// Each task's result rows: the property rows and its zeros in row 27.
std::vector<ResultRow> SineRows(const Entries& f);
std::vector<ResultRow> CosineRows(const Entries& f);

} // namespace sine_cosine
