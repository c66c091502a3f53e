// A sound described as every backend plays it: tone segments, short marks
// over them and texts announced when their time comes. The window renders it
// into samples (sound_samples.h), the web page schedules it in Web Audio.
#pragma once

#include <string>
#include <vector>

namespace platform {

enum class Timbre { Sine, Triangle };

// Segments that follow each other without a gap are one tone whose pitch
// steps: its phase goes on, so that only the pitch changes.
struct ToneSegment {
  double startMs;
  double lengthMs;
  double hz;
  double pan; // -1 left .. 1 right
  Timbre timbre;
};

enum class MarkKind {
  Zero, // a click where the curve crosses or touches the x axis
  Turn, // the vertex, or a turning point of another curve
  Edge, // the curve enters or leaves the view; a step with nothing to sound
};

struct SoundMark {
  double atMs;
  MarkKind kind;
  double pan;
};

// How a mark sounds: a sine that starts at level and dies away.
struct MarkSound {
  double hz;
  double lengthMs;
  double decayMs; // the time its level falls by e
  double level;   // of full scale
};
inline MarkSound MarkSoundOf(MarkKind kind) {
  switch (kind) {
  case MarkKind::Zero:
    return {2800, 12, 3, 0.4}; // a click
  case MarkKind::Turn:
    return {2000, 110, 35, 0.3}; // a short bell above every tone
  case MarkKind::Edge:
    break;
  }
  return {150, 70, 25, 0.4}; // a soft knock below every tone
}

// The level of a tone, of full scale: soft beside the beep's square wave.
inline constexpr double kToneLevel = 0.2;
// Where a tone starts or stops beside silence it fades in or out this long.
inline constexpr double kToneFadeMs = 4;

// Announced when its time comes; code-page text.
struct SoundCue {
  double atMs;
  std::string text;
};

struct Sound {
  std::vector<ToneSegment> tones;
  std::vector<SoundMark> marks;
  std::vector<SoundCue> cues;
  double lengthMs = 0; // nothing sounds after it; 0: no sound at all
};

} // namespace platform
