// The window's speaker on Windows: the wave output opened for one tone and
// closed after it.
#pragma once

#include <cstdint>
#include <vector>
#include <windows.h>
// after windows.h, which it needs
#include <mmsystem.h>

namespace platform {

class Win32Speaker {
public:
  Win32Speaker() = default;
  ~Win32Speaker() { Close(); }
  Win32Speaker(const Win32Speaker&) = delete;
  Win32Speaker& operator=(const Win32Speaker&) = delete;

  // A square wave, played while the program goes on; silent where the
  // machine has no sound.
  void Start(int hz, int ms);
  // True while the tone plays; closes the device once it has.
  bool Sounding();

private:
  void Close();
  HWAVEOUT device_ = nullptr;
  WAVEHDR header_{};
  std::vector<std::int16_t> samples_;
};

} // namespace platform
