// A sound as the window's speaker plays it: 16-bit samples, left and right
// interleaved, at the rate of the beep.
#pragma once

#include "platform/sound.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// The sound's samples, then silentFrames frames of silence.
std::vector<std::int16_t> StereoSamples(const Sound& sound, std::size_t silentFrames);

// A mono sound on both channels.
std::vector<std::int16_t> OnBothChannels(const std::vector<std::int16_t>& mono);

} // namespace platform
