// The window's speaker: SDL's audio opened for a sound and closed after it.
#pragma once

#include <SDL_audio.h>
#include <cstdint>
#include <vector>

namespace platform {

class SdlSpeaker {
public:
  SdlSpeaker() = default;
  ~SdlSpeaker() { Close(); }
  SdlSpeaker(const SdlSpeaker&) = delete;
  SdlSpeaker& operator=(const SdlSpeaker&) = delete;

  // Stereo samples in place of what sounds; none: silence at once. Where
  // the machine has no sound, one line says so on standard error the first
  // time and every sound after it is silent.
  void Start(const std::vector<std::int16_t>& samples);
  // True while the sound plays; closes the device once it has.
  bool Sounding();

private:
  bool Open();
  void Close();
  SDL_AudioDeviceID device_ = 0;
  bool silent_ = false; // no sound device: not tried again
  int bufferSamples_ = 0;
};

} // namespace platform
