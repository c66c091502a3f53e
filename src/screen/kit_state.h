// What a kit remembers between its calls; only the kit's own files see it.
#pragma once

#include "platform/keys.h"
#include "platform/machine.h"
#include "platform/text_screen.h"
#include "screen/field_editor.h"
#include "screen/kit_draw.h"
#include "screen/menu_list.h"
#include "screen/window.h"

#include <optional>
#include <string>
#include <vector>

namespace kit {

struct Box {
  int row = 1;
  int col = 1;
  int height = 0;
  int width = 0;
  bool Contains(int r, int c) const {
    return r >= row && r < row + height && c >= col && c < col + width;
  }
};

struct Popup {
  Box box;
  int attr = 0;
  FrameStyle frame = FrameStyle::None;
  ShadowStyle shadow = ShadowStyle::None;
  platform::TextScreen beneath;
};

struct Button {
  Box box;
  platform::KeyCode key = 0;
  std::string caption;
};

struct Field {
  int row = 0; // relative to the dialog's top left corner
  int col = 0;
  int shownWidth = 0;
  FieldEditor editor;
};

struct Dialog {
  int generation = 0; // the screen it was opened on
  int* rowVariable = nullptr;
  int* colVariable = nullptr;
  Box box;
  platform::TextScreen beneath;
  std::vector<Field> fields;
  std::size_t current = 0;
};

struct Pulldown {
  HotKeyText title;
  ItemList list;
  int barCol = 0;
};

struct MenuBar {
  std::string title;
  std::vector<Pulldown> pulldowns;
  MenuChoice choice;
};

struct State {
  explicit State(platform::Machine& machine) : pc(&machine) {}
  platform::TextScreen& Screen() { return pc->Text(); }

  platform::Machine* pc;
  MenuAppearance appearance;
  int maxFieldWidth = 25;
  platform::KeyCode lastKey = 0;
  std::vector<Popup> popups;
  std::vector<Button> buttons;
  int buttonsGeneration = -1; // the screen the buttons were put on
  std::optional<Dialog> dialog;
  MenuBar bar;
};

} // namespace kit
