// How the window stands between its pixels and keys and the PC's screen:
// where the picture goes, which text cell the pointer is over, which PC key
// an SDL key is. Pure functions, so that they are checked without a window.
#pragma once

#include "platform/keys.h"
#include "platform/text_screen.h"

#include <SDL_keycode.h>
#include <cstdint>
#include <optional>

namespace platform {

constexpr int kPictureWidth = 640;
constexpr int kAspectHeight = 480; // the 4:3 shape both screens are shown in

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const PixelRect&) const = default;
};

// The largest 4:3 area of an output of that many pixels, in its middle; on
// whole multiples of 640x480 when such a multiple fills most of it.
PixelRect PictureAreaIn(int outputWidth, int outputHeight);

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

// The PC key of a key pressed in the window, or nothing where a text input
// event brings the character (printable keys, the keypad with Num Lock).
std::optional<KeyCode> KeyOfSdlKey(SDL_Keycode sym, std::uint16_t mod);

// Alt+Enter switches full screen on and off.
bool TogglesFullScreen(SDL_Keycode sym, std::uint16_t mod);

} // namespace platform
