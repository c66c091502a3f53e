/*
 * Draws areas, frames, shadows and texts cell by cell into a TextScreen, and splits a caption
 * marked with a caret into plain text and hot key position. Nothing is remembered between calls:
 * position, size and attributes come in as arguments. The order of calls matters to the caller,
 * since filling an area overwrites what was there and a title must follow the frame it sits on.
 * Shadows change attributes only, so the text beneath them stays readable.
 */
#include "screen/kit_draw.h"

#include "platform/box_chars.h"
#include "screen/colours.h"

#include <cctype>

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

// Lower case lets callers compare it with a key's letter regardless of case. The cast to unsigned
// char is needed because tolower is undefined for negative values, which letters above 127 may
// have.
char HotKeyText::HotKey() const {
  if (hotIndex < 0) {
    return 0;
  }
  return static_cast<char>(std::tolower(static_cast<unsigned char>(text[hotIndex])));
}

HotKeyText ParseHotKey(std::string_view marked) {
  HotKeyText result;
  for (std::size_t i = 0; i < marked.size(); ++i) {
    // Only the first caret with a character after it is a mark; a later or final one stays as
    // text. "Sa^ve" gives "Save" with hotIndex 2, "A^B^C" gives "AB^C" with 1.
    if (marked[i] == '^' && i + 1 < marked.size() && result.hotIndex < 0) {
      result.hotIndex = static_cast<int>(result.text.size());
      continue;
    }
    result.text += marked[i];
  }
  return result;
}

void FillArea(platform::TextScreen& screen, int row, int col, int height, int width, int attr) {
  for (int r = row; r < row + height; ++r) {
    for (int c = col; c < col + width; ++c) {
      screen.Put(r, c, CellOf(' ', attr));
    }
  }
}

void DrawFrame(platform::TextScreen& screen, int row, int col, int height, int width, int attr,
               FrameStyle style) {
  if (style == FrameStyle::None) {
    return;
  }
  const FrameChars& f = style == FrameStyle::Single ? kSingle : kDouble;
  const int bottom = row + height - 1;
  const int right = col + width - 1;
  for (int c = col + 1; c < right; ++c) {
    screen.Put(row, c, CellOf(f.horizontal, attr));
    screen.Put(bottom, c, CellOf(f.horizontal, attr));
  }
  for (int r = row + 1; r < bottom; ++r) {
    screen.Put(r, col, CellOf(f.vertical, attr));
    screen.Put(r, right, CellOf(f.vertical, attr));
  }
  screen.Put(row, col, CellOf(f.topLeft, attr));
  screen.Put(row, right, CellOf(f.topRight, attr));
  screen.Put(bottom, col, CellOf(f.bottomLeft, attr));
  screen.Put(bottom, right, CellOf(f.bottomRight, attr));
}

void DrawShadow(platform::TextScreen& screen, int row, int col, int height, int width,
                ShadowStyle style) {
  if (style != ShadowStyle::Dark) {
    return;
  }
  // An area at row 5, column 10, 3 high and 20 wide darkens columns 30 and 31 in rows 6 to 8, then
  // columns 12 to 29 in row 8.
  for (int r = row + 1; r <= row + height; ++r) {
    screen.PutAttr(r, col + width, kShadowAttr);
    screen.PutAttr(r, col + width + 1, kShadowAttr);
  }
  for (int c = col + 2; c < col + width; ++c) {
    screen.PutAttr(row + height, c, kShadowAttr);
  }
}

int TitleColumn(TitlePlacement placement, int col, int width, int length) {
  // In a box at column 1, 40 wide, a centred title of 10 starts at 16; an odd remainder goes to
  // the right.
  return placement == TitlePlacement::Centred ? col + (width - length) / 2 : col + 2;
}

void WriteText(platform::TextScreen& screen, int row, int col, std::string_view text, int attr) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    screen.Put(row, col + static_cast<int>(i), CellOf(static_cast<unsigned char>(text[i]), attr));
  }
}

void WriteHotKeyText(platform::TextScreen& screen, int row, int col, const HotKeyText& text,
                     int attr, int hotAttr) {
  // The text comes first, because writing it sets the attribute of every cell, the hot key's
  // included.
  WriteText(screen, row, col, text.text, attr);
  if (text.hotIndex >= 0) {
    screen.PutAttr(row, col + text.hotIndex, static_cast<std::uint8_t>(hotAttr));
  }
}

} // namespace kit
