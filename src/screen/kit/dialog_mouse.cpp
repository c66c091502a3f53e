// What the mouse does in a dialog: a press on a field puts the cursor
// there, a press on the title line drags the dialog.
#include "screen/kit/dialog_parts.h"
#include "screen/kit/draw.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace kit {

namespace {

// Moves the dialog with what is written in it; the new place goes back to the caller.
void MoveDialog(platform::TextScreen& screen, Dialog& dialog, int newTop, int newLeft) {
  Rect& area = dialog.area;
  newTop = std::clamp(newTop, 1, platform::TextScreen::kRows - area.height + 1);
  newLeft = std::clamp(newLeft, 1, platform::TextScreen::kColumns - area.width + 1);
  if (newTop == area.top && newLeft == area.left) {
    return;
  }
  std::vector<platform::Cell> content;
  for (int r = 0; r < area.height; ++r) {
    for (int c = 0; c < area.width; ++c) {
      content.push_back(screen.At(area.top + r, area.left + c));
    }
  }
  screen = dialog.beneath;
  area.top = newTop;
  area.left = newLeft;
  DrawShadow(screen, area, ShadowStyle::Dark);
  for (int r = 0; r < area.height; ++r) {
    for (int c = 0; c < area.width; ++c) {
      screen.Put(area.top + r, area.left + c,
                 content[static_cast<std::size_t>(r * area.width + c)]);
    }
  }
  *dialog.topVariable = area.top;
  *dialog.leftVariable = area.left;
  DrawFields(screen, dialog);
}

// Follows a press on the title line until the button is released.
void DragDialog(State& state, Dialog& dialog, int pressRow, int pressCol) {
  using Kind = platform::InputEvent::Kind;
  const int offsetRow = pressRow - dialog.area.top;
  const int offsetCol = pressCol - dialog.area.left;
  for (;;) {
    const platform::InputEvent event = state.pc->WaitEvent();
    if (event.kind == Kind::MouseMove || event.kind == Kind::MouseRelease) {
      MoveDialog(state.Screen(), dialog, event.row - offsetRow, event.col - offsetCol);
    }
    if (event.kind == Kind::MouseRelease) {
      return;
    }
  }
}

std::optional<std::size_t> FieldAt(const Dialog& dialog, int row, int col) {
  for (std::size_t i = 0; i < dialog.fields.size(); ++i) {
    const Field& f = dialog.fields[i];
    const Cell at = dialog.OnScreen(f.at);
    if (Rect::Row(at.row, at.col, f.shownWidth).Contains(row, col)) {
      return i;
    }
  }
  return std::nullopt;
}

} // namespace

void HandleDialogPress(State& state, Dialog& dialog, Cell at) {
  const auto [row, col] = at;
  if (row == dialog.area.top && dialog.area.Contains(row, col)) {
    DragDialog(state, dialog, row, col);
    return;
  }
  if (const auto index = FieldAt(dialog, row, col)) {
    dialog.current = *index;
    Field& field = dialog.fields[*index];
    field.editor.PlaceCursor(col - dialog.OnScreen(field.at).col);
    DrawFields(state.Screen(), dialog);
  }
}

} // namespace kit
