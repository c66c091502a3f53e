#include "platform/printers/page_layout.h"

#include <algorithm>

namespace platform {

namespace {

constexpr double kMmPerInch = 25.4;
constexpr int kLinesPerInch = 6;
// A monospaced font's cell is about this much higher than wide.
constexpr double kCellAspect = 2.0;

int Margin(int dotsPerInch) {
  return static_cast<int>(kPageMarginMm * dotsPerInch / kMmPerInch + 0.5);
}

// The start and length of the part of [0, paper) inside the margin, in the
// printable area's pixels.
struct Span {
  int start = 0;
  int length = 0;
};

Span Inside(int paper, int offset, int printable, int dotsPerInch) {
  const int from = std::max(Margin(dotsPerInch), offset);
  const int to = std::min(paper - Margin(dotsPerInch), offset + printable);
  return {from - offset, std::max(0, to - from)};
}

} // namespace

PageLayout LayOutPage(const PrintablePage& page) {
  const Span across = Inside(page.paperWidth, page.offsetX, page.width, page.dotsPerInchX);
  const Span down = Inside(page.paperHeight, page.offsetY, page.height, page.dotsPerInchY);
  PageLayout layout;
  layout.left = across.start;
  layout.top = down.start;
  layout.columnPitch = std::max(1, across.length / kSheetColumns);
  const int cellHeight = static_cast<int>(layout.columnPitch * kCellAspect * page.dotsPerInchY /
                                          std::max(1, page.dotsPerInchX));
  layout.linePitch = std::max(1, std::min(page.dotsPerInchY / kLinesPerInch, cellHeight));
  layout.linesPerPage = std::max(1, down.length / layout.linePitch);
  return layout;
}

} // namespace platform
