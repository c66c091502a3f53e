// The window on Windows, one class: its drawing in window.cpp, its messages
// (the keys, the pointer, closing) in messages.cpp.
#pragma once

#include "platform/window/device.h"
#include "platform/window/picture_area.h"
#include "platform/window/win32/speaker.h"

#include <cstdint>
#include <string>
#include <vector>
#include <windows.h>

namespace platform {

// Windows calls Procedure, which finds the object and passes the message to Handle; input gathers
// in inputs_ until Wait hands it over. Show only stores the picture and has it painted, so Paint
// can repeat it whenever Windows asks.
class Win32Window : public WindowDevice {
public:
  Win32Window(int step, const std::string& title);
  ~Win32Window() override;
  // The window holds a pointer to this object and the destructor destroys the handle, so a copy
  // would share both.
  Win32Window(const Win32Window&) = delete;
  Win32Window& operator=(const Win32Window&) = delete;

  void Show(const Picture& picture) override;
  std::vector<WindowInput> Wait(int timeoutMs) override;
  void SetTitle(const std::string& utf8) override;
  void StartSound(const std::vector<std::int16_t>& samples) override { speaker_.Start(samples); }
  bool Sounding() override { return speaker_.Sounding(); }

private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  bool HandleKey(unsigned virtualKey, bool altDown);
  void HandleMouse(UINT message, LPARAM lParam);
  void Paint();
  void ScalePicture(const PixelRect& area);
  void ToggleFullScreen();
  void Add(const InputEvent& event) { inputs_.push_back({WindowInput::Kind::Event, event, {}}); }

  HWND window_ = nullptr;
  Picture picture_;
  std::vector<std::uint8_t> scaled_; // the picture at the size of its area
  // The area scaled_ was made for; Paint scales again when its size differs or pictureScaled_ is
  // false.
  PixelRect scaledSize_;
  bool pictureScaled_ = false;
  std::vector<WindowInput> inputs_;
  // The last cell reported, so that a drag within it adds nothing.
  CellPos lastMouseCell_;
  bool fullScreen_ = false;
  // Place and state before full screen, filled on entering it and restored on leaving.
  WINDOWPLACEMENT windowed_{};
  Win32Speaker speaker_;
};

} // namespace platform
