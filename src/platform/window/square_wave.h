// The speaker's tone as 16-bit mono samples: a square wave, then silence.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

constexpr int kToneSampleRate = 44100;
constexpr std::int16_t kToneAmplitude = 6000;

inline std::vector<std::int16_t> SquareWave(int hz, int ms, std::size_t silentSamples) {
  const auto toneSamples = static_cast<std::size_t>(kToneSampleRate) * ms / 1000;
  std::vector<std::int16_t> samples(toneSamples + silentSamples, 0);
  for (std::size_t i = 0; i < toneSamples; ++i) {
    samples[i] = (i * 2 * hz / kToneSampleRate) % 2 ? kToneAmplitude : -kToneAmplitude;
  }
  return samples;
}

} // namespace platform
