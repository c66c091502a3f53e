#include "platform/window_backend.h"

#include "platform/codepage.h"
#include "platform/machine.h"
#include "platform/picture.h"
#include "platform/window_mapping.h"

#include <SDL.h>
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

namespace {

constexpr int kBeepHz = 800;
constexpr int kBeepMs = 200;
constexpr int kSampleRate = 44100;

} // namespace

struct WindowBackend::Sdl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  int pictureHeight = 0; // of the picture in the texture, also for mouse cells
  SDL_AudioDeviceID audio = 0;
  CellPos lastMouseCell{0, 0};

  void Show(const Machine& machine);
  void Redraw();
  void Handle(const SDL_Event& event, Machine& machine);
  std::optional<CellPos> CellAt(int x, int y) const;
};

WindowBackend::WindowBackend() : sdl_(std::make_unique<Sdl>()) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    sdl_->audio = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (sdl_->audio != 0) {
      SDL_PauseAudioDevice(sdl_->audio, 0);
    }
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  int scale = 1;
  SDL_DisplayMode desktop;
  if (SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
    scale =
        std::max(1, std::min(desktop.w * 4 / 5 / kPictureWidth, desktop.h * 4 / 5 / kAspectHeight));
  }
  sdl_->window = SDL_CreateWindow("PX10", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  kPictureWidth * scale, kAspectHeight * scale,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!sdl_->window) {
    throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
  }
  sdl_->renderer = SDL_CreateRenderer(sdl_->window, -1, 0);
  if (!sdl_->renderer) {
    throw std::runtime_error(std::string("cannot draw into the window: ") + SDL_GetError());
  }
  SDL_StartTextInput();
}

WindowBackend::~WindowBackend() {
  if (sdl_->texture) {
    SDL_DestroyTexture(sdl_->texture);
  }
  if (sdl_->renderer) {
    SDL_DestroyRenderer(sdl_->renderer);
  }
  if (sdl_->window) {
    SDL_DestroyWindow(sdl_->window);
  }
  if (sdl_->audio) {
    SDL_CloseAudioDevice(sdl_->audio);
  }
  SDL_Quit();
}

void WindowBackend::Sdl::Show(const Machine& machine) {
  const Picture picture = RenderPicture(machine);
  if (!texture || pictureHeight != picture.height) {
    if (texture) {
      SDL_DestroyTexture(texture);
    }
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STREAMING,
                                picture.width, picture.height);
    pictureHeight = picture.height;
  }
  SDL_UpdateTexture(texture, nullptr, picture.pixels.data(), picture.width * 3);
  Redraw();
}

void WindowBackend::Sdl::Redraw() {
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  const PixelRect area = PictureAreaIn(w, h);
  const SDL_Rect place{area.x, area.y, area.width, area.height};
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  if (texture) {
    SDL_RenderCopy(renderer, texture, nullptr, &place);
  }
  SDL_RenderPresent(renderer);
}

std::optional<CellPos> WindowBackend::Sdl::CellAt(int x, int y) const {
  PointerSpace space;
  SDL_GetWindowSize(window, &space.windowWidth, &space.windowHeight);
  SDL_GetRendererOutputSize(renderer, &space.outputWidth, &space.outputHeight);
  space.pictureHeight = pictureHeight;
  return CellUnderPointer(space, x, y);
}

void WindowBackend::Sdl::Handle(const SDL_Event& event, Machine& machine) {
  using Kind = InputEvent::Kind;
  switch (event.type) {
  case SDL_QUIT:
    throw ProgramExit{0};
  case SDL_WINDOWEVENT:
    Redraw();
    return;
  case SDL_KEYDOWN: {
    const auto mod = event.key.keysym.mod;
    const auto sym = event.key.keysym.sym;
    if (TogglesFullScreen(sym, mod)) {
      const bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
      SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
      return;
    }
    if (const auto code = KeyOfSdlKey(sym, mod)) {
      machine.QueueInput(InputEvent::Key(*code));
    }
    return;
  }
  case SDL_TEXTINPUT: {
    if (SDL_GetModState() & KMOD_LALT) {
      return; // Alt+letter came as its own key
    }
    if (const auto text = FromUtf8(event.text.text)) {
      for (const char c : *text) {
        machine.QueueInput(InputEvent::Key(KeyOfChar(static_cast<unsigned char>(c))));
      }
    }
    return;
  }
  case SDL_MOUSEBUTTONDOWN:
  case SDL_MOUSEBUTTONUP:
    if (event.button.button == SDL_BUTTON_LEFT) {
      if (const auto cell = CellAt(event.button.x, event.button.y)) {
        const Kind kind = event.type == SDL_MOUSEBUTTONDOWN ? Kind::MousePress : Kind::MouseRelease;
        machine.QueueInput(InputEvent::Mouse(kind, cell->row, cell->col));
        lastMouseCell = *cell;
      }
    }
    return;
  case SDL_MOUSEMOTION:
    if (event.motion.state & SDL_BUTTON_LMASK) {
      const auto cell = CellAt(event.motion.x, event.motion.y);
      if (cell && *cell != lastMouseCell) {
        machine.QueueInput(InputEvent::Mouse(Kind::MouseMove, cell->row, cell->col));
        lastMouseCell = *cell;
      }
    }
    return;
  default:
    return;
  }
}

void WindowBackend::AwaitInput(Machine& machine) {
  sdl_->Show(machine);
  while (!machine.InputWaiting()) {
    SDL_Event event;
    if (SDL_WaitEvent(&event)) {
      sdl_->Handle(event, machine);
    }
  }
}

void WindowBackend::WhileWaiting(Machine& machine) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    sdl_->Handle(event, machine);
  }
}

void WindowBackend::Beep(Machine& machine) {
  sdl_->Show(machine);
  const Uint32 end = SDL_GetTicks() + kBeepMs;
  if (sdl_->audio) {
    std::vector<Sint16> samples(kSampleRate * kBeepMs / 1000);
    for (std::size_t i = 0; i < samples.size(); ++i) {
      samples[i] = (i * 2 * kBeepHz / kSampleRate) % 2 ? 6000 : -6000;
    }
    SDL_QueueAudio(sdl_->audio, samples.data(), Uint32(samples.size() * sizeof(Sint16)));
  }
  // Keys typed meanwhile go to the type-ahead buffer.
  for (;;) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      sdl_->Handle(event, machine);
    }
    const bool sounding = sdl_->audio && SDL_GetQueuedAudioSize(sdl_->audio) > 0;
    if (!sounding && SDL_TICKS_PASSED(SDL_GetTicks(), end)) {
      return;
    }
    SDL_Delay(5);
  }
}

} // namespace platform
