// The input dialog a task opens to read its numbers, built from its table of items.
#pragma once

#include "platform/codepage.h"
#include "platform/machine.h"
#include "screen/window.h"

#include <span>
#include <string>
#include <string_view>

// One item, put on the dialog in table order: a text at a screen position, or
// (with a field) a label and its numeric field, both placed from the dialog's
// top left corner. The field edits its text in place.
struct TaskDialogItem {
  int row = 0;
  int col = 0;
  std::string_view text; // the text, or the field's label
  int fieldRow = 0;
  int fieldCol = 0;
  std::string* field = nullptr;
};

// A task's dialog: 68 columns wide, its items in table order.
struct TaskDialog {
  int firstRow = 0; // where it opens the first time
  int height = 0;
  std::string_view title;
  std::span<const TaskDialogItem> items;
};

// Opens the dialog at dialogRow (firstRow the first time) and the shared
// dialogColumn, puts the items on it and runs it until Esc or PgDn.
void RunTaskDialog(kit::Kit& kit, int& dialogRow, int& dialogColumn, const TaskDialog& dialog);

// Runs the dialog and reads its values until valid accepts them; each
// rejection beeps and brings the dialog back with the entries as typed.
template <typename RunDialog, typename Read, typename Valid>
auto AskUntilValid(platform::Machine& pc, RunDialog runDialog, Read read, Valid valid) {
  for (;;) {
    runDialog();
    auto values = read();
    if (valid(values)) {
      return values;
    }
    pc.Beep();
  }
}
