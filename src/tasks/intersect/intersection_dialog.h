// The input dialog both intersection tasks open.
#pragma once

#include <span>
#include <string>
#include <string_view>

// A text at a screen position, or (with a field) a label at a row and column
// of the dialog with its numeric field in the same row at fieldCol.
struct DialogEntry {
  int row = 0;
  int col = 0;
  std::string_view text;
  int fieldCol = 0;
  std::string* field = nullptr;
};

// Opens the dialog at dialogRow (3 the first time) and the shared column,
// puts the entries on it in their order and runs it until Esc or PgDn.
void RunIntersectionDialog(int& dialogRow, std::string_view title,
                           std::span<const DialogEntry> entries);
