/*
 * Does the arithmetic between window coordinates, output pixels, picture pixels and text cells.
 * CellUnderPointer takes its area from PictureAreaIn, so the pointer is measured against the same
 * rectangle that function gives for drawing. Sizes are kept at 1 or more, because later steps
 * divide by them.
 */
#include "platform/window/picture_area.h"

#include "platform/font.h"

#include <algorithm>
#include <cmath>

namespace platform {

PixelRect PictureAreaIn(int outputWidth, int outputHeight) {
  // The tighter side decides: 1000x600 gives 1.25, so an area of 800x600 with 100 pixels free left
  // and right.
  const double fit =
      std::min(outputWidth / double(kPictureWidth), outputHeight / double(kAspectHeight));
  // The width of the shape, then the height from it, so that whole steps stay whole.
  const int width = std::max(1, std::min(outputWidth, int(std::lround(kPictureWidth * fit))));
  const int height = std::max(1, std::min(outputHeight, width * kAspectHeight / kPictureWidth));
  return {(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
}

int WindowStepFor(const Desktop& desktop) {
  const double ppp = desktop.pixelsPerPoint > 0 ? desktop.pixelsPerPoint : 1.0;
  const double width = (desktop.usableWidth - desktop.frameWidth) * ppp;
  const double height = (desktop.usableHeight - desktop.frameHeight) * ppp;
  // The conversion cuts the fraction off: room for 3.0 by 2.17 steps gives step 2.
  const int step = int(std::min(width / kPictureWidth, height / kAspectHeight));
  return std::clamp(step, 1, kLargestStep);
}

WindowSize WindowSizeFor(int step, double pixelsPerPoint) {
  const double ppp = pixelsPerPoint > 0 ? pixelsPerPoint : 1.0;
  return {int(std::lround(kPictureWidth * step / ppp)),
          int(std::lround(kAspectHeight * step / ppp))};
}

int DisplayHolding(const std::vector<PixelRect>& displays, int x, int y) {
  const auto found = std::find_if(displays.begin(), displays.end(),
                                  [x, y](const PixelRect& d) { return d.Contains(x, y); });
  return found == displays.end() ? 0 : int(found - displays.begin());
}

std::optional<CellPos> CellUnderPointer(const PointerSpace& space, int x, int y) {
  if (space.windowWidth <= 0 || space.windowHeight <= 0 || space.pictureHeight <= 0) {
    return std::nullopt;
  }
  const PixelRect area = PictureAreaIn(space.outputWidth, space.outputHeight);
  // Measured from the middle of the coordinate: in a window 640 wide with 1280 output pixels, x =
  // 0 lies at output pixel 1.
  const double outX = (x + 0.5) * space.outputWidth / space.windowWidth - area.x;
  const double outY = (y + 0.5) * space.outputHeight / space.windowHeight - area.y;
  if (outX < 0 || outY < 0 || outX >= area.width || outY >= area.height) {
    return std::nullopt;
  }
  const int px = PicturePixelAt(int(outX), area.width, kPictureWidth);
  const int py = PicturePixelAt(int(outY), area.height, space.pictureHeight);
  // Cells count from 1, row first.
  return CellPos{py / kGlyphHeight + 1, px / kGlyphWidth + 1};
}

int PicturePixelAt(int offset, int areaSize, int pictureSize) {
  // Offset 3 in an area of 1280 showing 640 pixels gives 3.5 * 640 / 1280 = 1.75, so pixel 1.
  const auto pixel = static_cast<int>((offset + 0.5) * pictureSize / areaSize);
  return std::clamp(pixel, 0, pictureSize - 1);
}

} // namespace platform
