/*
 * Turns traced points into timed tones and marks. Both sounds go through the curves one after
 * another with a running start time, take the pitch from the height in pixels and the pan from the
 * column. The points must come from the same view, since the column is worked out again from the
 * index and the view's range.
 */
#include "graph/trace/trace_sound.h"

#include "graph/coordinate_system.h"

#include <cmath>
#include <string>

namespace {

constexpr double kLowestHz = 200;
constexpr double kOctaves = 3; // up to 1600 Hz

platform::Timbre TimbreOf(double y) {
  // Below the x axis the tone changes its colour.
  return y < 0 ? platform::Timbre::Triangle : platform::Timbre::Sine;
}

void AddMarks(platform::Sound& sound, const TracePoint& p, double atMs, double pan) {
  if (p.zero) {
    sound.marks.push_back({atMs, platform::MarkKind::Zero, pan});
  }
  if (p.turn != Turn::None) {
    sound.marks.push_back({atMs, platform::MarkKind::Turn, pan});
  }
}

} // namespace

double PitchAt(double pixelsAbove) {
  // From 0 at the bottom limit to 1 at the top. The origin lies at 0.5 and sounds at 200·2^1.5,
  // about 566 Hz.
  const double height = (pixelsAbove + kPlotLimitY) / (2 * kPlotLimitY);
  return kLowestHz * std::exp2(kOctaves * height);
}

double PanAt(int columnOffset) {
  return columnOffset / kPlotLimitX;
}

platform::Sound SweepSound(const GraphView& view, std::span<const TracedCurve> curves) {
  platform::Sound sound;
  const TraceRange range = TraceRangeOf(view.scale);
  // The columns share the sweep time evenly, so a curve lasts equally long at any scale.
  const double columnMs = kSweepMs / range.Count();
  double startMs = 0;
  for (const TracedCurve& curve : curves) {
    if (curves.size() > 1) {
      sound.cues.push_back({startMs, std::string(curve.name)});
    }
    for (std::size_t i = 0; i < curve.points.size(); ++i) {
      const TracePoint& p = curve.points[i];
      const double atMs = startMs + static_cast<double>(i) * columnMs;
      const double pan = PanAt(range.first + static_cast<int>(i));
      // Columns out of view stay silent but keep their time, so that a moment in the sweep still
      // tells the x.
      if (p.inView) {
        sound.tones.push_back({atMs, columnMs, PitchAt(view.scale * *p.y), pan, TimbreOf(*p.y)});
        AddMarks(sound, p, atMs, pan);
      }
      if (p.edge) {
        sound.marks.push_back({atMs, platform::MarkKind::Edge, pan});
      }
    }
    // Set before the gap is added, so no pause trails the last curve: two curves take 3000 + 600 +
    // 3000 = 6600 ms.
    sound.lengthMs = startMs + kSweepMs;
    startMs += kSweepMs + kCurveGapMs;
  }
  return sound;
}

platform::Sound StepSound(const GraphView& view, std::span<const TracedCurve> curves,
                          std::size_t index) {
  platform::Sound sound;
  const TraceRange range = TraceRangeOf(view.scale);
  const double pan = PanAt(range.first + static_cast<int>(index));
  double startMs = 0;
  for (const TracedCurve& curve : curves) {
    const TracePoint& p = curve.points[index];
    if (p.inView) {
      sound.tones.push_back(
          {startMs, kStepToneMs, PitchAt(view.scale * *p.y), pan, TimbreOf(*p.y)});
      AddMarks(sound, p, startMs, pan);
    } else {
      // This keeps the curve's turn in the sequence, so the listener can still tell which curve a
      // later tone belongs to.
      sound.marks.push_back({startMs, platform::MarkKind::Edge, pan});
    }
    sound.lengthMs = startMs + kStepToneMs;
    startMs += kStepToneMs + kStepGapMs;
  }
  return sound;
}
