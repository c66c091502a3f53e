#include "platform/window/sdl/desktop.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace platform {

namespace {

// SDL opens the X input method in the user's locale, and reading that
// locale's table of compose sequences is half the window's start in a UTF-8
// locale. What the program takes (digits, signs, letters, umlauts) needs no
// composing and arrives the same through the C locale's input method; only
// dead keys stop composing.
class CLocaleForInputMethod {
public:
  CLocaleForInputMethod() {
    if (const char* value = std::getenv(kVariable)) {
      previous_ = value;
    }
    setenv(kVariable, "C", 1);
  }
  ~CLocaleForInputMethod() {
    if (previous_) {
      setenv(kVariable, previous_->c_str(), 1);
    } else {
      unsetenv(kVariable);
    }
  }
  CLocaleForInputMethod(const CLocaleForInputMethod&) = delete;
  CLocaleForInputMethod& operator=(const CLocaleForInputMethod&) = delete;

private:
  static constexpr const char* kVariable = "LC_ALL";
  std::optional<std::string> previous_;
};

} // namespace

int DisplayOfPointer() {
  std::vector<PixelRect> displays;
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect bounds{};
    SDL_GetDisplayBounds(i, &bounds);
    displays.push_back({bounds.x, bounds.y, bounds.w, bounds.h});
  }
  int x = 0;
  int y = 0;
  SDL_GetGlobalMouseState(&x, &y);
  return DisplayHolding(displays, x, y);
}

Desktop DesktopOf(int display, SDL_Window* window) {
  Desktop desktop;
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(display, &usable) == 0) {
    desktop.usableWidth = usable.w;
    desktop.usableHeight = usable.h;
  }
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
  if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0) {
    desktop.frameWidth = left + right;
    desktop.frameHeight = top + bottom;
  }
  int points = 0;
  int pixels = 0;
  SDL_GetWindowSize(window, &points, nullptr);
  SDL_GetWindowSizeInPixels(window, &pixels, nullptr);
  if (points > 0 && pixels > 0) {
    desktop.pixelsPerPoint = double(pixels) / points;
  }
  return desktop;
}

void AwaitFrame(SDL_Window* window) {
  constexpr int kFrameWaitMs = 200;
  constexpr int kFramePollMs = 5;
  for (int waited = 0; waited < kFrameWaitMs; waited += kFramePollMs) {
    SDL_PumpEvents();
    int top = 0;
    if (SDL_GetWindowBordersSize(window, &top, nullptr, nullptr, nullptr) == 0 && top > 0) {
      return;
    }
    SDL_Delay(kFramePollMs);
  }
}

bool InitVideo() {
  const CLocaleForInputMethod locale;
  return SDL_Init(SDL_INIT_VIDEO) == 0;
}

} // namespace platform
