// Input dialogs: a framed window with labelled fields, edited in place.
#include "screen/colours.h"
#include "screen/kit_state.h"
#include "screen/window.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace kit {

namespace {

constexpr int kDialogAttr = TextAttr(kBlack, kLightGrey);
constexpr int kDialogTitleAttr = TextAttr(kWhite, kLightGrey);
constexpr int kFieldAttr = TextAttr(kBlack, kCyan);
constexpr int kCurrentFieldAttr = TextAttr(kWhite, kBlue);

// A dialog left open when its screen was cleared (by the error screen) is gone.
std::optional<Dialog>& OpenDialog(State& state) {
  // The saved picture goes with it and is not put back, since it shows a screen that no longer
  // exists.
  if (state.dialog && state.dialog->generation != state.pc->ScreenGeneration()) {
    state.dialog.reset();
  }
  return state.dialog;
}

// Every step on an open dialog comes through here, so a call out of order throws with the
// operation's name. The reference lies inside state.dialog and ends with its reset.
Dialog& TheDialog(State& state, const char* operation) {
  auto& dialog = OpenDialog(state);
  if (!dialog) {
    throw std::logic_error(std::string(operation) + " without an open dialog");
  }
  return *dialog;
}

// The first shown character, so that the cursor stays inside the field.
int ScrollOf(const Field& field) {
  // With 10 cells and the cursor at 12 this gives 3, which puts the cursor in the last cell, index
  // 9. Up to cursor 9 it stays 0.
  return std::max(0, field.editor.Cursor() - field.shownWidth + 1);
}

void DrawField(platform::TextScreen& screen, const Dialog& dialog, std::size_t index) {
  const Field& field = dialog.fields[index];
  const bool current = index == dialog.current;
  // Only the current field scrolls; the others show the start of their text.
  const int scroll = current ? ScrollOf(field) : 0;
  const std::string& text = field.editor.Text();
  const int row = dialog.box.row + field.row;
  const int col = dialog.box.col + field.col;
  for (int i = 0; i < field.shownWidth; ++i) {
    const std::size_t at = static_cast<std::size_t>(scroll + i);
    // Cells past the end of the text get blanks, which also wipe what a longer text left there.
    const unsigned char ch = at < text.size() ? static_cast<unsigned char>(text[at]) : ' ';
    screen.Put(row, col + i,
               {ch, static_cast<std::uint8_t>(current ? kCurrentFieldAttr : kFieldAttr)});
  }
  if (current) {
    screen.ShowCursor({row, col + field.editor.Cursor() - scroll});
  }
}

void DrawFields(platform::TextScreen& screen, const Dialog& dialog) {
  for (std::size_t i = 0; i < dialog.fields.size(); ++i) {
    DrawField(screen, dialog, i);
  }
}

// Label and field positions count from the dialog's corner, so row 0 is the frame's top line. The
// label is written once and from then on exists only on the screen, which is why MoveDialog copies
// cells instead of drawing it again.
void AddField(State& state, int row, int col, std::string_view label, int fieldRow, int fieldCol,
              int length, bool numeric, std::string& text) {
  Dialog& dialog = TheDialog(state, "adding a field");
  WriteText(state.Screen(), dialog.box.row + row, dialog.box.col + col, label, kDialogAttr);
  // The cap applies to the shown cells only; the editor gets the full length. With length 40 and a
  // maximum of 25, 25 cells are shown and the text scrolls in them.
  const int shown = std::min(length, state.maxFieldWidth);
  dialog.fields.push_back({fieldRow, fieldCol, shown, FieldEditor(text, length, numeric)});
  DrawFields(state.Screen(), dialog);
}

// Moves the dialog with what is written in it; the new place goes back to the caller.
void MoveDialog(platform::TextScreen& screen, Dialog& dialog, int newRow, int newCol) {
  Box& box = dialog.box;
  // Keeps the whole box on the screen, though not its shadow: on 25 rows a box 10 high goes no
  // lower than row 16. The box must fit the screen, because std::clamp needs its lower bound not
  // to exceed the upper.
  newRow = std::clamp(newRow, 1, platform::TextScreen::kRows - box.height + 1);
  newCol = std::clamp(newCol, 1, platform::TextScreen::kColumns - box.width + 1);
  if (newRow == box.row && newCol == box.col) {
    return;
  }
  // The box is copied out row by row before the saved screen goes back, which wipes the dialog.
  std::vector<platform::Cell> content;
  for (int r = 0; r < box.height; ++r) {
    for (int c = 0; c < box.width; ++c) {
      content.push_back(screen.At(box.row + r, box.col + c));
    }
  }
  screen = dialog.beneath;
  box.row = newRow;
  box.col = newCol;
  // Drawn after the background is restored, so that the shadow darkens what lies beneath the new
  // place and leaves nothing at the old one.
  DrawShadow(screen, box.row, box.col, box.height, box.width, ShadowStyle::Dark);
  for (int r = 0; r < box.height; ++r) {
    for (int c = 0; c < box.width; ++c) {
      // The index follows the copying order: in a box 30 wide, row 2, column 5 is cell 65.
      screen.Put(box.row + r, box.col + c, content[static_cast<std::size_t>(r * box.width + c)]);
    }
  }
  *dialog.rowVariable = box.row;
  *dialog.colVariable = box.col;
  // The cells are already in place; this takes the cursor along to the new position.
  DrawFields(screen, dialog);
}

// Follows a press on the title line until the button is released.
void DragDialog(State& state, Dialog& dialog, int pressRow, int pressCol) {
  using Kind = platform::InputEvent::Kind;
  // The distance from the corner to the pressed cell stays fixed during the drag. A press at
  // column 20 on a box at 15 gives 5, so moving to column 30 puts the box at 25.
  const int offsetRow = pressRow - dialog.box.row;
  const int offsetCol = pressCol - dialog.box.col;
  for (;;) {
    const platform::InputEvent event = state.pc->WaitEvent();
    // The release carries a position too, so the box is moved there before the drag ends. Keys
    // pressed meanwhile are dropped.
    if (event.kind == Kind::MouseMove || event.kind == Kind::MouseRelease) {
      MoveDialog(state.Screen(), dialog, event.row - offsetRow, event.col - offsetCol);
    }
    if (event.kind == Kind::MouseRelease) {
      return;
    }
  }
}

// Only the shown cells of a field count, not its label.
std::optional<std::size_t> FieldAt(const Dialog& dialog, int row, int col) {
  for (std::size_t i = 0; i < dialog.fields.size(); ++i) {
    const Field& f = dialog.fields[i];
    const Box area{dialog.box.row + f.row, dialog.box.col + f.col, 1, f.shownWidth};
    if (area.Contains(row, col)) {
      return i;
    }
  }
  return std::nullopt;
}

void HandlePress(State& state, Dialog& dialog, int row, int col) {
  // The top line is tested first, so a press there drags the dialog and never reaches a field.
  if (row == dialog.box.row && dialog.box.Contains(row, col)) {
    DragDialog(state, dialog, row, col);
    return;
  }
  if (const auto index = FieldAt(dialog, row, col)) {
    dialog.current = *index;
    Field& field = dialog.fields[*index];
    field.editor.PlaceCursor(col - (dialog.box.col + field.col));
    DrawFields(state.Screen(), dialog);
  }
}

} // namespace

void Kit::SetMaxFieldWidth(int width) {
  // Counts for fields added from now on; those already in the dialog keep their width.
  state_->maxFieldWidth = width;
}

// A row or column of 0 asks for the centre, and the place found is written to the caller's
// variable. Both variables are kept by address and written again when the dialog is dragged, so
// they must outlive the dialog.
void Kit::DialogOpen(int& row, int& col, int height, int width, std::string_view title) {
  State& state = *state_;
  auto& screen = state.Screen();
  if (OpenDialog(state)) {
    throw std::logic_error("DialogOpen while a dialog is open");
  }
  if (col == 0) {
    // On 80 columns a dialog 40 wide starts at (80 - 40) / 2 + 1 = 21.
    col = (platform::TextScreen::kColumns - width) / 2 + 1;
  }
  if (row == 0) {
    row = (platform::TextScreen::kRows - height) / 2 + 1;
  }
  Dialog& dialog = state.dialog.emplace();
  dialog.generation = state.pc->ScreenGeneration();
  dialog.rowVariable = &row;
  dialog.colVariable = &col;
  dialog.box = {row, col, height, width};
  // Must be copied before the first drawing below, as DialogClose and MoveDialog put this picture
  // back.
  dialog.beneath = screen;
  FillArea(screen, row, col, height, width, kDialogAttr);
  DrawFrame(screen, row, col, height, width, kDialogAttr, FrameStyle::Double);
  DrawShadow(screen, row, col, height, width, ShadowStyle::Dark);
  const std::string shownTitle = " " + std::string(title) + " ";
  WriteText(screen, row,
            TitleColumn(TitlePlacement::Centred, col, width, static_cast<int>(shownTitle.size())),
            shownTitle, kDialogTitleAttr);
}

void Kit::NumberField(int row, int col, std::string_view label, int fieldRow, int fieldCol,
                      int type, int length, std::string& text) {
  // Only kNumericField makes the editor numeric; any other type takes text.
  AddField(*state_, row, col, label, fieldRow, fieldCol, length, type == kNumericField, text);
}

void Kit::TextField(int row, int col, std::string_view label, int fieldRow, int fieldCol, int width,
                    std::string& text) {
  // The width serves as the text's length too, so a width above maxFieldWidth scrolls.
  AddField(*state_, row, col, label, fieldRow, fieldCol, width, false, text);
}

// Runs until a key comes that the current field's editor does not take, then returns the number,
// from 1, of the field that is current afterwards. The caller learns from lastKey which key it was
// and decides whether to go on or close. Without fields it waits for one key and returns 0.
int Kit::DialogStep() {
  namespace k = platform::key;
  using Kind = platform::InputEvent::Kind;
  State& state = *state_;
  Dialog& dialog = TheDialog(state, "DialogStep");
  if (dialog.fields.empty()) {
    state.lastKey = state.pc->WaitKey();
    return 0;
  }
  const std::size_t count = dialog.fields.size();
  for (;;) {
    DrawFields(state.Screen(), dialog);
    const platform::InputEvent event = state.pc->WaitEvent();
    if (event.kind == Kind::MousePress) {
      HandlePress(state, dialog, event.row, event.col);
      continue;
    }
    // Apply returning true means the editor used the key, so the loop only draws again. Events
    // other than keys never reach the editor.
    if (event.kind != Kind::Key || dialog.fields[dialog.current].editor.Apply(event.key)) {
      continue;
    }
    state.lastKey = event.key;
    if (event.key == k::kTab || event.key == k::kEnter || event.key == k::kDown) {
      dialog.current = (dialog.current + 1) % count;
    } else if (event.key == k::kBackTab || event.key == k::kUp) {
      // Adding count first keeps the unsigned index from falling below zero: with 3 fields, 0
      // becomes (0 + 3 - 1) % 3 = 2.
      dialog.current = (dialog.current + count - 1) % count;
    }
    // Shows the new current field before the caller gets control back.
    DrawFields(state.Screen(), dialog);
    return static_cast<int>(dialog.current) + 1;
  }
}

void Kit::DialogClose() {
  State& state = *state_;
  Dialog& dialog = TheDialog(state, "DialogClose");
  // The whole screen goes back to its state at DialogOpen, so anything written outside the box
  // since then is lost as well. The reset comes last because dialog refers into state.dialog.
  state.Screen() = dialog.beneath;
  state.Screen().HideCursor();
  state.dialog.reset();
}

} // namespace kit
