// What a kit remembers between its calls; only the kit's own files see it.
#pragma once

#include "platform/keys.h"
#include "platform/machine.h"
#include "platform/text_screen.h"
#include "screen/kit/field_editor.h"
#include "screen/kit/kit.h"

#include <optional>
#include <string>
#include <vector>

namespace kit {

struct Popup {
  Rect area;
  WindowLook look;
  platform::TextScreen beneath;
};

struct Button {
  Rect area;
  platform::KeyCode key = 0;
  std::string caption;
};

struct Field {
  Cell at; // from the dialog's top left corner
  int shownWidth = 0;
  FieldEditor editor;
};

struct Dialog {
  int generation = 0; // the screen it was opened on
  int* topVariable = nullptr;
  int* leftVariable = nullptr;
  Rect area;
  platform::TextScreen beneath;
  std::vector<Field> fields;
  std::size_t current = 0;

  // A cell counted from the dialog's top left corner, on the screen.
  Cell OnScreen(Cell inDialog) const { return {area.top + inDialog.row, area.left + inDialog.col}; }
};

struct State {
  explicit State(platform::Machine& machine) : pc(&machine) {}
  platform::TextScreen& Screen() { return pc->Text(); }

  platform::Machine* pc;
  int maxFieldWidth = 25;
  std::vector<Popup> popups;
  std::vector<Button> buttons;
  int buttonsGeneration = -1; // the screen the buttons were put on
  std::optional<Dialog> dialog;
};

} // namespace kit
