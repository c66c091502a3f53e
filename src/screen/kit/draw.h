// Drawing pieces the kit's windows, menus and buttons share.
#pragma once

#include "platform/text_screen.h"
#include "screen/kit/hot_key.h"
#include "screen/kit/look.h"
#include "screen/kit/rect.h"

#include <string>
#include <string_view>

namespace kit {

void FillArea(platform::TextScreen& screen, Rect area, int attr);
void DrawFrame(platform::TextScreen& screen, Rect area, int attr, FrameStyle style);
// Dark: two columns right of and one row below the area.
void DrawShadow(platform::TextScreen& screen, Rect area, ShadowStyle style);
void DrawWindow(platform::TextScreen& screen, Rect area, const WindowLook& look);
// Where a title of length starts in the top line of the area.
int TitleColumn(TitlePlacement placement, Rect area, int length);
// Writes text with its own attribute (unlike KitPrintAt); clipped at the screen edge.
void WriteText(platform::TextScreen& screen, Cell at, std::string_view text, int attr);
void WriteHotKeyText(platform::TextScreen& screen, Cell at, const HotKeyText& text, int attr,
                     int hotAttr);

} // namespace kit
