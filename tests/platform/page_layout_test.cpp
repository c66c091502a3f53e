#include "platform/printers/page_layout.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace platform {
namespace {

int MmToPixels(double mm, int dotsPerInch) {
  return static_cast<int>(mm * dotsPerInch / 25.4 + 0.5);
}

struct PageCase {
  const char* name;
  PrintablePage page;
  int expectedLeftFromPaper; // where the first column starts on the paper
  int expectedTopFromPaper;
};

// A4 and Letter as printers report them: a printable area smaller than the
// paper, sometimes with unprintable edges wider than the margin.
const PageCase kPages[] = {
    {"A4At600Dpi", {4760, 6814, 100, 100, 4960, 7014, 600, 600}, 354, 354},
    {"LetterAt300Dpi", {2400, 3150, 75, 75, 2550, 3300, 300, 300}, 177, 177},
    {"WideUnprintableEdge", {2280, 3308, 120, 50, 2480, 3508, 300, 300}, 177, 177},
    {"EdgeWiderThanTheMargin", {2000, 3308, 240, 100, 2480, 3508, 300, 300}, 240, 177},
    {"CoarserDown", {4760, 3407, 100, 50, 4960, 3507, 600, 300}, 354, 177},
};

class PageLayoutTest : public testing::TestWithParam<PageCase> {};

TEST_P(PageLayoutTest, EightyColumnsInsideTheMargins) {
  const PageCase& c = GetParam();
  const PrintablePage& page = c.page;
  const PageLayout layout = LayOutPage(page);
  EXPECT_EQ(layout.left + page.offsetX, c.expectedLeftFromPaper);
  EXPECT_EQ(layout.top + page.offsetY, c.expectedTopFromPaper);
  // The columns fill the width inside the margin and what the printer
  // reaches, short of one pixel a column.
  const int margin = MmToPixels(kPageMarginMm, page.dotsPerInchX);
  const int usable =
      std::min(page.paperWidth - margin, page.offsetX + page.width) - c.expectedLeftFromPaper;
  EXPECT_LE(kSheetColumns * layout.columnPitch, usable);
  EXPECT_GT(kSheetColumns * (layout.columnPitch + 1), usable);
  // The last line ends above the bottom margin.
  const int bottom = page.offsetY + layout.top + layout.linesPerPage * layout.linePitch;
  EXPECT_LE(bottom, page.paperHeight - MmToPixels(kPageMarginMm, page.dotsPerInchY));
  EXPECT_LE(layout.linePitch, page.dotsPerInchY / 6);
  EXPECT_GE(layout.linesPerPage, 50) << "a sheet of the program fits a page";
}

INSTANTIATE_TEST_SUITE_P(Pages, PageLayoutTest, testing::ValuesIn(kPages),
                         [](const auto& info) { return info.param.name; });

TEST(PageLayout, ANarrowPageGetsCloserLinesForItsSmallerFont) {
  // A5 across at 300 dpi: 80 columns in 118 mm are a small font.
  const PageLayout layout = LayOutPage({1748, 2480, 0, 0, 1748, 2480, 300, 300});
  EXPECT_EQ(layout.columnPitch, (1748 - 2 * 177) / kSheetColumns);
  EXPECT_EQ(layout.linePitch, 2 * layout.columnPitch);
}

TEST(PageLayout, APageWithoutRoomStillHasOneLineOfOnePixel) {
  const PageLayout layout = LayOutPage({100, 100, 0, 0, 100, 100, 300, 300});
  EXPECT_EQ(layout.columnPitch, 1);
  EXPECT_EQ(layout.linesPerPage, 1);
}

} // namespace
} // namespace platform
