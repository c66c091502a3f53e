/*
 * Builds a task's input dialog from its table of items and runs it to its end. The strings the
 * items point to are edited in place, so they must live until RunTaskDialog returns and hold the
 * input afterwards.
 */
#include "screen/task_dialog.h"

#include "screen/screen_routines.h"
#include "screen/window.h"

namespace {

constexpr int kWidth = 68;
constexpr int kMaxFieldWidth = 30;
constexpr int kFieldLength = 8;

} // namespace

void RunTaskDialog(kit::Kit& kit, int& dialogRow, int& dialogColumn, const TaskDialog& dialog) {
  // Row 0 means not opened yet. The first row is written back through the reference, so the next
  // call starts from the stored row instead.
  if (dialogRow == 0) {
    dialogRow = dialog.firstRow;
  }
  kit.SetMaxFieldWidth(kMaxFieldWidth);
  kit.KitDialogOpen(dialogRow, dialogColumn, {.height = dialog.height, .width = kWidth},
                    dialog.title);
  for (const TaskDialogItem& item : dialog.items) {
    if (item.field == nullptr) {
      kit.KitPrintAt({item.row, item.col}, item.text);
    } else {
      kit.KitNumberField({.labelAt = {item.row, item.col},
                          .label = item.text,
                          .at = {item.fieldRow, item.fieldCol},
                          .length = kFieldLength},
                         *item.field);
    }
  }
  RunInputDialog(kit);
}
