// What the trace sounds: the curves in view swept from left to right, or the
// point at one column, as a sound every backend plays.
#pragma once

#include "graph/graph_view.h"
#include "graph/trace/curve_trace.h"
#include "platform/sound.h"

#include <cstddef>
#include <span>

// A curve takes this long from the left end of the plot to the right.
inline constexpr double kSweepMs = 3000;
// Between two curves swept one after the other.
inline constexpr double kCurveGapMs = 600;
// The tone of one point, and the pause before the next curve's point.
inline constexpr double kStepToneMs = 180;
inline constexpr double kStepGapMs = 60;

// The pitch of a point this many pixels above the origin (below: negative):
// 200 Hz at the bottom edge of the view to 1600 Hz at its top, exponential,
// so that equal steps in y are equal musical steps.
double PitchAt(double pixelsAbove);
// Left to right as x grows: -1 at the plot's left clip limit, 1 at its right.
double PanAt(int columnOffset);

// Each curve from the left end of the trace range to the right, one after
// the other; where there are several, each is announced as it starts.
platform::Sound SweepSound(const GraphView& view, std::span<const TracedCurve> curves);
// The point of each curve at the column with this index of the trace range,
// one after the other: its tone and its marks, or the edge's knock where the
// point is outside the view or there is none.
platform::Sound StepSound(const GraphView& view, std::span<const TracedCurve> curves,
                          std::size_t index);
