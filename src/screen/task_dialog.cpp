#include "screen/task_dialog.h"

#include "screen/program_state.h"
#include "screen/screen_routines.h"
#include "screen/window.h"

namespace {

constexpr int kWidth = 68;
constexpr int kMaxFieldWidth = 30;
constexpr int kFieldLength = 8;

} // namespace

void RunTaskDialog(int& dialogRow, int firstRow, int height, std::string_view title,
                   std::span<const TaskDialogItem> items) {
  if (dialogRow == 0) {
    dialogRow = firstRow;
  }
  KitSetMaxFieldWidth(kMaxFieldWidth);
  KitDialogOpen(dialogRow, state().dialogColumn, height, kWidth, title);
  for (const TaskDialogItem& item : items) {
    if (item.field == nullptr) {
      KitPrintAt(item.row, item.col, item.text);
    } else {
      KitNumberField(item.row, item.col, item.text, item.fieldRow, item.fieldCol, kNumericField,
                     kFieldLength, *item.field);
    }
  }
  RunInputDialog();
}
