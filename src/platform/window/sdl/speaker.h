// The window's speaker: SDL's audio opened for one tone and closed after it.
#pragma once

#include <SDL_audio.h>

namespace platform {

class SdlSpeaker {
public:
  SdlSpeaker() = default;
  ~SdlSpeaker() { Close(); }
  SdlSpeaker(const SdlSpeaker&) = delete;
  SdlSpeaker& operator=(const SdlSpeaker&) = delete;

  // A square wave. Where the machine has no sound, one line says so on
  // standard error at the first beep and every beep after it is silent.
  void Start(int hz, int ms);
  // True while the tone plays; closes the device once it has.
  bool Sounding();

private:
  bool Open();
  void Close();
  SDL_AudioDeviceID device_ = 0;
  bool silent_ = false; // no sound device: not tried again
  int bufferSamples_ = 0;
};

} // namespace platform
