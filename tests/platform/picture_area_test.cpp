// Where the picture goes and which cell a pointer is over, without a window:
// a pointer one cell off, or a window that does not fit its desktop, would
// pass every headless test.
#include "platform/window/picture_area.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

namespace {

using platform::CellPos;
using platform::Desktop;
using platform::PixelRect;
using platform::PointerSpace;
using platform::WindowSize;

// The output size and the expected area are both in pixels; area gives left, top, width and
// height.
struct AreaCase {
  const char* what;
  int outputWidth;
  int outputHeight;
  PixelRect area;
};

void PrintTo(const AreaCase& c, std::ostream* os) {
  *os << c.what;
}

class PictureArea : public testing::TestWithParam<AreaCase> {};

TEST_P(PictureArea, IsTheLargest4To3AreaInTheMiddle) {
  const auto& c = GetParam();
  EXPECT_EQ(platform::PictureAreaIn(c.outputWidth, c.outputHeight), c.area);
}

// The tighter side decides. In 700x500 the height does: 500 * 4 / 3 is 667 rounded, and the 33
// pixels left over put the picture at 16, rounded down. In 768x1024 the width does: 768 * 3 / 4 is
// 576, with 224 above. An output below 640x480 shrinks the picture instead of cropping it.
INSTANTIATE_TEST_SUITE_P(
    All, PictureArea,
    testing::Values(AreaCase{"window at scale 1", 640, 480, {0, 0, 640, 480}},
                    AreaCase{"window at scale 2", 1280, 960, {0, 0, 1280, 960}},
                    AreaCase{
                        "slightly larger window fills its height", 700, 500, {16, 0, 667, 500}},
                    AreaCase{"wide window, bars left and right", 1000, 480, {180, 0, 640, 480}},
                    AreaCase{"tall window, bars above and below", 640, 600, {0, 60, 640, 480}},
                    AreaCase{"full screen 1024x768 fills it", 1024, 768, {0, 0, 1024, 768}},
                    AreaCase{"portrait tablet, across its width", 768, 1024, {0, 224, 768, 576}},
                    AreaCase{"full screen 1920x1080", 1920, 1080, {240, 0, 1440, 1080}},
                    AreaCase{"full screen 1366x768", 1366, 768, {171, 0, 1024, 768}},
                    AreaCase{"full screen 2560x1440", 2560, 1440, {320, 0, 1920, 1440}},
                    AreaCase{"smaller than the picture", 320, 240, {0, 0, 320, 240}}),
    testing_support::ByWhat());

// step multiplies 640x480 in pixels, while size is in the desktop's points, so the two part ways
// when a point is more than one pixel.
struct StepCase {
  const char* what;
  Desktop desktop;
  int step;
  WindowSize size;
};

void PrintTo(const StepCase& c, std::ostream* os) {
  *os << c.what;
}

class WindowStep : public testing::TestWithParam<StepCase> {};

TEST_P(WindowStep, IsTheLargestWholeStepWhoseWindowFits) {
  const auto& c = GetParam();
  const int step = platform::WindowStepFor(c.desktop);
  EXPECT_EQ(step, c.step);
  // Uses the computed step, not the expected one, so the pair of functions is checked as a caller
  // would chain them.
  EXPECT_EQ(platform::WindowSizeFor(step, c.desktop.pixelsPerPoint), c.size);
}

// The frame counts: step 2 needs 960 + 45 = 1005 in height, more than 1000, so step 1 is taken. At
// two pixels a point, step 4 is 2560x1920 pixels but only 1280x960 points, and fits 1920x1060. The
// step does not fall below 1, even where the window is too large or the desktop is unknown.
INSTANTIATE_TEST_SUITE_P(
    All, WindowStep,
    testing::Values(
        StepCase{"1920x1080 with a panel", {1920, 1040, 2, 30, 1.0}, 2, {1280, 960}},
        StepCase{"1366x768 with a panel", {1366, 728, 2, 30, 1.0}, 1, {640, 480}},
        StepCase{"frame pushes step 2 off 1280x1000", {1280, 1000, 2, 45, 1.0}, 1, {640, 480}},
        StepCase{"exactly 1280x960 without a frame", {1280, 960, 0, 0, 1.0}, 2, {1280, 960}},
        StepCase{"2560x1440", {2560, 1400, 2, 30, 1.0}, 2, {1280, 960}},
        StepCase{"3840x2160", {3840, 2120, 2, 30, 1.0}, 4, {2560, 1920}},
        StepCase{"3840x2160 at two pixels a point", {1920, 1060, 2, 30, 2.0}, 4, {1280, 960}},
        StepCase{"smaller than one step", {800, 400, 0, 0, 1.0}, 1, {640, 480}},
        StepCase{"nothing known of the desktop", {}, 1, {640, 480}}),
    testing_support::ByWhat());

TEST(DisplayHolding, IsTheOneThePointerIsOn) {
  // Two displays side by side with their tops level. The second is only 768 high, which leaves an
  // area below it that belongs to neither.
  const std::vector<PixelRect> displays = {{0, 0, 1920, 1080}, {1920, 0, 1366, 768}};
  EXPECT_EQ(platform::DisplayHolding(displays, 100, 100), 0);
  // Right and bottom edges are exclusive: x = 1919 is still the first display, 1920 already the
  // second.
  EXPECT_EQ(platform::DisplayHolding(displays, 1919, 1079), 0);
  EXPECT_EQ(platform::DisplayHolding(displays, 1920, 0), 1);
  EXPECT_EQ(platform::DisplayHolding(displays, 3000, 700), 1);
  EXPECT_EQ(platform::DisplayHolding(displays, 3000, 900), 0) << "below the smaller display";
  // Index 0 is also the answer for an empty list, so the result alone does not prove that a
  // display exists.
  EXPECT_EQ(platform::DisplayHolding({}, 0, 0), 0);
}

struct PointerCase {
  const char* what;
  PointerSpace space;
  int x;
  int y;
  // Row first, then column, both counted from 1. Empty when the pointer is on a border outside the
  // picture.
  std::optional<CellPos> cell;
};

void PrintTo(const PointerCase& c, std::ostream* os) {
  *os << c.what;
}

class Pointer : public testing::TestWithParam<PointerCase> {};

TEST_P(Pointer, IsOverTheCellShownThere) {
  const auto& c = GetParam();
  EXPECT_EQ(platform::CellUnderPointer(c.space, c.x, c.y), c.cell);
}

// The pointer's coordinates are in the first pair, the window's size; the second pair is the
// output in pixels, and the last number is the picture's height, 480 for 30 rows or 400 for 25.
constexpr PointerSpace kGraphics640{640, 480, 640, 480, 480};
constexpr PointerSpace kText640{640, 480, 640, 480, 400};
constexpr PointerSpace kGraphics1280{1280, 960, 1280, 960, 480};
// Pointer and output differ by a factor of 2: x = 8 is output pixel 16, which shows picture pixel
// 8, the start of column 2.
constexpr PointerSpace kGraphicsHighDensity{640, 480, 1280, 960, 480};
// The picture is 1440 wide and starts at 240, so a column takes 18 pixels. 240 + 13 * 18 is the
// start of column 14, and 1680 is the first pixel of the right border.
constexpr PointerSpace kTextFullHd{1920, 1080, 1920, 1080, 400};
constexpr PointerSpace kGraphicsFullHd{1920, 1080, 1920, 1080, 480};
// The picture fills the lines from 60 to 539, with a bar of 60 above and below.
constexpr PointerSpace kTextTall{640, 600, 640, 600, 400};
constexpr PointerSpace kText1024{1024, 768, 1024, 768, 400};

// The cases sit in pairs on both sides of a boundary, where an error of one pixel would show. The
// last one has a default PointerSpace, for which there must be no cell.
INSTANTIATE_TEST_SUITE_P(
    All, Pointer,
    testing::Values(
        PointerCase{"top left pixel", kGraphics640, 0, 0, CellPos{1, 1}},
        PointerCase{"last pixel of the first cell", kGraphics640, 7, 15, CellPos{1, 1}},
        PointerCase{"first pixel of the second column", kGraphics640, 8, 15, CellPos{1, 2}},
        PointerCase{"first pixel of the second row", kGraphics640, 7, 16, CellPos{2, 1}},
        PointerCase{"bottom right pixel", kGraphics640, 639, 479, CellPos{30, 80}},
        PointerCase{"text rows 19.2 pixels high, row 1", kText640, 0, 18, CellPos{1, 1}},
        PointerCase{"text rows 19.2 pixels high, row 2", kText640, 0, 19, CellPos{2, 1}},
        PointerCase{"text row 25", kText640, 639, 479, CellPos{25, 80}},
        PointerCase{"scale 2, column 1", kGraphics1280, 15, 31, CellPos{1, 1}},
        PointerCase{"scale 2, column 2", kGraphics1280, 16, 32, CellPos{2, 2}},
        PointerCase{"high density display", kGraphicsHighDensity, 8, 16, CellPos{2, 2}},
        PointerCase{"high density, last cell", kGraphicsHighDensity, 639, 479, CellPos{30, 80}},
        PointerCase{"full screen, left border", kTextFullHd, 239, 500, std::nullopt},
        PointerCase{"full screen, first column", kTextFullHd, 240, 0, CellPos{1, 1}},
        PointerCase{"full screen, last column", kTextFullHd, 1679, 1079, CellPos{25, 80}},
        PointerCase{"full screen, right border", kTextFullHd, 1680, 500, std::nullopt},
        PointerCase{"full screen, menu bar item", kTextFullHd, 240 + 13 * 18, 20, CellPos{1, 14}},
        PointerCase{"full screen graphics, row 30", kGraphicsFullHd, 960, 1079, CellPos{30, 41}},
        PointerCase{"full screen 1024x768, row 2", kText1024, 0, 31, CellPos{2, 1}},
        PointerCase{"full screen 1024x768, row 1", kText1024, 0, 30, CellPos{1, 1}},
        PointerCase{"bar above", kTextTall, 100, 59, std::nullopt},
        PointerCase{"just below the bar above", kTextTall, 100, 60, CellPos{1, 13}},
        PointerCase{"last row above the bar below", kTextTall, 100, 539, CellPos{25, 13}},
        PointerCase{"bar below", kTextTall, 100, 540, std::nullopt},
        PointerCase{"no window yet", PointerSpace{}, 0, 0, std::nullopt}),
    testing_support::ByWhat());

// Every picture pixel is shown, in order, with no gaps at every scale a window
// or a full screen takes.
TEST(PicturePixels, CoverThePictureInOrder) {
  // 400 and 480 are picture heights and 640 is the width; the same mapping serves both directions.
  for (const int pictureSize : {400, 480, 640}) {
    for (const int areaSize : {pictureSize, 700, 768, 1024, 1080, 1280, 1440}) {
      if (areaSize < pictureSize) {
        continue;
      }
      EXPECT_EQ(platform::PicturePixelAt(0, areaSize, pictureSize), 0);
      // The far end must land on the last picture pixel and not one past it, as that would read
      // outside the picture.
      EXPECT_EQ(platform::PicturePixelAt(areaSize - 1, areaSize, pictureSize), pictureSize - 1);
      for (int offset = 1; offset < areaSize; ++offset) {
        const int step = platform::PicturePixelAt(offset, areaSize, pictureSize) -
                         platform::PicturePixelAt(offset - 1, areaSize, pictureSize);
        // A step of 0 repeats a pixel and 1 moves to the next. A 2 would leave a picture line out,
        // and a negative step would go backwards. ASSERT ends the test at the first such offset
        // instead of reporting a long run of them.
        ASSERT_TRUE(step == 0 || step == 1)
            << "area " << areaSize << " picture " << pictureSize << " offset " << offset;
      }
    }
  }
}

// At twice the size each pixel is shown two times, at three times the size three: offsets 3 to 5
// show pixel 1, and 6 begins pixel 2.
TEST(PicturePixels, RepeatWholeStepsEvenly) {
  EXPECT_EQ(platform::PicturePixelAt(0, 1280, 640), 0);
  EXPECT_EQ(platform::PicturePixelAt(1, 1280, 640), 0);
  EXPECT_EQ(platform::PicturePixelAt(2, 1280, 640), 1);
  EXPECT_EQ(platform::PicturePixelAt(1279, 1280, 640), 639);
  EXPECT_EQ(platform::PicturePixelAt(5, 1920, 640), 1);
  EXPECT_EQ(platform::PicturePixelAt(6, 1920, 640), 2);
}

} // namespace
