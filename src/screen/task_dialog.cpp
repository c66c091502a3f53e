#include "screen/task_dialog.h"

#include "screen/screen_routines.h"
#include "screen/window.h"

namespace {

constexpr int kWidth = 68;
constexpr int kMaxFieldWidth = 30;
constexpr int kFieldLength = 8;

} // namespace

void RunTaskDialog(platform::Machine& pc, int& dialogRow, int& dialogColumn,
                   const TaskDialog& dialog) {
  if (dialogRow == 0) {
    dialogRow = dialog.firstRow;
  }
  KitSetMaxFieldWidth(kMaxFieldWidth);
  KitDialogOpen(dialogRow, dialogColumn, dialog.height, kWidth, dialog.title);
  for (const TaskDialogItem& item : dialog.items) {
    if (item.field == nullptr) {
      KitPrintAt(item.row, item.col, item.text);
    } else {
      KitNumberField(item.row, item.col, item.text, item.fieldRow, item.fieldCol, kNumericField,
                     kFieldLength, *item.field);
    }
  }
  RunInputDialog(pc);
}
