// A sound as the web page schedules it in Web Audio: one line an item,
// fields between blanks, times in milliseconds:
//   sound LENGTH LEVEL FADE      (first; the tones' level and fade)
//   tone START LENGTH HZ PAN sine|triangle
//   mark AT HZ LENGTH DECAY LEVEL PAN
//   cue AT WORDS                 (its spoken form, UTF-8, the rest of the line)
#pragma once

#include "platform/sound.h"

#include <string>

namespace platform {

std::string PageSoundText(const Sound& sound);

} // namespace platform
