// What the analysis tasks share: the column of the result lines beside the
// graph, the graph itself, the way into the command loop and common texts.
#pragma once

#include "screen/transfer.h"

#include <string_view>

// Where the result lines beside the graph start.
inline constexpr int kResultColumn = 3;

// Colour scheme 1, origin (420, originY), the panel and curA..curC in it.
void DrawAnalysisGraph(int originY);

// The graph commands; a key that is no command starts the task again.
Transfer RunCommandsThenLeave(Entry task);

inline constexpr std::string_view kNoZerosLine = "keine , da D < 0 !";
inline constexpr std::string_view kNoZerosSheet = "keine Nullstellen,da D < 0 !";
inline constexpr std::string_view kDomainHeading = "Definitionsbereich :";
inline constexpr std::string_view kDomainLine = "alle reellen Zahlen";
inline constexpr std::string_view kDomainSheet = "Definitionsbereich : alle reellen Zahlen";
