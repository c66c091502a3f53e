/*
 * Turns a task's table of items into an open dialog and runs it. The caller's row and column go in
 * by reference, so a dialog dragged elsewhere opens there next time.
 */
#include "program/task_dialog.h"

#include "screen/screen_routines.h"
#include "screen/window.h"

namespace {

constexpr int kWidth = 68;
constexpr int kMaxFieldWidth = 30;
constexpr int kFieldLength = 8;
constexpr int kTextColumn = 9;
constexpr int kFirstLabelColumn = 2;
constexpr int kLabelSpacing = 18; // from one label to the next
constexpr int kLabelWidth = 6;    // from a label to its field

} // namespace

void RunTaskDialog(kit::Kit& kit, int& dialogRow, int& dialogColumn, const TaskDialog& dialog) {
  // Must come before KitDialogOpen, which would take a row of 0 as a request to centre.
  if (dialogRow == 0) {
    dialogRow = dialog.firstRow;
  }
  kit.SetMaxFieldWidth(kMaxFieldWidth);
  kit.KitDialogOpen(dialogRow, dialogColumn, {.height = dialog.height, .width = kWidth},
                    dialog.title);
  for (const TaskDialogItem& item : dialog.items) {
    if (item.fields.empty()) {
      kit.KitPrintAt({item.row, kTextColumn}, item.text);
    }
    // Labels start at columns 2, 20 and 38, their fields at 8, 26 and 44.
    int col = kFirstLabelColumn;
    for (const DialogField& field : item.fields) {
      kit.KitNumberField({.labelAt = {item.row, col},
                          .label = field.label,
                          .at = {item.row, col + kLabelWidth},
                          .length = kFieldLength},
                         *field.text);
      col += kLabelSpacing;
    }
  }
  RunInputDialog(kit);
}
