// The window module: an SDL window whose own surface shows the picture, so
// that no GPU context is made for a 640x480 picture of 16 colours.
#include "platform/window_backend_device.h"
#include "platform/window_backend_speaker.h"
#include "platform/window_mapping.h"

#include <SDL.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

// The message is copied at once, because later SDL calls can change what SDL_GetError returns.
std::runtime_error SdlFailure(const std::string& what) {
  return std::runtime_error(what + ": " + SDL_GetError());
}

// SDL opens the X input method in the user's locale, and reading that
// locale's table of compose sequences is half the window's start in a UTF-8
// locale. What the program takes (digits, signs, letters, umlauts) needs no
// composing and arrives the same through the C locale's input method; only
// dead keys stop composing.
class CLocaleForInputMethod {
public:
  // The old value is copied into a string, since setenv may invalidate the pointer getenv
  // returned. A variable that was not set leaves previous_ empty, so the destructor removes it
  // again instead of setting it to an empty text.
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
  // LC_ALL overrides LANG and the single LC_ variables, so changing this one is enough.
  static constexpr const char* kVariable = "LC_ALL";
  std::optional<std::string> previous_;
};

bool InitVideo() {
  // Lives until SDL_Init has returned; after that the user's locale is back in the environment.
  const CLocaleForInputMethod locale;
  return SDL_Init(SDL_INIT_VIDEO) == 0;
}

// Show keeps a copy of the picture and Redraw brings it to the window, scaling only when the
// picture or the area's size has changed. Wait collects SDL's events and lets Handle turn them
// into inputs, redrawing on window events along the way.
class SdlWindow : public WindowDevice {
public:
  SdlWindow();
  ~SdlWindow() override;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  void Show(const Picture& picture) override;
  std::vector<WindowInput> Wait(int timeoutMs) override;
  void StartTone(int hz, int ms) override { speaker_.Start(hz, ms); }
  bool ToneSounding() override { return speaker_.Sounding(); }

private:
  void Redraw();
  void ScalePicture(SDL_Surface& out) const;
  void Handle(const SDL_Event& event, std::vector<WindowInput>& inputs);
  std::optional<CellPos> CellAt(int x, int y) const;

  SDL_Window* window_ = nullptr;
  SDL_Surface* scaled_ = nullptr; // the picture at the size of its area
  Picture picture_;
  bool pictureScaled_ = false;
  CellPos lastMouseCell_;
  SdlSpeaker speaker_;
};

SdlWindow::SdlWindow() {
  // The window's own surface in memory, not a texture of a GPU renderer.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (!InitVideo()) {
    throw SdlFailure("cannot open the window");
  }
  // Without a display SDL falls back to drawing into memory: a window nobody
  // sees, waiting for keys nobody can press.
  const std::string driver = SDL_GetCurrentVideoDriver();
  // A driver the user has chosen through SDL's hint or its environment variable is accepted, so a
  // run without a display stays possible on request.
  if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    SDL_Quit();
    throw std::runtime_error(
        "cannot open the window: no display (DISPLAY or WAYLAND_DISPLAY is not "
        "set); --play runs without a window");
  }
  // The largest whole scale that fits four fifths of the desktop both ways, but at least 1. On
  // 1920x1080 that leaves 1536x864: a 640x480 area would fit twice across but once down, so the
  // scale is 1. If the desktop's size is unknown, it stays 1.
  int scale = 1;
  SDL_DisplayMode desktop;
  if (SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
    scale =
        std::max(1, std::min(desktop.w * 4 / 5 / kPictureWidth, desktop.h * 4 / 5 / kAspectHeight));
  }
  window_ = SDL_CreateWindow("PX10", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             kPictureWidth * scale, kAspectHeight * scale, SDL_WINDOW_RESIZABLE);
  if (!window_) {
    // The error text is taken before SDL_Quit can clear it. The destructor doesn't run when the
    // constructor throws, so SDL has to be shut down here.
    const auto failure = SdlFailure("cannot open the window");
    SDL_Quit();
    throw failure;
  }
  // Characters come as SDL_TEXTINPUT events, which SDL sends only while text input is on.
  SDL_StartTextInput();
}

SdlWindow::~SdlWindow() {
  if (scaled_) {
    SDL_FreeSurface(scaled_);
  }
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

void SdlWindow::Show(const Picture& picture) {
  picture_ = picture;
  pictureScaled_ = false;
  Redraw();
}

void SdlWindow::Redraw() {
  // Fetched for each drawing, because a resize makes the previous surface invalid. It belongs to
  // SDL and must not be freed here.
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface || picture_.pixels.empty()) {
    return;
  }
  const PixelRect area = PictureAreaIn(surface->w, surface->h);
  // A new size needs a new surface, whose contents are undefined until scaled, hence the flag is
  // cleared too. If it can't be made, scaled_ is null and the next Redraw tries again.
  if (!scaled_ || scaled_->w != area.width || scaled_->h != area.height) {
    if (scaled_) {
      SDL_FreeSurface(scaled_);
    }
    scaled_ =
        SDL_CreateRGBSurfaceWithFormat(0, area.width, area.height, 32, SDL_PIXELFORMAT_RGB888);
    pictureScaled_ = false;
    if (!scaled_) {
      return;
    }
  }
  if (!pictureScaled_) {
    ScalePicture(*scaled_);
    pictureScaled_ = true;
  }
  // Blackens the whole surface first, so the bars beside the picture hold no remains of an earlier
  // size.
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  SDL_Rect place{area.x, area.y, area.width, area.height};
  SDL_BlitSurface(scaled_, nullptr, surface, &place);
  SDL_UpdateWindowSurface(window_);
}

// Nearest neighbour, the same pixel for pixel as the pointer sees it.
void SdlWindow::ScalePicture(SDL_Surface& out) const {
  // The source column of each x is the same in every row, so it is worked out once.
  std::vector<int> columns(static_cast<std::size_t>(out.w));
  for (int x = 0; x < out.w; ++x) {
    columns[static_cast<std::size_t>(x)] = PicturePixelAt(x, out.w, picture_.width);
  }
  auto* pixels = static_cast<Uint8*>(out.pixels);
  int previousSource = -1;
  for (int y = 0; y < out.h; ++y) {
    // The pitch counts bytes and may exceed four per pixel, so rows are stepped in bytes and only
    // then read as 32-bit pixels.
    auto* row = reinterpret_cast<Uint32*>(pixels + y * out.pitch);
    const int source = PicturePixelAt(y, out.h, picture_.height);
    // Enlarged, neighbouring rows often show the same source row, and copying the finished one
    // above is cheaper than looking up each pixel. The start value -1 matches no source row, so
    // the first row is computed and y - 1 stays valid.
    if (source == previousSource) {
      std::memcpy(row, pixels + (y - 1) * out.pitch, static_cast<std::size_t>(out.w) * 4);
      continue;
    }
    for (int x = 0; x < out.w; ++x) {
      const Rgb p = picture_.At(columns[static_cast<std::size_t>(x)], source);
      // Packed as SDL_PIXELFORMAT_RGB888 wants it: red 0x12, green 0x34 and blue 0x56 give
      // 0x00123456.
      row[x] = Uint32(p.r) << 16 | Uint32(p.g) << 8 | p.b;
    }
    previousSource = source;
  }
}

std::optional<CellPos> SdlWindow::CellAt(int x, int y) const {
  // On dense displays SDL reports the pointer in window units while the picture is laid out in
  // pixels, so both sizes are passed on.
  PointerSpace space;
  SDL_GetWindowSize(window_, &space.windowWidth, &space.windowHeight);
  SDL_GetWindowSizeInPixels(window_, &space.outputWidth, &space.outputHeight);
  space.pictureHeight = picture_.height;
  return CellUnderPointer(space, x, y);
}

std::vector<WindowInput> SdlWindow::Wait(int timeoutMs) {
  std::vector<WindowInput> inputs;
  SDL_Event event;
  // Blocks for the first event at most: without end if the timeout is negative, not at all if it
  // is 0. The loop then takes what else is queued without waiting, and a timeout returns an empty
  // list.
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
    // Any window event redraws, whether the window was uncovered or resized; an unchanged area
    // reuses the scaled picture.
    Redraw();
    return;
  case SDL_KEYDOWN: {
    const auto mod = event.key.keysym.mod;
    const auto sym = event.key.keysym.sym;
    // Asked first, so the key that switches full screen isn't passed on as input.
    if (TogglesFullScreen(sym, mod)) {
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
      // A click on the black bars has no cell and is dropped. The cell is remembered, so that a
      // drag reports a move only once it leaves it.
      if (const auto cell = CellAt(event.button.x, event.button.y)) {
        const Kind kind = event.type == SDL_MOUSEBUTTONDOWN ? Kind::MousePress : Kind::MouseRelease;
        add(InputEvent::Mouse(kind, cell->row, cell->col));
        lastMouseCell_ = *cell;
      }
    }
    return;
  case SDL_MOUSEMOTION:
    // Moves count only with the left button held.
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

// C linkage keeps the name unmangled, so that dlsym can find it, and the visibility exports it
// even if the module hides its other symbols. The caller owns the window and must delete it; an
// exception from the constructor passes through to the caller.
extern "C" __attribute__((visibility("default"))) platform::WindowDevice* px10_OpenWindow() {
  return new platform::SdlWindow();
}
