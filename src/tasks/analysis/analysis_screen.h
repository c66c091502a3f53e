// What the analysis tasks share: the result lines beside the graph that they
// have in common, the graph itself and the way into the command loop.
#pragma once

#include "screen/transfer.h"

#include <string_view>

// Where the result lines beside the graph start.
inline constexpr int kResultColumn = 3;

// "Diskriminante : " at row and the value below it, and the sheet line.
void WriteDiscriminant(int row, double value);
// The domain, all real numbers, at row and below it, and the sheet line.
void WriteDomain(int row);

// Colour scheme 1, origin (420, originY), the panel and curA..curC in it.
void DrawAnalysisGraph(int originY);

// The graph commands; a key that is no command starts the task again.
Transfer RunCommandsThenLeave(Entry task);

inline constexpr std::string_view kNoZerosLine = "keine , da D < 0 !";
inline constexpr std::string_view kNoZerosSheet = "keine Nullstellen,da D < 0 !";
