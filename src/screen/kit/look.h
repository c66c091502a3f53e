// How the kit's windows and menus look: frames, shadows, title places and
// the menu bar's colours. Attributes are background * 16 + foreground.
#pragma once

#include "screen/colours.h"

namespace kit {

enum class FrameStyle {
  None = 0,
  Single = 1, // a single line
  Double = 2, // a double line
};
enum class ShadowStyle {
  None = 0,
  Dark = 2, // darkens the cells right of and below the window
};
// Where a title sits in the top frame line.
enum class TitlePlacement {
  Left = 1, // two columns in
  Centred = 2,
};

// A window's colour, frame and shadow.
struct WindowLook {
  int attr = TextAttr(kBlack, kLightGrey);
  FrameStyle frame = FrameStyle::None;
  ShadowStyle shadow = ShadowStyle::None;
};

struct MenuAppearance {
  int barRow = 1;
  int barAttr =
      TextAttr(kBlack, kLightGrey); // bar fill, bar title, pull-down titles, their hot keys
  int titleHighlightAttr = TextAttr(kRed, kLightGrey); // the pull-down title the bar is on
  int titleGap = 2;
  int frameAttr = TextAttr(kBlack, kLightGrey);
  FrameStyle frameStyle = FrameStyle::Single;
  ShadowStyle shadowStyle = ShadowStyle::Dark;
  int itemAttr = TextAttr(kBlack, kLightGrey);
  int disabledItemAttr = TextAttr(kDarkGrey, kLightGrey);
  int itemHotKeyAttr = TextAttr(kRed, kLightGrey);
  int itemHighlightAttr = TextAttr(kLightGrey, kBlack);
  int rightmostCol = 80; // the last a pull-down and its shadow may take
};

} // namespace kit
