/*
 * Finds the runs of text on a screen and puts them in reading order. Reader takes an area, finds
 * its outermost frames, then the text runs outside them, and sorts both by where they start. A
 * frame's turn yields its title and then its inside, read the same way as an area of its own, so
 * nested boxes come out whole. Rows and columns count from 1, which leaves 0 free to mean "none
 * yet".
 */
#include "platform/web/reading_order.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

namespace platform {

namespace {

// The code page's frame corners and sides, single and double lines.
constexpr std::string_view kTopLeft = "\xC9\xDA\xD5\xD6";
constexpr std::string_view kTopRight = "\xBB\xBF\xB8\xB7";
constexpr std::string_view kBottomLeft = "\xC8\xC0\xD4\xD3";
constexpr std::string_view kBottomRight = "\xBC\xD9\xBE\xBD";
constexpr std::string_view kSides = "\xBA\xB3\xC7\xB6\xCC\xB9\xC3\xB4";
// Shades, frame lines and blocks: drawing, not text.
constexpr unsigned char kFirstDrawing = 0xB0;
constexpr unsigned char kLastDrawing = 0xDF;
constexpr int kGap = 3; // blanks that part two texts of a row

// All four edges belong to the area.
struct Area {
  int top, left, bottom, right;
};

bool IsOneOf(std::string_view set, char c) {
  return set.find(c) != std::string_view::npos;
}

class Reader {
public:
  // Keeps a reference: the rows must outlive the reader.
  explicit Reader(const std::vector<std::string>& rows) : rows_(rows) {}

  void Read(const Area& area) {
    struct Item {
      int row, col, end;
      std::optional<Area> frame;
    };
    std::vector<Item> items;
    std::vector<Area> frames;
    // The scan meets an outer frame's top left corner before anything within it, so inner frames
    // are skipped here and found when the inside is read.
    for (int row = area.top; row <= area.bottom; ++row) {
      for (int col = area.left; col <= area.right; ++col) {
        if (!Inside(frames, row, col)) {
          if (const auto frame = FrameAt(row, col, area)) {
            frames.push_back(*frame);
            items.push_back({row, col, 0, frame});
          }
        }
      }
    }
    for (int row = area.top; row <= area.bottom; ++row) {
      int start = 0;
      int last = 0; // the run's last cell that is no blank
      // One column past the edge counts as no text, which closes a run that reaches the edge.
      for (int col = area.left; col <= area.right + 1; ++col) {
        const bool text = col <= area.right && !Inside(frames, row, col) && !IsDrawing(row, col);
        if (text && At(row, col) != ' ') {
          start = start == 0 ? col : start;
          // Blanks do not move this, so a run never ends in blanks. With the last character in
          // column 10, blanks in 11 and 12 stay in the run if text follows; the blank in 13 makes
          // 13 - 10 = 3 and closes it.
          last = col;
        } else if (start != 0 && (!text || col - last >= kGap)) {
          items.push_back({row, start, last, std::nullopt});
          start = 0;
        }
      }
    }
    // A frame sorts by its top left corner: text in row 4 to the left of a frame that starts in
    // row 3 comes after that whole frame.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
      return a.row != b.row ? a.row < b.row : a.col < b.col;
    });
    for (const Item& item : items) {
      if (item.frame) {
        const Area& f = *item.frame;
        TitleOf(f);
        // FrameAt demands at least one row and one column inside, so this area is never empty, and
        // it shrinks at each level, which ends the recursion.
        Read({f.top + 1, f.left + 1, f.bottom - 1, f.right - 1});
      } else {
        runs_.push_back({item.row, item.col, item.end});
      }
    }
  }

  // Moves the runs out, so it is meant for one call after Read.
  std::vector<TextRun> Runs() { return std::move(runs_); }

private:
  char At(int row, int col) const {
    // The row must exist, but a row may be shorter than the area: cells past its end read as
    // blanks.
    const std::string& text = rows_[static_cast<std::size_t>(row - 1)];
    return col >= 1 && col <= static_cast<int>(text.size())
               ? text[static_cast<std::size_t>(col - 1)]
               : ' ';
  }

  bool IsDrawing(int row, int col) const {
    const auto ch = static_cast<unsigned char>(At(row, col));
    return ch >= kFirstDrawing && ch <= kLastDrawing;
  }

  static bool Inside(const std::vector<Area>& frames, int row, int col) {
    return std::any_of(frames.begin(), frames.end(), [&](const Area& f) {
      return row >= f.top && row <= f.bottom && col >= f.left && col <= f.right;
    });
  }

  // A frame whose top left corner is here, within the area.
  std::optional<Area> FrameAt(int top, int left, const Area& area) const {
    if (!IsOneOf(kTopLeft, At(top, left))) {
      return std::nullopt;
    }
    int right = left + 1;
    // What stands between the corners is not checked, since a title may interrupt the line.
    while (right <= area.right && !IsOneOf(kTopRight, At(top, right))) {
      ++right;
    }
    if (right > area.right || right == left + 1) {
      return std::nullopt;
    }
    for (int row = top + 1; row <= area.bottom; ++row) {
      if (IsOneOf(kBottomLeft, At(row, left))) {
        if (IsOneOf(kBottomRight, At(row, right)) && row > top + 1) {
          return Area{top, left, row, right};
        }
        return std::nullopt;
      }
      // One row without a side at both columns rules the frame out; its characters then count as
      // mere drawing.
      if (!IsOneOf(kSides, At(row, left)) || !IsOneOf(kSides, At(row, right))) {
        return std::nullopt;
      }
    }
    return std::nullopt;
  }

  // The title in the frame's top edge.
  void TitleOf(const Area& f) {
    int from = 0;
    int to = 0;
    // Takes everything from the first to the last text cell as one run, however wide the gaps in
    // it.
    for (int col = f.left + 1; col < f.right; ++col) {
      if (!IsDrawing(f.top, col) && At(f.top, col) != ' ') {
        from = from == 0 ? col : from;
        to = col;
      }
    }
    if (from != 0) {
      runs_.push_back({f.top, from, to});
    }
  }

  const std::vector<std::string>& rows_;
  std::vector<TextRun> runs_;
};

} // namespace

std::vector<TextRun> ReadingOrder(const std::vector<std::string>& rows) {
  Reader reader(rows);
  reader.Read({1, 1, static_cast<int>(rows.size()), 80});
  return reader.Runs();
}

} // namespace platform
