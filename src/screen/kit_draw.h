// Drawing pieces the kit's windows, menus and buttons share.
#pragma once

#include "platform/text_screen.h"
#include "screen/window.h"

#include <string>
#include <string_view>

namespace kit {

// A text with its caret removed; hotIndex is the position of the hot key, or -1.
struct HotKeyText {
  std::string text;
  int hotIndex = -1;
  char HotKey() const; // lower case, or 0
};
HotKeyText ParseHotKey(std::string_view marked);

void FillArea(platform::TextScreen& screen, int row, int col, int height, int width, int attr);
void DrawFrame(platform::TextScreen& screen, int row, int col, int height, int width, int attr,
               FrameStyle style);
// Dark: two columns right of and one row below the area.
void DrawShadow(platform::TextScreen& screen, int row, int col, int height, int width,
                ShadowStyle style);
// Where a title of length starts in the top line of a box at col, width wide.
int TitleColumn(TitlePlacement placement, int col, int width, int length);
// Writes text with its own attribute (unlike KitPrintAt); clipped at the screen edge.
void WriteText(platform::TextScreen& screen, int row, int col, std::string_view text, int attr);
void WriteHotKeyText(platform::TextScreen& screen, int row, int col, const HotKeyText& text,
                     int attr, int hotAttr);

} // namespace kit
