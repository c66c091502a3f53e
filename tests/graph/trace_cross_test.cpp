/*
 * Checks that the trace's cross stands out from the picture and can be taken away again
 * completely. UnusedColour picks the colour from the pixels on the screen; TraceCross draws in the
 * colour it reports, and Remove has to restore what lay under its crosses. PixelsOf copies the
 * whole screen so that the picture can be compared before and after.
 */
#include "graph/trace/trace_cross.h"
#include "screen/colours.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

std::vector<std::uint8_t> PixelsOf(const platform::GraphicsScreen& g) {
  std::vector<std::uint8_t> pixels;
  for (int y = 0; y < platform::GraphicsScreen::kHeight; ++y) {
    for (int x = 0; x < platform::GraphicsScreen::kWidth; ++x) {
      pixels.push_back(g.Pixel(x, y));
    }
  }
  return pixels;
}

TEST(CrossColour, IsOneThePictureHoldsNoPixelOf) {
  platform::GraphicsScreen g;
  g.Clear(kLightMagenta); // the normal form's screen
  g.SetPixel(3, 3, kMagenta);
  EXPECT_EQ(UnusedColour(g), kLightCyan);
  g.Clear(kGreen);
  EXPECT_EQ(UnusedColour(g), kLightMagenta);
}

TEST(CrossColour, IsTheRarestWhereThePictureHoldsThemAll) {
  platform::GraphicsScreen g;
  g.Clear(kLightMagenta);
  // At least two pixels of each colour, then one more for five of them: light blue stays at two
  // and is chosen.
  for (int x = 0; x < 16; ++x) {
    g.SetPixel(x, 0, static_cast<std::uint8_t>(x));
    g.SetPixel(x, 1, static_cast<std::uint8_t>(x));
  }
  g.SetPixel(0, 2, kCyan);
  g.SetPixel(1, 2, kMagenta);
  g.SetPixel(2, 2, kLightCyan);
  g.SetPixel(3, 2, kLightRed);
  g.SetPixel(4, 2, kLightMagenta);
  EXPECT_EQ(UnusedColour(g), kLightBlue);
}

TEST(Cross, OverlappingCrossesLeaveEveryPixelAsItWas) {
  platform::GraphicsScreen g;
  g.Clear(kWhite);
  // The line and the dots give the crosses different colours to cover, so a flat refill with white
  // would show.
  g.Line(0, 100, 639, 100, kBlue);
  for (int x = 0; x < 640; x += 3) {
    g.SetPixel(x, 101, kDarkGrey);
  }
  const auto before = PixelsOf(g);
  TraceCross cross(g);
  // Two curves close together, and one at the screen's corner.
  cross.Draw(g, {320, 100});
  cross.Draw(g, {322, 101});
  cross.Draw(g, {0, 0});
  EXPECT_EQ(g.Pixel(320, 100), cross.Colour());
  EXPECT_EQ(g.Pixel(324, 104), cross.Colour());
  EXPECT_EQ(g.Pixel(318, 98), cross.Colour());
  EXPECT_EQ(g.Pixel(4, 4), cross.Colour());
  EXPECT_NE(PixelsOf(g), before);
  cross.Remove(g);
  EXPECT_EQ(PixelsOf(g), before);
  cross.Remove(g); // nothing left to take away
  EXPECT_EQ(PixelsOf(g), before);
}

} // namespace
