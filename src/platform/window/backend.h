// The window: the picture scaled to 4:3, keyboard, mouse, speaker and title,
// through the window module found beside the program and loaded when a
// window opens. The picture key (Ctrl+F5) saves the screen on show into the
// pictures folder; the window's title says for a few seconds where it went.
#pragma once

#include "platform/backend.h"
#include "platform/sound.h"
#include "platform/window/key_list_box.h"
#include "platform/window/title.h"

#include <chrono>
#include <cstddef>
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
  void Play(Machine& machine, const Sound& sound) override;
  // The title shows the caption.
  void CaptionChanged(Machine& machine) override;

private:
  using Clock = std::chrono::steady_clock;
  // A sound of Play while it plays: its cues still to come, and its end.
  struct Playing {
    Clock::time_point start;
    Sound sound;
    std::size_t nextCue = 0;
  };

  void Take(int timeoutMs, Machine& machine);
  void SavePicture(const Machine& machine);
  // How long the next wait may sleep: until the sound's next cue or its
  // end, without a sound as long as it takes.
  int WaitMs() const;
  // The cues whose time has come into the title; once the sound is over,
  // the device closed and the cue gone.
  void FollowSound();
  void ShowTitle();
  // The machine's picture with what the window lays over it.
  void Show(const Machine& machine);

  TitleParts title_;
  std::unique_ptr<WindowDevice> device_;
  KeyListSwitch keyList_;
  std::optional<Clock::time_point> noticeEnds_; // of what the title says instead
  std::optional<Playing> playing_;
};

} // namespace platform
