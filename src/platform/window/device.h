// The window as the window module offers it: the picture shown scaled, the
// input in the PC's key codes and text cells, a title, sound. Only the module knows
// SDL; it is loaded when a window opens, so headless runs never load the
// window's libraries.
#pragma once

#include "platform/input_event.h"
#include "platform/picture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct WindowInput {
  // SavePicture: the picture key (Ctrl+F5), which the program never gets.
  enum class Kind { Event, Text, Close, SavePicture };
  Kind kind = Kind::Event;
  InputEvent event;
  std::string text; // UTF-8, for Text
};

class WindowDevice {
public:
  virtual ~WindowDevice() = default;
  virtual void Show(const Picture& picture) = 0;
  // Sleeps until input comes, at most timeoutMs when not negative.
  virtual std::vector<WindowInput> Wait(int timeoutMs) = 0;
  virtual void SetTitle(const std::string& utf8) = 0;
  // Plays 16-bit samples, left and right interleaved, at kToneSampleRate
  // while the program goes on, in place of what sounds; none: silence at once.
  virtual void StartSound(const std::vector<std::int16_t>& samples) = 0;
  // Whether the sound still plays; once it has, the sound device is closed
  // again, so that no thread runs for it while the program waits.
  virtual bool Sounding() = 0;
};

// The module's one entry: opens the window at a whole step of 640x480 (0: the
// largest that fits the desktop) with its title in UTF-8, or throws
// std::runtime_error.
using OpenWindowFunction = WindowDevice* (*)(int step, const char* title);
constexpr const char* kOpenWindowSymbol = "px10_OpenWindow";

// The window: through the module on Linux, drawn by the program itself on
// Windows, at a whole step of 640x480 (0: the largest that fits), with its
// title in UTF-8. Throws std::runtime_error with a message for the user.
std::unique_ptr<WindowDevice> OpenWindowDevice(int step, const std::string& title);

} // namespace platform
