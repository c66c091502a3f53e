// Drawing pieces the kit's windows, menus and buttons share.
#pragma once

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

void FillArea(int row, int col, int height, int width, int attr);
// Style 1 single line, 2 double line; any other style draws no frame.
void DrawFrame(int row, int col, int height, int width, int attr, int style);
// Style 2 darkens two columns right of and one row below the area.
void DrawShadow(int row, int col, int height, int width, int style);
// Writes text with its own attribute (unlike KitPrintAt); clipped at the screen edge.
void WriteText(int row, int col, std::string_view text, int attr);
void WriteHotKeyText(int row, int col, const HotKeyText& text, int attr, int hotAttr);

} // namespace kit
