// The window module: an SDL window whose own surface shows the picture, so
// that no GPU context is made for a 640x480 picture of 16 colours.
#include "platform/window/device.h"
#include "platform/window/sdl/desktop.h"
#include "platform/window/sdl/keys.h"
#include "platform/window/sdl/speaker.h"
#include "platform/window/sharp_scaling.h"

#include <SDL.h>
#include <clocale>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

namespace {

// Xlib hands a title to the desktop in the C library's locale, which the
// program leaves at "C", and there drops it where it goes beyond ASCII.
class Utf8Locale {
public:
  // With a null pointer setlocale just asks for the current name. The result points to storage
  // that a later setlocale may overwrite, so it is copied into a string before the switch.
  Utf8Locale() : previous_(std::setlocale(LC_CTYPE, nullptr)) {
    // Where the system lacks this locale the call fails and changes nothing; the destructor then
    // sets the same value again.
    std::setlocale(LC_CTYPE, "C.UTF-8");
  }
  ~Utf8Locale() { std::setlocale(LC_CTYPE, previous_.c_str()); }
  Utf8Locale(const Utf8Locale&) = delete;
  Utf8Locale& operator=(const Utf8Locale&) = delete;

private:
  std::string previous_;
};

// Reads SDL's last error at the moment of the call, so it has to come before any other SDL call
// that may replace the message.
std::runtime_error SdlFailure(const std::string& what) {
  return std::runtime_error(what + ": " + SDL_GetError());
}

// Keeps the picture last shown and a scaled copy of it, so that Wait can repaint after a resize or
// an uncovering without the caller's help. The scaled copy is rebuilt just when the picture or the
// size of its area changes.
class SdlWindow : public WindowDevice {
public:
  SdlWindow(int step, const char* title);
  ~SdlWindow() override;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  void Show(const Picture& picture) override;
  std::vector<WindowInput> Wait(int timeoutMs) override;
  void SetTitle(const std::string& utf8) override;
  void StartSound(const std::vector<std::int16_t>& samples) override { speaker_.Start(samples); }
  bool Sounding() override { return speaker_.Sounding(); }

private:
  void Redraw();
  void ScalePicture(SDL_Surface& out) const;
  void Handle(const SDL_Event& event, std::vector<WindowInput>& inputs);
  std::optional<CellPos> CellAt(int x, int y) const;

  SDL_Window* window_ = nullptr;
  SDL_Surface* scaled_ = nullptr; // the picture at the size of its area
  Picture picture_;
  // False while scaled_ does not yet hold picture_: after a new picture and after a change of
  // size.
  bool pictureScaled_ = false;
  // The cell last reported, so that a drag inside one cell adds no further events.
  CellPos lastMouseCell_;
  SdlSpeaker speaker_;
};

// A step above 0 is used as given; 0 lets the desktop decide. The failure paths after InitVideo
// has succeeded call SDL_Quit themselves, because the destructor does not run for an object whose
// constructor throws.
SdlWindow::SdlWindow(int step, const char* title) {
  // The window's own surface in memory, not a texture of a GPU renderer.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (!InitVideo()) {
    throw SdlFailure("cannot open the window");
  }
  // Without a display SDL falls back to drawing into memory: a window nobody
  // sees, waiting for keys nobody can press.
  const std::string driver = SDL_GetCurrentVideoDriver();
  // A driver asked for by name through SDL's hint, which can also come from the environment, is
  // accepted even if it shows nothing.
  if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    SDL_Quit();
    throw std::runtime_error(
        "cannot open the window: no display (DISPLAY or WAYLAND_DISPLAY is not "
        "set); --play runs without a window");
  }
  const int display = DisplayOfPointer();
  {
    // The title in a UTF-8 locale, as every title after it.
    const Utf8Locale locale;
    window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                               SDL_WINDOWPOS_CENTERED_DISPLAY(display), kPictureWidth,
                               kAspectHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  }
  if (!window_) {
    // Built before SDL_Quit, which may clear the error text.
    const auto failure = SdlFailure("cannot open the window");
    SDL_Quit();
    throw failure;
  }
  // The frame the desktop draws around the window is known once it is shown.
  Desktop desktop = DesktopOf(display, window_);
  // The wait is spent just where the step is left open and the first estimate is above 1. The
  // desktop is then measured again, as the frame may have had no size the first time.
  if (step == 0 && WindowStepFor(desktop) > 1) {
    AwaitFrame(window_);
    desktop = DesktopOf(display, window_);
  }
  const WindowSize size =
      WindowSizeFor(step > 0 ? step : WindowStepFor(desktop), desktop.pixelsPerPoint);
  if (size != WindowSize{kPictureWidth, kAspectHeight}) {
    // The window was centred for the size it was created with, so a new size needs a new position.
    SDL_SetWindowSize(window_, size.width, size.height);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                          SDL_WINDOWPOS_CENTERED_DISPLAY(display));
  }
  // Makes SDL send SDL_TEXTINPUT, the way printable characters reach Handle.
  SDL_StartTextInput();
}

SdlWindow::~SdlWindow() {
  // scaled_ belongs to this object, while the surface Redraw gets from SDL_GetWindowSurface
  // belongs to SDL and must not be freed here.
  if (scaled_) {
    SDL_FreeSurface(scaled_);
  }
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

void SdlWindow::SetTitle(const std::string& utf8) {
  const Utf8Locale locale;
  SDL_SetWindowTitle(window_, utf8.c_str());
}

void SdlWindow::Show(const Picture& picture) {
  picture_ = picture;
  pictureScaled_ = false;
  Redraw();
}

// Draws nothing before the first Show, as picture_ has no pixels yet; window events can arrive
// that early.
void SdlWindow::Redraw() {
  // Fetched anew each time, because a resize makes the earlier surface invalid.
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface || picture_.pixels.empty()) {
    return;
  }
  const PixelRect area = PictureAreaIn(surface->w, surface->h);
  if (!scaled_ || scaled_->w != area.width || scaled_->h != area.height) {
    if (scaled_) {
      SDL_FreeSurface(scaled_);
    }
    scaled_ =
        SDL_CreateRGBSurfaceWithFormat(0, area.width, area.height, 32, SDL_PIXELFORMAT_RGB888);
    // The new surface holds no picture yet. If it could not be made, scaled_ is null and the next
    // Redraw tries again.
    pictureScaled_ = false;
    if (!scaled_) {
      return;
    }
  }
  if (!pictureScaled_) {
    ScalePicture(*scaled_);
    pictureScaled_ = true;
  }
  // Clears the whole surface, so that the margins around the picture keep nothing from an earlier
  // size.
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  SDL_Rect place{area.x, area.y, area.width, area.height};
  SDL_BlitSurface(scaled_, nullptr, surface, &place);
  SDL_UpdateWindowSurface(window_);
}

void SdlWindow::ScalePicture(SDL_Surface& out) const {
  const Picture scaled = SharpScaled(picture_, out.w, out.h);
  auto* pixels = static_cast<Uint8*>(out.pixels);
  for (int y = 0; y < out.h; ++y) {
    // Rows lie pitch bytes apart, which may be more than 4 * w, so the row is found in bytes
    // before the cast.
    auto* row = reinterpret_cast<Uint32*>(pixels + y * out.pitch);
    for (int x = 0; x < out.w; ++x) {
      const Rgb p = scaled.At(x, y);
      // RGB888 is a 32-bit word with the top byte unused: red 0xAA, green 0x55 and blue 0 give
      // 0x00AA5500.
      row[x] = Uint32(p.r) << 16 | Uint32(p.g) << 8 | p.b;
    }
  }
}

// Mouse events count in window units while the picture is laid out in pixels. The two differ on a
// high-DPI display, so both sizes are passed on.
std::optional<CellPos> SdlWindow::CellAt(int x, int y) const {
  PointerSpace space;
  SDL_GetWindowSize(window_, &space.windowWidth, &space.windowHeight);
  SDL_GetWindowSizeInPixels(window_, &space.outputWidth, &space.outputHeight);
  space.pictureHeight = picture_.height;
  return CellUnderPointer(space, x, y);
}

std::vector<WindowInput> SdlWindow::Wait(int timeoutMs) {
  std::vector<WindowInput> inputs;
  SDL_Event event;
  // A negative timeout waits without limit. After the first event the queue is emptied without
  // waiting, so a burst comes back as one batch. The result may be empty, after a timeout or where
  // the events gave no input, such as a resize.
  bool got = timeoutMs < 0 ? SDL_WaitEvent(&event) : SDL_WaitEventTimeout(&event, timeoutMs);
  while (got) {
    Handle(event, inputs);
    got = SDL_PollEvent(&event);
  }
  return inputs;
}

void SdlWindow::Handle(const SDL_Event& event, std::vector<WindowInput>& inputs) {
  using Kind = InputEvent::Kind;
  const auto add = [&inputs](const InputEvent& input) {
    inputs.push_back({WindowInput::Kind::Event, input, {}});
  };
  switch (event.type) {
  case SDL_QUIT:
    inputs.push_back({WindowInput::Kind::Close, {}, {}});
    return;
  case SDL_WINDOWEVENT:
    Redraw();
    return;
  case SDL_KEYDOWN: {
    const auto mod = event.key.keysym.mod;
    const auto sym = event.key.keysym.sym;
    // Both shortcuts come before KeyOfSdlKey, which would otherwise report them as plain F5 and
    // Enter.
    if (SavesPicture(sym, mod)) {
      inputs.push_back({WindowInput::Kind::SavePicture, {}, {}});
    } else if (TogglesFullScreen(sym, mod)) {
      const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
      SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
      Redraw();
    } else if (const auto code = KeyOfSdlKey(sym, mod)) {
      add(InputEvent::Key(*code));
    }
    return;
  }
  case SDL_TEXTINPUT:
    if (!(SDL_GetModState() & KMOD_LALT)) { // Alt+letter came as its own key
      inputs.push_back({WindowInput::Kind::Text, {}, event.text.text});
    }
    return;
  case SDL_MOUSEBUTTONDOWN:
  case SDL_MOUSEBUTTONUP:
    if (event.button.button == SDL_BUTTON_LEFT) {
      // Without a cell under the pointer the click adds nothing and lastMouseCell_ stays as it
      // was.
      if (const auto cell = CellAt(event.button.x, event.button.y)) {
        const Kind kind = event.type == SDL_MOUSEBUTTONDOWN ? Kind::MousePress : Kind::MouseRelease;
        add(InputEvent::Mouse(kind, cell->row, cell->col));
        lastMouseCell_ = *cell;
      }
    }
    return;
  case SDL_MOUSEMOTION:
    // Motion counts just while the left button is held.
    if (event.motion.state & SDL_BUTTON_LMASK) {
      const auto cell = CellAt(event.motion.x, event.motion.y);
      if (cell && *cell != lastMouseCell_) {
        add(InputEvent::Mouse(Kind::MouseMove, cell->row, cell->col));
        lastMouseCell_ = *cell;
      }
    }
    return;
  default:
    return;
  }
}

} // namespace

} // namespace platform

// C linkage keeps the name unmangled and default visibility exports it, so it can be looked up by
// name in the built module. The caller owns the window returned; exceptions of the constructor
// pass through.
extern "C" __attribute__((visibility("default"))) platform::WindowDevice*
px10_OpenWindow(int step, const char* title) {
  return new platform::SdlWindow(step, title);
}
