// The graphics screen both intersection tasks end in.
#pragma once

#include "graph/session.h"
#include "screen/colours.h"
#include "screen/transfer.h"

#include <functional>
#include <string_view>

// The title in yellow, the framed text panel where showRows writes in white,
// the graph drawGraph puts into a fresh panel; then the view commands, which
// draw the graph again, and every other key to restart.
Transfer RunIntersectionScreen(Session& session, std::string_view title, Colour background,
                               const std::function<void()>& showRows,
                               const std::function<void()>& drawGraph, Entry restart);
