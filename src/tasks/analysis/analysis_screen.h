// What the analysis tasks share: the result rows beside the graph that they
// have in common, the zeros and where the graph stands.
#pragma once

#include "display/result_rows.h"
#include "graph/graph_commands.h"

#include <optional>
#include <vector>

// Where the result lines beside the graph start.
inline constexpr int kResultColumn = 3;

// Colour scheme 1, origin (420, originY).
constexpr PanelPlace AnalysisPanel(int originY) {
  return {420, originY, 1};
}

// The zeros centre + root and centre - root of the discriminant, rounded to
// digits; none when the discriminant is negative.
struct Zeros {
  double x01, x02;
};
std::optional<Zeros> ZerosOf(double centre, double discriminant, int digits);

// "Diskriminante : " at row and the value below it, and the sheet line.
void AddDiscriminantRows(std::vector<ResultRow>& rows, int row, double value);
// The domain, all real numbers, at row and below it, and the sheet line.
void AddDomainRows(std::vector<ResultRow>& rows, int row);

// Where the zeros stand beside the graph: "Nullstellen :" at head, x01 and
// x02 in the two rows below, the line for none at noneRow.
struct ZerosRows {
  int head;
  int noneRow;
};
// The zeros (on screen rounded once more to shownDigits where given) and the sheet line.
void AddZerosRows(std::vector<ResultRow>& rows, const ZerosRows& where,
                  const std::optional<Zeros>& zeros, std::optional<int> shownDigits = std::nullopt);
