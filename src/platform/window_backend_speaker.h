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

  // A square wave; silent where the machine has no sound.
  void Start(int hz, int ms);
  // True while the tone plays; closes the device once it has.
  bool Sounding();

private:
  void Close();
  SDL_AudioDeviceID device_ = 0;
  int bufferSamples_ = 0;
};

} // namespace platform
