// What the kit remembers between its calls.
#pragma once

#include "platform/keys.h"
#include "platform/text_screen.h"
#include "screen/kit_draw.h"
#include "screen/window.h"

#include <string>
#include <vector>

namespace kit {

struct Box {
  int row = 1;
  int col = 1;
  int height = 0;
  int width = 0;
  // The far edges are outside: row 3 with height 1 holds row 3 only, and a box of height or width
  // 0 holds nothing.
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

struct Memory {
  MenuAppearance appearance;
  int maxFieldWidth = 25;
  // KitButtonWait leaves here what it returns, 0 for a click that hit no button.
  platform::KeyCode lastKey = 0;
  std::vector<Popup> popups;
  // In the order added, which decides between overlapping buttons.
  std::vector<Button> buttons;
  int buttonsGeneration = -1; // the screen the buttons were put on
};

Memory& memory();

} // namespace kit
