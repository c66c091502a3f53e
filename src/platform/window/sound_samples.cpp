/*
 * Renders a described sound into 16-bit stereo samples. StereoSamples makes one buffer of doubles
 * per channel, lets AddTones and AddMarks add into them, and converts to integers at the end, so
 * overlapping sounds are mixed before anything is clipped. Times in milliseconds go through
 * FrameAt, which gives tones and marks the same rounding. OnBothChannels stands apart and brings
 * mono samples into the same interleaved layout.
 */
#include "platform/window/sound_samples.h"

#include "platform/window/square_wave.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kFullScale = 32767;
// Two segments closer than this (in ms) follow each other without a gap.
constexpr double kJoinedMs = 1e-6;

// Both channels must have the same length, as Add checks its index against left alone. What falls
// past the end is dropped, so a mark near the end is cut off.
struct Frames {
  std::vector<double> left;
  std::vector<double> right;

  void Add(std::size_t at, double value, double pan) {
    if (at >= left.size()) {
      return;
    }
    // Equal power: as loud in the middle as at either side.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1) * std::numbers::pi / 4;
    // Pan -1 is angle 0, all left; pan 0 is pi/4 and gives each side about 0.707.
    left[at] += value * std::cos(angle);
    right[at] += value * std::sin(angle);
  }
};

// Rounds to the nearest frame and takes negative times as 0: 10 ms at 44100 Hz is frame 441.
std::size_t FrameAt(double ms) {
  return static_cast<std::size_t>(std::llround(std::max(ms, 0.0) * kToneSampleRate / 1000));
}

double WaveAt(Timbre timbre, double phase) {
  if (timbre == Timbre::Sine) {
    return std::sin(phase);
  }
  // The triangle through the same zeros and peaks as the sine.
  return std::asin(std::sin(phase)) * 2 / std::numbers::pi;
}

// Just neighbours in the list are compared, so segments that join must stand next to each other in
// order of time. Across a joint the phase runs on and both fades are left out, which avoids a
// click or a dip where the pitch changes.
void AddTones(const std::vector<ToneSegment>& tones, Frames& out) {
  const double fadeFrames = kToneFadeMs * kToneSampleRate / 1000;
  double phase = 0;
  for (std::size_t i = 0; i < tones.size(); ++i) {
    const ToneSegment& tone = tones[i];
    const double endMs = tone.startMs + tone.lengthMs;
    const bool joinedBefore =
        i > 0 && std::fabs(tones[i - 1].startMs + tones[i - 1].lengthMs - tone.startMs) < kJoinedMs;
    const bool joinedAfter =
        i + 1 < tones.size() && std::fabs(tones[i + 1].startMs - endMs) < kJoinedMs;
    if (!joinedBefore) {
      phase = 0;
    }
    const std::size_t first = FrameAt(tone.startMs);
    const std::size_t end = FrameAt(endMs);
    const double step = kTwoPi * tone.hz / kToneSampleRate;
    for (std::size_t at = first; at < end; ++at) {
      double level = kToneLevel;
      if (!joinedBefore) {
        // Fades in from 0. In a tone too short for both fades the two factors multiply.
        level *= std::min(1.0, static_cast<double>(at - first) / fadeFrames);
      }
      if (!joinedAfter) {
        level *= std::min(1.0, static_cast<double>(end - at) / fadeFrames);
      }
      out.Add(at, WaveAt(tone.timbre, phase) * level, tone.pan);
      // Wrapped at each frame, so the phase stays small and precise in long tones.
      phase = std::fmod(phase + step, kTwoPi);
    }
  }
}

void AddMarks(const std::vector<SoundMark>& marks, Frames& out) {
  for (const SoundMark& mark : marks) {
    const MarkSound sound = MarkSoundOf(mark.kind);
    const std::size_t first = FrameAt(mark.atMs);
    const std::size_t length = FrameAt(sound.lengthMs);
    for (std::size_t i = 0; i < length; ++i) {
      const double ms = 1000.0 * static_cast<double>(i) / kToneSampleRate;
      // The decay brings the level to 1/e, about 0.37, after each decayMs.
      const double value =
          std::sin(kTwoPi * sound.hz * ms / 1000) * sound.level * std::exp(-ms / sound.decayMs);
      out.Add(first + i, value, mark.pan);
    }
  }
}

std::int16_t Sample(double value) {
  // The sum of several sounds may pass full scale; clamping keeps it from overflowing 16 bits.
  return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0, 1.0) * kFullScale));
}

} // namespace

std::vector<std::int16_t> StereoSamples(const Sound& sound, std::size_t silentFrames) {
  const std::size_t frames = FrameAt(sound.lengthMs);
  Frames out{std::vector<double>(frames), std::vector<double>(frames)};
  AddTones(sound.tones, out);
  AddMarks(sound.marks, out);
  // Two samples per frame, zeroed, so the silent frames at the end need no further work.
  std::vector<std::int16_t> samples(2 * (frames + silentFrames), 0);
  for (std::size_t at = 0; at < frames; ++at) {
    samples[2 * at] = Sample(out.left[at]);
    samples[2 * at + 1] = Sample(out.right[at]);
  }
  return samples;
}

std::vector<std::int16_t> OnBothChannels(const std::vector<std::int16_t>& mono) {
  std::vector<std::int16_t> samples;
  samples.reserve(2 * mono.size());
  for (const std::int16_t sample : mono) {
    samples.insert(samples.end(), {sample, sample});
  }
  return samples;
}

} // namespace platform
