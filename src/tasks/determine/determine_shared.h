// What the three determination tasks share: the parabola they find, its two
// result lines and where its graph stands.
#pragma once

#include "display/result_rows.h"
#include "program/session.h"
#include "program/task_frame.h"

#include <vector>

// y = x² + px + q.
struct DeterminedParabola {
  double p, q;
};

// The frame of the two result lines.
inline constexpr PixelRect kDeterminationFrame{24, 364, 584, 40};

// Rows 24 and 25: the parabola in normal form and in vertex form, both also
// the sheet's result lines.
void AddNormalAndVertexFormRows(std::vector<ResultRow>& rows, const DeterminedParabola& f);

// The panel at (320, 200) in scheme 2 with the parabola as the current function.
void DrawDeterminedParabola(Session& s, const DeterminedParabola& f);
// That, then the quadratic tasks' commands.
Transfer ShowDeterminedGraph(Session& s, const DeterminedParabola& f, Entry restart);
