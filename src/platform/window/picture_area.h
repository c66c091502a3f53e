// Where the picture goes on an output of any size, how large a window opens
// and which text cell a pointer is over. Pure and free of any window
// system, so that every backend (window, web page, other desktops) places the
// picture alike and the rules are checked without a window.
#pragma once

#include "platform/text_screen.h"

#include <optional>
#include <vector>

namespace platform {

constexpr int kPictureWidth = 640;
constexpr int kAspectHeight = 480; // the 4:3 shape both screens are shown in
constexpr int kLargestStep = 10;   // of --scale

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const PixelRect&) const = default;
  bool Contains(int px, int py) const {
    return px >= x && py >= y && px < x + width && py < y + height;
  }
};

// The largest 4:3 area of an output of that many pixels, in its middle.
PixelRect PictureAreaIn(int outputWidth, int outputHeight);

// What the opening size of a window depends on, in the desktop's own
// coordinates: the usable area of the display (without task bars and docks),
// the frame the desktop puts around a window, and how many pixels one
// coordinate is on a high-density screen.
struct Desktop {
  int usableWidth = 0;
  int usableHeight = 0;
  int frameWidth = 0;  // left and right together
  int frameHeight = 0; // title bar and bottom together
  double pixelsPerPoint = 1.0;
};

// The largest whole step of 640x480 pixels whose window fits the desktop;
// 1 where none does.
int WindowStepFor(const Desktop& desktop);

// The window's size in the desktop's coordinates for a step in pixels.
struct WindowSize {
  int width = 0;
  int height = 0;
  bool operator==(const WindowSize&) const = default;
};
WindowSize WindowSizeFor(int step, double pixelsPerPoint);

// The display holding that point (the pointer), or the first display.
int DisplayHolding(const std::vector<PixelRect>& displays, int x, int y);

// What the pointer's position depends on: the window in window coordinates,
// its drawable output in pixels (larger on a high-density display) and the
// height of the picture shown (400 in text mode, 480 in graphics mode).
struct PointerSpace {
  int windowWidth = 0;
  int windowHeight = 0;
  int outputWidth = 0;
  int outputHeight = 0;
  int pictureHeight = 0;
};

// The text cell under the pointer, or nothing over the borders.
std::optional<CellPos> CellUnderPointer(const PointerSpace& space, int x, int y);

// The picture pixel shown at an output offset inside an area of areaSize
// pixels that shows pictureSize pixels: nearest neighbour.
int PicturePixelAt(int offset, int areaSize, int pictureSize);

} // namespace platform
