#include "platform/window_backend_speaker.h"

#include "platform/square_wave.h"

#include <SDL.h>

namespace platform {

void SdlSpeaker::Start(int hz, int ms) {
  if (device_ == 0) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      return;
    }
    SDL_AudioSpec want{};
    want.freq = kToneSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return;
    }
    bufferSamples_ = have.samples;
  }
  // One device buffer of silence after the tone: closing the device once the
  // queue is empty then cuts silence, not the tone's end.
  const auto samples = SquareWave(hz, ms, bufferSamples_);
  SDL_QueueAudio(device_, samples.data(), Uint32(samples.size() * sizeof(samples[0])));
  SDL_PauseAudioDevice(device_, 0);
}

bool SdlSpeaker::Sounding() {
  if (device_ != 0 && SDL_GetQueuedAudioSize(device_) > 0) {
    return true;
  }
  Close();
  return false;
}

void SdlSpeaker::Close() {
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device_ = 0;
  }
}

} // namespace platform
