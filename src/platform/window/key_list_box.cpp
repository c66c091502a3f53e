/*
 * Draws the key list over the picture and decides which input belongs to it. DrawKeyListBox first
 * breaks the rows into lines that fit between the margins, then sizes the frame by the longest
 * line, the title and the footer, and last paints cell by cell through BoxPainter. Widths are
 * counted in bytes, so the texts must hold one byte per cell. KeyListSwitch keeps only the open
 * state and draws nothing; its caller has to redraw when that changes.
 */
#include "platform/window/key_list_box.h"

#include "platform/box_chars.h"
#include "platform/codepage.h"
#include "platform/font.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {

namespace {

constexpr std::string_view kTitle = " Tasten ";
constexpr std::string_view kFooter = " Eine Taste oder ein Klick schließt die Liste "_cp;
constexpr int kMargin = 2;  // columns left free beside the box
constexpr int kPadding = 1; // blanks inside the frame
constexpr int kGap = 2;     // between a row's keys and its text
constexpr int kFrame = 2;   // one column or row of frame on each side

constexpr Rgb kPaper = kVgaPalette[1];
constexpr Rgb kFrameInk = kVgaPalette[15];
constexpr Rgb kKeysInk = kVgaPalette[14];
constexpr Rgb kHelpInk = kVgaPalette[15];

// One row inside the frame. Lines that continue a help text have empty keys; a separator has
// neither text.
struct Line {
  std::string keys;
  std::string help;
  bool separator = false;
};

// The lines of a text at most width wide, broken at blanks where it can be.
std::vector<std::string> Wrapped(std::string_view text, int width) {
  std::vector<std::string> lines;
  // At least 1, so that each pass takes something off the text and the loop ends.
  const auto limit = static_cast<std::size_t>(std::max(1, width));
  while (text.size() > limit) {
    // The blank may stand just behind the limit, so a line can use the full width: "ab cd ef" at
    // width 5 finds the blank at 5 and gives "ab cd" and "ef".
    auto cut = text.rfind(' ', limit);
    // Without a blank, or with only a leading one, the text is cut hard at the limit; cutting at 0
    // would give an empty line.
    if (cut == std::string_view::npos || cut == 0) {
      cut = limit;
    }
    lines.emplace_back(text.substr(0, cut));
    // The blank at the break is dropped, while a hard cut loses no character.
    text.remove_prefix(std::min(text.size(), cut + (text[cut] == ' ' ? 1 : 0)));
  }
  lines.emplace_back(text);
  return lines;
}

void AddRows(std::vector<Line>& lines, const std::vector<KeyListRow>& rows, int helpWidth) {
  for (const KeyListRow& row : rows) {
    std::string_view help = row.help;
    std::string keys = row.keys;
    for (;;) {
      const auto end = help.find('\n');
      // Each newline in the help starts a new line; without one, end is npos and substr takes the
      // whole rest.
      for (const std::string& piece : Wrapped(help.substr(0, end), helpWidth)) {
        // The exchange empties keys after the first line, so they stand only beside the start of
        // their help.
        lines.push_back({std::exchange(keys, {}), piece});
      }
      if (end == std::string_view::npos) {
        break;
      }
      help.remove_prefix(end + 1);
    }
  }
}

int KeysWidth(const KeyList& list) {
  std::size_t width = 0;
  // Both groups share one width, so that their help texts start in the same column.
  for (const auto* rows : {&list.screen, &list.own}) {
    for (const KeyListRow& row : *rows) {
      width = std::max(width, row.keys.size());
    }
  }
  return static_cast<int>(width);
}

// Cells of the box, row by row, drawn at a cell of the picture.
class BoxPainter {
public:
  BoxPainter(Picture& picture, int left, int top) : picture_(picture), left_(left), top_(top) {}

  void Put(int row, int col, unsigned char ch, Rgb ink) {
    const PixelPos at{(left_ + col) * kGlyphWidth, (top_ + row) * kGlyphHeight};
    // A cell not wholly inside the picture is left out, so a box too large for it is clipped.
    if (at.x >= 0 && at.y >= 0 && at.x + kGlyphWidth <= picture_.width &&
        at.y + kGlyphHeight <= picture_.height) {
      DrawGlyph(picture_, at, ch, ink, kPaper);
    }
  }
  void Text(int row, int col, std::string_view text, Rgb ink) {
    for (const char c : text) {
      Put(row, col++, static_cast<unsigned char>(c), ink);
    }
  }
  // A frame line with a text in its middle.
  void Rule(int row, int width, unsigned char left, unsigned char fill, unsigned char right,
            std::string_view text) {
    Put(row, 0, left, kFrameInk);
    for (int col = 1; col < width - 1; ++col) {
      Put(row, col, fill, kFrameInk);
    }
    Put(row, width - 1, right, kFrameInk);
    // Drawn over the fill: 8 characters in a width of 48 start at column 20. An empty text leaves
    // the line whole.
    Text(row, (width - static_cast<int>(text.size())) / 2, text, kFrameInk);
  }

private:
  Picture& picture_;
  int left_;
  int top_;
};

} // namespace

bool KeyListSwitch::Keeps(const WindowInput& input) {
  using Kind = InputEvent::Kind;
  if (input.kind == WindowInput::Kind::Close) {
    return false;
  }
  const bool event = input.kind == WindowInput::Kind::Event;
  // Text and the picture key count as keys too, so they close an open box and go no further.
  const bool key = !event || input.event.kind == Kind::Key;
  // After the click that closed the box, mouse events are kept up to and including the release;
  // otherwise the program would see a release without its press.
  if (clickHeld_ && event && !key) {
    clickHeld_ = input.event.kind != Kind::MouseRelease;
    return true;
  }
  if (!open_) {
    // Only F1 opens the box and is kept; other input goes on to the program.
    open_ = event && key && input.event.key == key::kF1;
    return open_;
  }
  if (key || input.event.kind == Kind::MousePress) {
    open_ = false;
    clickHeld_ = !key;
  }
  return true;
}

void DrawKeyListBox(Picture& picture, const KeyList& list) {
  const int columns = picture.width / kGlyphWidth;
  const int rows = picture.height / kGlyphHeight;
  const int keysWidth = KeysWidth(list);
  const int widest = columns - 2 * kMargin;
  // With 80 columns and keys 10 wide, 76 columns remain between the margins and 60 of them for the
  // help.
  const int helpWidth = widest - kFrame - 2 * kPadding - keysWidth - kGap;

  std::vector<Line> lines;
  AddRows(lines, list.screen, helpWidth);
  if (!list.screen.empty() && !list.own.empty()) {
    lines.push_back({{}, {}, true});
  }
  AddRows(lines, list.own, helpWidth);

  std::size_t helpUsed = 0;
  for (const Line& line : lines) {
    helpUsed = std::max(helpUsed, line.help.size());
  }
  // The 2 added to title and footer leaves a piece of frame line visible on either side of them.
  const int inner =
      std::max({kPadding + keysWidth + kGap + static_cast<int>(helpUsed) + kPadding,
                static_cast<int>(kTitle.size()) + 2, static_cast<int>(kFooter.size()) + 2});
  const int width = std::min(widest, inner + kFrame);
  // A list longer than the screen loses its last lines; none of ours is.
  const int height = std::min(rows, static_cast<int>(lines.size()) + kFrame);
  BoxPainter box(picture, (columns - width) / 2, (rows - height) / 2);

  box.Rule(0, width, box::kDoubleTopLeft, box::kDoubleHorizontal, box::kDoubleTopRight, kTitle);
  for (int row = 1; row < height - 1; ++row) {
    const Line& line = lines[static_cast<std::size_t>(row - 1)];
    if (line.separator) {
      // The font has no tee of a single line from a double one: the line stays inside.
      box.Rule(row, width, box::kDoubleVertical, box::kHorizontal, box::kDoubleVertical, {});
      continue;
    }
    // The blanks cover the picture underneath before the texts go on top.
    box.Rule(row, width, box::kDoubleVertical, ' ', box::kDoubleVertical, {});
    box.Text(row, 1 + kPadding, line.keys, kKeysInk);
    box.Text(row, 1 + kPadding + keysWidth + kGap, line.help, kHelpInk);
  }
  box.Rule(height - 1, width, box::kDoubleBottomLeft, box::kDoubleHorizontal,
           box::kDoubleBottomRight, kFooter);
}

} // namespace platform
