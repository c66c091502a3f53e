// The input dialog a task opens to read its numbers, built from its table of items.
#pragma once

#include "platform/codepage.h"
#include "platform/machine.h"
#include "screen/window.h"

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A number field of a task's dialog: its label and the text it edits in place.
struct DialogField {
  std::string_view label;
  std::string* text = nullptr;
};

// One item of a task's dialog, put on it in table order: a text at a row of
// the screen, from column 9, or number fields side by side in a row of the
// dialog, the first label in its column 2 and each next 18 columns on, each
// field 6 columns after its label.
struct TaskDialogItem {
  int row = 0;
  std::string_view text;
  std::vector<DialogField> fields;
};
inline TaskDialogItem ScreenText(int row, std::string_view text) {
  return {row, text, {}};
}
inline TaskDialogItem NumberFields(int row, std::vector<DialogField> fields) {
  return {row, {}, std::move(fields)};
}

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
