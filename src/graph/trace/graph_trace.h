// The audio trace of a graph screen: Alt+T plays the curves in view from
// left to right, then the arrow keys walk along them, each step sounding
// the point, marking it with a cross and saying its coordinates beside the
// screen. The picture is what it was once the trace ends.
#pragma once

#include "graph/graph_view.h"
#include "graph/trace/curve_trace.h"
#include "platform/command_key.h"
#include "platform/keys.h"
#include "platform/machine.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

// Alt+T starts the trace and ends it.
inline constexpr platform::KeyCode kTraceKey =
    static_cast<platform::KeyCode>(platform::ScanCode(platform::KeyOfChar('t')) << 8);

// The key that starts it, for the keys a graph screen offers.
platform::CommandKey TraceStartKey();
// The keys while it runs.
std::vector<platform::CommandKey> TraceKeys();

// Runs the trace on the picture on show, whose panel the view gives, until
// Esc or Alt+T (nothing is returned) or another key, which it returns as
// WaitKey gives it for the screen to act on. ← and → go to the next tick,
// with Shift to the next pixel column, Home and End to the ends of the plot;
// h plays the curves again.
std::optional<std::string> RunTrace(platform::Machine& pc, const GraphView& view,
                                    std::span<const TraceCurve> curves);
