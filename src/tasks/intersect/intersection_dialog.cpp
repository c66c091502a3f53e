/*
 * Lays the caller's texts and numeric fields out on a dialog and runs it, with the row kept in the
 * caller's variable.
 */
#include "tasks/intersect/intersection_dialog.h"

#include "screen/program_state.h"
#include "screen/screen_routines.h"
#include "screen/window.h"

namespace {

constexpr int kFirstRow = 3;
constexpr int kHeight = 15;
constexpr int kWidth = 68;
constexpr int kMaxFieldWidth = 30;
constexpr int kFieldLength = 8;
constexpr int kFieldDecimals = 4;

} // namespace

void RunIntersectionDialog(int& dialogRow, std::string_view title,
                           std::span<const DialogEntry> entries) {
  // Zero means no row has been set yet; the write goes through the reference, so a later call can
  // find 3 there.
  if (dialogRow == 0) {
    dialogRow = kFirstRow;
  }
  KitSetMaxFieldWidth(kMaxFieldWidth);
  KitDialogOpen(dialogRow, state().dialogColumn, kHeight, kWidth, title, true);
  for (const DialogEntry& entry : entries) {
    // The pointer decides the kind, so fieldCol plays no part for a plain text.
    if (entry.field == nullptr) {
      KitPrintAt(entry.row, entry.col, entry.text);
    } else {
      KitNumberField(entry.row, entry.col, entry.text, entry.row, entry.fieldCol, kNumericField,
                     kFieldLength, kFieldDecimals, *entry.field);
    }
  }
  RunInputDialog();
}
