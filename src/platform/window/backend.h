// The window: the picture scaled to 4:3, keyboard, mouse, speaker, through
// the window module found beside the program and loaded when a window opens.
// The picture key (Ctrl+F5) saves the screen on show into the pictures
// folder; the window's title says for a few seconds where it went.
#pragma once

#include "platform/backend.h"
#include "platform/window/key_list_box.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class WindowDevice;

class WindowBackend : public Backend {
public:
  // Throws std::runtime_error with a message for the user when the module
  // or the window cannot be opened. step: a whole step of 640x480, 0 for the
  // largest that fits the desktop; title: the program's, in UTF-8.
  WindowBackend(int step, const std::string& title);
  ~WindowBackend() override;
  WindowBackend(const WindowBackend&) = delete;
  WindowBackend& operator=(const WindowBackend&) = delete;

  void AwaitInput(Machine& machine) override;
  void Beep(Machine& machine) override;
  void WhileWaiting(Machine& machine) override;

private:
  using Clock = std::chrono::steady_clock;
  void Take(int timeoutMs, Machine& machine);
  void SavePicture(const Machine& machine);
  // The machine's picture with what the window lays over it.
  void Show(const Machine& machine);

  std::string title_; // the window's own, with its hint
  std::unique_ptr<WindowDevice> device_;
  KeyListSwitch keyList_;
  std::optional<Clock::time_point> noticeEnds_; // of what the title says instead
};

} // namespace platform
