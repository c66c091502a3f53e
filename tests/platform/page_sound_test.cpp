/*
 * Checks the text form in which a sound is given to the page: a head line with length and level,
 * then a line for each tone, mark and cue. Numbers carry four decimals, so 565.685424949238 is
 * written as 565.6854.
 */
#include "platform/codepage.h"
#include "platform/web/page_sound.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(PageSound, OneLineAnItemWithTheMarksAsTheyAreToSound) {
  platform::Sound sound;
  sound.tones = {{0, 8.3102, 565.685424949238, -0.5, platform::Timbre::Sine},
                 {8.3102, 8.3102, 1600, 1, platform::Timbre::Triangle}};
  sound.marks = {{100.25, platform::MarkKind::Zero, 0.25}};
  // The line feed would split the cue's line, so it becomes a space, and ">= -1,5" is written out
  // in words to be spoken.
  sound.cues = {{3600, std::string("2. Parabel:\ny >= -1,5"_cp)}};
  sound.lengthMs = 6600;
  // Taken from the code under test, so that retuning a mark does not break this test.
  const platform::MarkSound zero = platform::MarkSoundOf(platform::MarkKind::Zero);
  char mark[200];
  std::snprintf(mark, sizeof mark, "mark 100.2500 %.4f %.4f %.4f %.4f 0.2500\n", zero.hz,
                zero.lengthMs, zero.decayMs, zero.level);
  char head[100];
  std::snprintf(head, sizeof head, "sound 6600.0000 %.4f %.4f\n", platform::kToneLevel,
                platform::kToneFadeMs);
  EXPECT_EQ(platform::PageSoundText(sound), std::string(head) +
                                                "tone 0.0000 8.3102 565.6854 -0.5000 sine\n"
                                                "tone 8.3102 8.3102 1600.0000 1.0000 triangle\n" +
                                                mark + "cue 3600.0000 2. Parabel: y größer oder gleich minus 1,5\n");
}

TEST(PageSound, NoSoundIsItsFirstLineAlone) {
  EXPECT_EQ(platform::PageSoundText({}).substr(0, 16), "sound 0.0000 0.2");
  // The first line feed is also the last character, which proves there is exactly one line.
  EXPECT_EQ(platform::PageSoundText({}).find('\n'), platform::PageSoundText({}).size() - 1);
}

} // namespace
