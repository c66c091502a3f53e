// Input dialogs: a framed window with labelled fields, edited in place.
#include "platform/machine.h"
#include "screen/colours.h"
#include "screen/field_editor.h"
#include "screen/kit_memory.h"
#include "screen/window.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace {

constexpr int kDialogAttr = TextAttr(kBlack, kLightGrey);
constexpr int kDialogTitleAttr = TextAttr(kWhite, kLightGrey);
constexpr int kFieldAttr = TextAttr(kBlack, kCyan);
constexpr int kCurrentFieldAttr = TextAttr(kWhite, kBlue);

struct Field {
  int row = 0; // relative to the dialog's top left corner
  int col = 0;
  int shownWidth = 0;
  kit::FieldEditor editor;
};

struct Dialog {
  int generation = 0; // the screen it was opened on
  int* rowVariable = nullptr;
  int* colVariable = nullptr;
  kit::Box box;
  platform::TextScreen beneath;
  std::vector<Field> fields;
  std::size_t current = 0;
};

// A dialog left open when its screen was cleared (by the error screen) is gone.
std::optional<Dialog>& OpenDialog() {
  static std::optional<Dialog> dialog;
  if (dialog && dialog->generation != platform::machine().ScreenGeneration()) {
    dialog.reset();
  }
  return dialog;
}

Dialog& TheDialog(const char* operation) {
  auto& dialog = OpenDialog();
  if (!dialog) {
    throw std::logic_error(std::string(operation) + " without an open dialog");
  }
  return *dialog;
}

// The first shown character, so that the cursor stays inside the field.
int ScrollOf(const Field& field) {
  return std::max(0, field.editor.Cursor() - field.shownWidth + 1);
}

void DrawField(const Dialog& dialog, std::size_t index) {
  const Field& field = dialog.fields[index];
  const bool current = index == dialog.current;
  const int scroll = current ? ScrollOf(field) : 0;
  const std::string& text = field.editor.Text();
  const int row = dialog.box.row + field.row;
  const int col = dialog.box.col + field.col;
  for (int i = 0; i < field.shownWidth; ++i) {
    const std::size_t at = static_cast<std::size_t>(scroll + i);
    const unsigned char ch = at < text.size() ? static_cast<unsigned char>(text[at]) : ' ';
    kit::Screen().Put(row, col + i,
                      {ch, static_cast<std::uint8_t>(current ? kCurrentFieldAttr : kFieldAttr)});
  }
  if (current) {
    kit::Screen().ShowCursor({row, col + field.editor.Cursor() - scroll});
  }
}

void DrawFields(const Dialog& dialog) {
  for (std::size_t i = 0; i < dialog.fields.size(); ++i) {
    DrawField(dialog, i);
  }
}

void AddField(int row, int col, std::string_view label, int fieldRow, int fieldCol, int length,
              bool numeric, std::string& text) {
  Dialog& dialog = TheDialog("adding a field");
  kit::WriteText(dialog.box.row + row, dialog.box.col + col, label, kDialogAttr);
  const int shown = std::min(length, kit::memory().maxFieldWidth);
  dialog.fields.push_back({fieldRow, fieldCol, shown, kit::FieldEditor(text, length, numeric)});
  DrawFields(dialog);
}

// Moves the dialog with what is written in it; the new place goes back to the caller.
void MoveDialog(Dialog& dialog, int newRow, int newCol) {
  kit::Box& box = dialog.box;
  newRow = std::clamp(newRow, 1, platform::TextScreen::kRows - box.height + 1);
  newCol = std::clamp(newCol, 1, platform::TextScreen::kColumns - box.width + 1);
  if (newRow == box.row && newCol == box.col) {
    return;
  }
  std::vector<platform::Cell> content;
  for (int r = 0; r < box.height; ++r) {
    for (int c = 0; c < box.width; ++c) {
      content.push_back(kit::Screen().At(box.row + r, box.col + c));
    }
  }
  kit::Screen() = dialog.beneath;
  box.row = newRow;
  box.col = newCol;
  kit::DrawShadow(box.row, box.col, box.height, box.width, ShadowStyle::Dark);
  for (int r = 0; r < box.height; ++r) {
    for (int c = 0; c < box.width; ++c) {
      kit::Screen().Put(box.row + r, box.col + c,
                        content[static_cast<std::size_t>(r * box.width + c)]);
    }
  }
  *dialog.rowVariable = box.row;
  *dialog.colVariable = box.col;
  DrawFields(dialog);
}

// Follows a press on the title line until the button is released.
void DragDialog(Dialog& dialog, int pressRow, int pressCol) {
  using Kind = platform::InputEvent::Kind;
  const int offsetRow = pressRow - dialog.box.row;
  const int offsetCol = pressCol - dialog.box.col;
  for (;;) {
    const platform::InputEvent event = platform::machine().WaitEvent();
    if (event.kind == Kind::MouseMove || event.kind == Kind::MouseRelease) {
      MoveDialog(dialog, event.row - offsetRow, event.col - offsetCol);
    }
    if (event.kind == Kind::MouseRelease) {
      return;
    }
  }
}

std::optional<std::size_t> FieldAt(const Dialog& dialog, int row, int col) {
  for (std::size_t i = 0; i < dialog.fields.size(); ++i) {
    const Field& f = dialog.fields[i];
    const kit::Box area{dialog.box.row + f.row, dialog.box.col + f.col, 1, f.shownWidth};
    if (area.Contains(row, col)) {
      return i;
    }
  }
  return std::nullopt;
}

void HandlePress(Dialog& dialog, int row, int col) {
  if (row == dialog.box.row && dialog.box.Contains(row, col)) {
    DragDialog(dialog, row, col);
    return;
  }
  if (const auto index = FieldAt(dialog, row, col)) {
    dialog.current = *index;
    Field& field = dialog.fields[*index];
    field.editor.PlaceCursor(col - (dialog.box.col + field.col));
    DrawFields(dialog);
  }
}

} // namespace

void KitSetMaxFieldWidth(int width) {
  kit::memory().maxFieldWidth = width;
}

void KitDialogOpen(int& row, int& col, int height, int width, std::string_view title) {
  if (OpenDialog()) {
    throw std::logic_error("KitDialogOpen while a dialog is open");
  }
  if (col == 0) {
    col = (platform::TextScreen::kColumns - width) / 2 + 1;
  }
  if (row == 0) {
    row = (platform::TextScreen::kRows - height) / 2 + 1;
  }
  Dialog& dialog = OpenDialog().emplace();
  dialog.generation = platform::machine().ScreenGeneration();
  dialog.rowVariable = &row;
  dialog.colVariable = &col;
  dialog.box = {row, col, height, width};
  dialog.beneath = kit::Screen();
  kit::FillArea(row, col, height, width, kDialogAttr);
  kit::DrawFrame(row, col, height, width, kDialogAttr, FrameStyle::Double);
  kit::DrawShadow(row, col, height, width, ShadowStyle::Dark);
  const std::string shownTitle = " " + std::string(title) + " ";
  kit::WriteText(
      row,
      kit::TitleColumn(TitlePlacement::Centred, col, width, static_cast<int>(shownTitle.size())),
      shownTitle, kDialogTitleAttr);
}

void KitNumberField(int row, int col, std::string_view label, int fieldRow, int fieldCol, int type,
                    int length, std::string& text) {
  AddField(row, col, label, fieldRow, fieldCol, length, type == kNumericField, text);
}

void KitTextField(int row, int col, std::string_view label, int fieldRow, int fieldCol, int width,
                  std::string& text) {
  AddField(row, col, label, fieldRow, fieldCol, width, false, text);
}

int KitDialogStep() {
  namespace k = platform::key;
  using Kind = platform::InputEvent::Kind;
  Dialog& dialog = TheDialog("KitDialogStep");
  if (dialog.fields.empty()) {
    kit::memory().lastKey = platform::machine().WaitKey();
    return 0;
  }
  const std::size_t count = dialog.fields.size();
  for (;;) {
    DrawFields(dialog);
    const platform::InputEvent event = platform::machine().WaitEvent();
    if (event.kind == Kind::MousePress) {
      HandlePress(dialog, event.row, event.col);
      continue;
    }
    if (event.kind != Kind::Key || dialog.fields[dialog.current].editor.Apply(event.key)) {
      continue;
    }
    kit::memory().lastKey = event.key;
    if (event.key == k::kTab || event.key == k::kEnter || event.key == k::kDown) {
      dialog.current = (dialog.current + 1) % count;
    } else if (event.key == k::kBackTab || event.key == k::kUp) {
      dialog.current = (dialog.current + count - 1) % count;
    }
    DrawFields(dialog);
    return static_cast<int>(dialog.current) + 1;
  }
}

void KitDialogClose() {
  Dialog& dialog = TheDialog("KitDialogClose");
  kit::Screen() = dialog.beneath;
  kit::Screen().HideCursor();
  OpenDialog().reset();
}
