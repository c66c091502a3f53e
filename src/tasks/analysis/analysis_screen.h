// What the analysis tasks share: the result lines beside the graph that they
// have in common and the graph itself.
#pragma once

#include "display/result_texts.h"
#include "graph/graph_view.h"

#include <optional>

// Where the result lines beside the graph start.
inline constexpr int kResultColumn = 3;

// "Diskriminante : " at row and the value below it, and the sheet line.
void WriteDiscriminant(ResultTexts& sheet, int row, double value);
// The domain, all real numbers, at row and below it, and the sheet line.
void WriteDomain(ResultTexts& sheet, int row);

// Colour scheme 1, origin (420, originY), the panel and the current function in it.
void DrawAnalysisGraph(GraphState& g, int originY);

// Where the zeros stand beside the graph: "Nullstellen :" at head, x01 and
// x02 in the two rows below, the line for none at noneRow.
struct ZerosRows {
  int head;
  int noneRow;
};
// The zeros centre + root and centre - root of the discriminant, rounded to
// digits (on screen rounded once more to shownDigits where given), and the
// sheet line; none when the discriminant is negative.
void WriteZeros(ResultTexts& sheet, const ZerosRows& rows, double centre, double discriminant,
                int digits, std::optional<int> shownDigits = std::nullopt);
