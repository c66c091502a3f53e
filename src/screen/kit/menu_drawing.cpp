/*
 * Paints the menu bar and one open pull-down into a text screen, with places and colours taken
 * from the MenuLayout. Nothing is remembered between calls and nothing beneath is saved, so a
 * caller that moves or closes a pull-down has to put the old screen back first. Within a pull-down
 * the order matters: the fill, frame and shadow come first, then the items over them.
 */
#include "screen/kit/menu_drawing.h"

#include "platform/box_chars.h"
#include "screen/kit/draw.h"

#include <string>

namespace kit {

namespace {

void DrawSeparator(platform::TextScreen& screen, Rect area, int row, const MenuAppearance& look) {
  namespace line = platform::box;
  const bool doubleLine = look.frameStyle == FrameStyle::Double;
  // Runs over both frame columns too; the tees then replace its two ends, so they have to be
  // written after it.
  WriteText(screen, {row, area.left},
            std::string(static_cast<std::size_t>(area.width), static_cast<char>(line::kHorizontal)),
            look.frameAttr);
  screen.PutChar(row, area.left, doubleLine ? line::kTeeFromDoubleLeft : line::kTeeFromLeft);
  screen.PutChar(row, area.Right(), doubleLine ? line::kTeeFromDoubleRight : line::kTeeFromRight);
}

} // namespace

void DrawMenuBar(platform::TextScreen& screen, const MenuLayout& layout,
                 std::optional<std::size_t> highlighted) {
  const MenuAppearance& look = layout.look;
  const int row = look.barRow;
  FillArea(screen, Rect::Row(row, 1, platform::TextScreen::kColumns), look.barAttr);
  WriteText(screen, {row, 2}, layout.title, look.barAttr);
  for (std::size_t i = 0; i < layout.titles.size(); ++i) {
    const MenuLayout::Title& title = layout.titles[i];
    // An empty optional equals no index, so without a highlighted title the whole bar keeps
    // barAttr.
    const int attr = highlighted == i ? look.titleHighlightAttr : look.barAttr;
    WriteText(screen, {row, title.barCol}, title.text.text, attr);
  }
}

void DrawPulldown(platform::TextScreen& screen, const MenuLayout& layout, std::size_t title,
                  std::size_t highlighted) {
  const MenuAppearance& look = layout.look;
  const Rect area = layout.PulldownArea(title);
  FillArea(screen, area, look.itemAttr);
  DrawFrame(screen, area, look.frameAttr, look.frameStyle);
  DrawShadow(screen, area, look.shadowStyle);
  const std::vector<MenuLayout::Item>& items = layout.titles[title].items;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const MenuLayout::Item& item = items[i];
    // The first item sits just below the top frame line; MenuLayout::ItemAt reverses this sum, so
    // the two must change together.
    const int row = area.top + 1 + static_cast<int>(i);
    const Cell textAt{row, area.left + 2};
    if (item.separator) {
      DrawSeparator(screen, area, row, look);
    } else if (i == highlighted) {
      // Colours the full inside of the frame, not just the text: an area at column 5, 12 wide,
      // gets columns 6 to 15.
      FillArea(screen, Rect::Row(row, area.left + 1, area.width - 2), look.itemHighlightAttr);
      WriteText(screen, textAt, item.text.text, look.itemHighlightAttr);
    } else if (item.disabled) {
      WriteText(screen, textAt, item.text.text, look.disabledItemAttr);
    } else {
      WriteHotKeyText(screen, textAt, item.text, look.itemAttr, look.itemHotKeyAttr);
    }
  }
}

} // namespace kit
