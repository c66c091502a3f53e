// What the analysis tasks share: the result rows beside the graph that they
// have in common, each a head and its value below it with the sheet line it
// also fills, the zeros and where the graph stands.
#pragma once

#include "display/result_rows.h"
#include "program/quadratic_graph.h"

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

// The vertex S(x;y); the sheet shows sheetY where given.
void AddVertexRows(std::vector<ResultRow>& rows, int row, double x, double y,
                   std::optional<double> sheetY = std::nullopt);
void AddDiscriminantRows(std::vector<ResultRow>& rows, int row, double value);
// The y intercept; the vertex form's sheet line has a blank after its "y =".
enum class InterceptSheet { Tight, Spaced };
void AddInterceptRows(std::vector<ResultRow>& rows, int row, double y,
                      InterceptSheet sheet = InterceptSheet::Tight);
// All real numbers.
void AddDomainRows(std::vector<ResultRow>& rows, int row);
// y >= the vertex's y where the parabola opens upwards, y <= it where downwards.
void AddRangeRows(std::vector<ResultRow>& rows, int row, double vertexY, bool opensUpwards = true);

// Where the zeros stand beside the graph: "Nullstellen :" at head, x01 and
// x02 in the two rows below, the line for none at noneRow.
struct ZerosRows {
  int head;
  int noneRow;
};
// The zeros (on screen rounded once more to shownDigits where given) and the sheet line.
void AddZerosRows(std::vector<ResultRow>& rows, const ZerosRows& where,
                  const std::optional<Zeros>& zeros, std::optional<int> shownDigits = std::nullopt);
