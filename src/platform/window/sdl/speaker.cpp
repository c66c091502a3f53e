#include "platform/window/sdl/speaker.h"

#include "platform/window/square_wave.h"

#include <SDL.h>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace platform {

namespace {

// The sound libraries report a missing device in many lines of their own;
// they go nowhere while the device is opened.
class QuietErrors {
public:
  QuietErrors() : saved_(dup(STDERR_FILENO)) {
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) {
      dup2(null, STDERR_FILENO);
    }
    if (null >= 0) {
      close(null);
    }
  }
  ~QuietErrors() {
    if (saved_ >= 0) {
      dup2(saved_, STDERR_FILENO);
      close(saved_);
    }
  }
  QuietErrors(const QuietErrors&) = delete;
  QuietErrors& operator=(const QuietErrors&) = delete;

private:
  int saved_;
};

} // namespace

bool SdlSpeaker::Open() {
  std::string failure;
  {
    const QuietErrors quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      failure = SDL_GetError();
    } else {
      SDL_AudioSpec want{};
      want.freq = kToneSampleRate;
      want.format = AUDIO_S16SYS;
      want.channels = 1;
      want.samples = 1024;
      SDL_AudioSpec have{};
      device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
      if (device_ == 0) {
        failure = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
      } else {
        bufferSamples_ = have.samples;
      }
    }
  }
  if (device_ == 0) {
    silent_ = true;
    std::fprintf(stderr, "no sound device (%s): the beeps are silent\n", failure.c_str());
  }
  return device_ != 0;
}

void SdlSpeaker::Start(int hz, int ms) {
  if (device_ == 0 && (silent_ || !Open())) {
    return;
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
