/*
 * Draws on a fresh screen in each test and judges the result by single pixels and by counting a
 * colour. Counting works because each shape gets a colour nothing else on the screen has, on a
 * background that starts as 0.
 */
#include "platform/graphics_screen.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using platform::GraphicsScreen;

int CountPixels(const GraphicsScreen& screen, std::uint8_t colour) {
  int n = 0;
  for (int y = 0; y < GraphicsScreen::kHeight; ++y) {
    for (int x = 0; x < GraphicsScreen::kWidth; ++x) {
      n += screen.Pixel(x, y) == colour;
    }
  }
  return n;
}

class GraphicsScreenTest : public testing::Test {
protected:
  std::unique_ptr<GraphicsScreen> screen = std::make_unique<GraphicsScreen>();
};

TEST_F(GraphicsScreenTest, LinesIncludeBothEnds) {
  screen->Line(10, 20, 30, 25, 4);
  EXPECT_EQ(screen->Pixel(10, 20), 4);
  EXPECT_EQ(screen->Pixel(30, 25), 4);
  // One pixel per column: x runs from 10 to 30 with both ends included, which makes 21, while y
  // moves by just 5.
  EXPECT_EQ(CountPixels(*screen, 4), 21);
  screen->Line(5, 5, 5, 5, 2);
  EXPECT_EQ(CountPixels(*screen, 2), 1);
}

TEST_F(GraphicsScreenTest, RectanglesOutlineAndFill) {
  screen->Rectangle(10, 10, 20, 15, 15);
  // The two horizontal sides are 11 pixels long. The vertical ones add 4 each, since their corners
  // are already counted: 30 in all.
  EXPECT_EQ(CountPixels(*screen, 15), 2 * 11 + 2 * 4);
  EXPECT_EQ(screen->Pixel(15, 12), 0);
  screen->FillRectangle(20, 15, 10, 10, 8); // corners in any order
  EXPECT_EQ(CountPixels(*screen, 8), 11 * 6);
}

TEST_F(GraphicsScreenTest, CircleHasRadiusAroundCentre) {
  screen->Circle(100, 100, 3, 8);
  for (const auto& [x, y] : {std::pair{103, 100}, {97, 100}, {100, 103}, {100, 97}}) {
    EXPECT_EQ(screen->Pixel(x, y), 8) << x << "," << y;
  }
  EXPECT_EQ(screen->Pixel(100, 100), 0);
}

TEST_F(GraphicsScreenTest, ClipsAtTheEdges) {
  // Both ends are off the screen, yet the visible part must fill the whole row. Reading outside,
  // at x -1, gives 0.
  screen->Line(-50, 10, 700, 10, 3);
  EXPECT_EQ(CountPixels(*screen, 3), GraphicsScreen::kWidth);
  EXPECT_EQ(screen->Pixel(-1, 10), 0);
}

TEST_F(GraphicsScreenTest, TextCellsAreOpaqueAndRecorded) {
  // A background of 3 keeps colours 15 and 1 free for the cell, so together they must cover its 8
  // by 16 pixels.
  screen->Clear(3);
  screen->DrawChar(2, 3, 'A', 15, 1);
  EXPECT_EQ(screen->RecordedChar(2, 3), 'A');
  EXPECT_EQ(screen->RecordedChar(2, 4), 0);
  const int cellPixels = CountPixels(*screen, 15) + CountPixels(*screen, 1);
  EXPECT_EQ(cellPixels, 8 * 16);
  EXPECT_GT(CountPixels(*screen, 15), 0);
  EXPECT_EQ(screen->Pixel(16, 16), 1); // cell (2,3) starts at x 16, y 16; 'A' leaves it blank
  screen->Clear(0);
  EXPECT_EQ(screen->RecordedChar(2, 3), 0);
}

} // namespace
