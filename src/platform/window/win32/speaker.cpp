/*
 * Plays one tone at a time through the wave output while the program goes on. Start closes what
 * still plays, opens the device and queues one buffer; Sounding polls that buffer's done flag and
 * closes the device once it is set. The driver reads samples_ and header_ during playback, so
 * neither may change until Close has stopped the device.
 */
#include "platform/window/win32/speaker.h"

#include "platform/window/square_wave.h"

namespace platform {

namespace {
// Silence after the tone, so that closing the device cuts silence, not the tone's end.
constexpr std::size_t kSilentSamples = 1024;
} // namespace

void Win32Speaker::Start(int hz, int ms) {
  Close();
  WAVEFORMATEX format{};
  format.wFormatTag = WAVE_FORMAT_PCM;
  format.nChannels = 1;
  format.nSamplesPerSec = kToneSampleRate;
  format.wBitsPerSample = 16;
  // One channel of 16 bits makes 2 bytes per sample; PCM requires these derived fields to agree.
  format.nBlockAlign = format.nChannels * format.wBitsPerSample / 8;
  format.nAvgBytesPerSec = format.nSamplesPerSec * format.nBlockAlign;
  if (waveOutOpen(&device_, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) {
    device_ = nullptr;
    return;
  }
  samples_ = SquareWave(hz, ms, kSilentSamples);
  header_ = {};
  header_.lpData = reinterpret_cast<LPSTR>(samples_.data());
  header_.dwBufferLength = static_cast<DWORD>(samples_.size() * sizeof(samples_[0]));
  if (waveOutPrepareHeader(device_, &header_, sizeof header_) != MMSYSERR_NOERROR ||
      waveOutWrite(device_, &header_, sizeof header_) != MMSYSERR_NOERROR) {
    Close();
  }
}

bool Win32Speaker::Sounding() {
  if (device_ != nullptr && (header_.dwFlags & WHDR_DONE) == 0) {
    return true;
  }
  Close();
  return false;
}

void Win32Speaker::Close() {
  if (device_ == nullptr) {
    return;
  }
  // The order matters: the reset hands the queued buffer back, only then can it be unprepared, and
  // the device closes only with no buffer queued.
  waveOutReset(device_);
  if (header_.dwFlags & WHDR_PREPARED) {
    waveOutUnprepareHeader(device_, &header_, sizeof header_);
  }
  waveOutClose(device_);
  device_ = nullptr;
}

} // namespace platform
