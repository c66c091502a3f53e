/*
 * Paints blank areas, frames, shadows and text into a text screen, cell by cell. DrawWindow layers
 * the first three into a complete window, while titles and labels are put on afterwards with
 * WriteText. Nothing is remembered between calls: the result depends on the arguments and on what
 * the screen already holds. Areas include their Bottom and Right cells.
 */
#include "screen/kit/draw.h"

#include "platform/box_chars.h"
#include "screen/colours.h"

namespace kit {

namespace {

struct FrameChars {
  unsigned char topLeft, topRight, bottomLeft, bottomRight, horizontal, vertical;
};

namespace box = platform::box;
constexpr FrameChars kSingle = {box::kTopLeft,     box::kTopRight,   box::kBottomLeft,
                                box::kBottomRight, box::kHorizontal, box::kVertical};
constexpr FrameChars kDouble = {box::kDoubleTopLeft,    box::kDoubleTopRight,
                                box::kDoubleBottomLeft, box::kDoubleBottomRight,
                                box::kDoubleHorizontal, box::kDoubleVertical};
constexpr std::uint8_t kShadowAttr = TextAttr(kDarkGrey, kBlack);

platform::Cell CellOf(unsigned char ch, int attr) {
  return {ch, static_cast<std::uint8_t>(attr)};
}

} // namespace

void FillArea(platform::TextScreen& screen, Rect area, int attr) {
  for (int r = area.top; r <= area.Bottom(); ++r) {
    for (int c = area.left; c <= area.Right(); ++c) {
      screen.Put(r, c, CellOf(' ', attr));
    }
  }
}

void DrawFrame(platform::TextScreen& screen, Rect area, int attr, FrameStyle style) {
  if (style == FrameStyle::None) {
    return;
  }
  // Any style other than None and Single gets the double line.
  const FrameChars& f = style == FrameStyle::Single ? kSingle : kDouble;
  const int top = area.top;
  const int left = area.left;
  const int bottom = area.Bottom();
  const int right = area.Right();
  // The edges stop short of the corners, which are put separately below.
  for (int c = left + 1; c < right; ++c) {
    screen.Put(top, c, CellOf(f.horizontal, attr));
    screen.Put(bottom, c, CellOf(f.horizontal, attr));
  }
  for (int r = top + 1; r < bottom; ++r) {
    screen.Put(r, left, CellOf(f.vertical, attr));
    screen.Put(r, right, CellOf(f.vertical, attr));
  }
  screen.Put(top, left, CellOf(f.topLeft, attr));
  screen.Put(top, right, CellOf(f.topRight, attr));
  screen.Put(bottom, left, CellOf(f.bottomLeft, attr));
  screen.Put(bottom, right, CellOf(f.bottomRight, attr));
}

// Changes attributes only, so the characters under the shadow stay. For top 5, left 10, Bottom 7
// and Right 29 it darkens columns 30 and 31 in rows 6 to 8, then columns 12 to 29 in row 8.
void DrawShadow(platform::TextScreen& screen, Rect area, ShadowStyle style) {
  if (style != ShadowStyle::Dark) {
    return;
  }
  const int below = area.Bottom() + 1;
  for (int r = area.top + 1; r <= below; ++r) {
    screen.PutAttr(r, area.Right() + 1, kShadowAttr);
    screen.PutAttr(r, area.Right() + 2, kShadowAttr);
  }
  for (int c = area.left + 2; c <= area.Right(); ++c) {
    screen.PutAttr(below, c, kShadowAttr);
  }
}

void DrawWindow(platform::TextScreen& screen, Rect area, const WindowLook& look) {
  // The fill comes first, as it blanks the whole area including the cells of the frame.
  FillArea(screen, area, look.attr);
  DrawFrame(screen, area, look.attr, look.frame);
  DrawShadow(screen, area, look.shadow);
}

int TitleColumn(TitlePlacement placement, Rect area, int length) {
  // A title of 20 in an area at column 7, 68 wide, starts at 7 + 48 / 2 = 31. Other placements
  // ignore the length.
  return placement == TitlePlacement::Centred ? area.left + (area.width - length) / 2
                                              : area.left + 2;
}

// Each byte takes one cell, so text must already be in the screen's single-byte code page; a UTF-8
// umlaut would fill two cells.
void WriteText(platform::TextScreen& screen, Cell at, std::string_view text, int attr) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    screen.Put(at.row, at.col + static_cast<int>(i),
               CellOf(static_cast<unsigned char>(text[i]), attr));
  }
}

void WriteHotKeyText(platform::TextScreen& screen, Cell at, const HotKeyText& text, int attr,
                     int hotAttr) {
  WriteText(screen, at, text.text, attr);
  // A negative index means no hot key. The recolouring has to follow WriteText, which sets the
  // attribute of every cell it writes.
  if (text.hotIndex >= 0) {
    screen.PutAttr(at.row, at.col + text.hotIndex, static_cast<std::uint8_t>(hotAttr));
  }
}

} // namespace kit
