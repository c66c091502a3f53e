// The SDL2 window: the picture scaled to 4:3, keyboard, mouse, speaker.
#pragma once

#include "platform/backend.h"

#include <memory>

namespace platform {

class WindowBackend : public Backend {
public:
  WindowBackend();
  ~WindowBackend() override;
  WindowBackend(const WindowBackend&) = delete;
  WindowBackend& operator=(const WindowBackend&) = delete;

  void AwaitInput(Machine& machine) override;
  void Beep(Machine& machine) override;
  void WhileWaiting(Machine& machine) override;

private:
  struct Sdl;
  std::unique_ptr<Sdl> sdl_;
};

} // namespace platform
