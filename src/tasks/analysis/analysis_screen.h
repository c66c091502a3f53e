// What the analysis tasks share: the result lines beside the graph that they
// have in common and the graph itself.
#pragma once

#include <string_view>

// Where the result lines beside the graph start.
inline constexpr int kResultColumn = 3;

// "Diskriminante : " at row and the value below it, and the sheet line.
void WriteDiscriminant(int row, double value);
// The domain, all real numbers, at row and below it, and the sheet line.
void WriteDomain(int row);

// Colour scheme 1, origin (420, originY), the panel and the current function in it.
void DrawAnalysisGraph(int originY);

inline constexpr std::string_view kNoZerosLine = "keine , da D < 0 !";
inline constexpr std::string_view kNoZerosSheet = "keine Nullstellen,da D < 0 !";
