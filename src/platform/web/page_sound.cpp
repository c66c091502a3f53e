/*
 * Writes a sound out as lines of text: a head line, then the tones, the marks and the cues, each
 * group in the order the sound holds it, not sorted by time. A mark's kind is resolved through
 * MarkSoundOf, so the text carries plain numbers.
 */
#include "platform/web/page_sound.h"

#include "platform/codepage.h"
#include "platform/web/spoken_text.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>

namespace platform {

namespace {

// Fixed decimals: a tenth of a microsecond, a ten-thousandth of a hertz.
std::string Fields(std::initializer_list<double> values) {
  std::string text;
  for (const double value : values) {
    char digits[64];
    // to_chars ignores the locale, so the decimal sign stays a point: 0.5 becomes " 0.5000".
    const auto end =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 4);
    text += ' ';
    text.append(digits, end.ptr);
  }
  return text;
}

} // namespace

std::string PageSoundText(const Sound& sound) {
  std::string text = "sound" + Fields({sound.lengthMs, kToneLevel, kToneFadeMs}) + '\n';
  for (const ToneSegment& tone : sound.tones) {
    text += "tone" + Fields({tone.startMs, tone.lengthMs, tone.hz, tone.pan}) +
            (tone.timbre == Timbre::Sine ? " sine\n" : " triangle\n");
  }
  for (const SoundMark& mark : sound.marks) {
    const MarkSound how = MarkSoundOf(mark.kind);
    text +=
        "mark" + Fields({mark.atMs, how.hz, how.lengthMs, how.decayMs, how.level, mark.pan}) + '\n';
  }
  for (const SoundCue& cue : sound.cues) {
    std::string line = cue.text;
    // A line feed inside the words would end the cue's line early.
    std::replace(line.begin(), line.end(), '\n', ' ');
    text += "cue" + Fields({cue.atMs}) + ' ' + SpokenText(ToUtf8(line)) + '\n';
  }
  return text;
}

} // namespace platform
