// What the analysis tasks share: the input dialog, the result lines beside
// the graph, the graph itself and the way into the command loop.
#pragma once

#include "screen/transfer.h"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

// Where the result lines beside the graph start.
inline constexpr int kResultColumn = 3;

// A numeric field in row 6 of the dialog; the field starts 6 columns after its label.
struct InputField {
  int labelCol;
  std::string_view label;
  std::string* text;
};
// Opens the task's 9x68 dialog with its two explaining lines and fields and
// runs it until Esc or PgDn.
void RunAnalysisDialog(int& dialogRow, std::string_view title, std::string_view notation,
                       std::string_view request, std::initializer_list<InputField> fields);

// Colour scheme 1, origin (420, originY), the panel and curA..curC in it.
void DrawAnalysisGraph(int originY);

// The graph commands; a key that is no command starts the task again.
Transfer RunCommandsThenLeave(Entry task);

inline constexpr std::string_view kNoZerosLine = "keine , da D < 0 !";
inline constexpr std::string_view kNoZerosSheet = "keine Nullstellen,da D < 0 !";
inline constexpr std::string_view kDomainHeading = "Definitionsbereich :";
inline constexpr std::string_view kDomainLine = "alle reellen Zahlen";
inline constexpr std::string_view kDomainSheet = "Definitionsbereich : alle reellen Zahlen";
