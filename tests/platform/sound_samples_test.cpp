/*
 * Turns short descriptions of tones and marks into 16-bit stereo samples and measures the result:
 * pitch by counting sign changes, loudness by the highest sample, and clicks by the step from one
 * sample to the next. The interleaved samples are first split into two channels, and times in
 * milliseconds are turned into frame numbers, so that a check can look at one side and one stretch
 * of time.
 */
#include "platform/window/sound_samples.h"
#include "platform/window/square_wave.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <numbers>
#include <vector>

namespace {

using platform::Sound;
using platform::Timbre;

constexpr double kRate = platform::kToneSampleRate;
// The largest 16-bit sample; levels are shares of it.
constexpr double kFull = 32767;

struct Channels {
  std::vector<int> left, right;
};

// Left comes first in each pair; the loop's bound leaves out a last sample without a partner.
Channels Split(const std::vector<std::int16_t>& samples) {
  Channels c;
  for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
    c.left.push_back(samples[i]);
    c.right.push_back(samples[i + 1]);
  }
  return c;
}

// Counts sign changes between neighbours within from up to, but not including, to. Zero counts as
// positive, so silence has no crossings, and a full wave has two a period.
int Crossings(const std::vector<int>& wave, std::size_t from, std::size_t to) {
  int n = 0;
  for (std::size_t i = from + 1; i < to; ++i) {
    n += (wave[i - 1] < 0) != (wave[i] < 0);
  }
  return n;
}

std::size_t Frame(double ms) {
  return static_cast<std::size_t>(std::lround(ms * kRate / 1000));
}

TEST(StereoSamples, AToneAtItsPitchOnItsSideThenSilence) {
  // One segment: from 0 ms, 500 ms long, 440 Hz, on side -1, which is the left; the last number is
  // the length of the whole sound in ms.
  const Sound sound{{{0, 500, 440, -1, Timbre::Sine}}, {}, {}, 500};
  const Channels c = Split(platform::StereoSamples(sound, 1000));
  // The second argument of StereoSamples is a count of silent frames added after the sound.
  ASSERT_EQ(c.left.size(), Frame(500) + 1000);
  EXPECT_TRUE(std::all_of(c.right.begin(), c.right.end(), [](int s) { return s == 0; }));
  EXPECT_NEAR(Crossings(c.left, 0, Frame(500)), 440, 2) << "two a period, half a second";
  const int peak = *std::max_element(c.left.begin(), c.left.end());
  EXPECT_NEAR(peak, platform::kToneLevel * kFull, 2);
  // Faded in and out beside silence, so that it starts and stops without a click.
  EXPECT_EQ(c.left.front(), 0);
  EXPECT_LT(std::abs(c.left[Frame(500) - 1]), 100);
  EXPECT_TRUE(std::all_of(c.left.begin() + Frame(500), c.left.end(), [](int s) { return s == 0; }));
}

TEST(StereoSamples, InTheMiddleBothSidesAlikeAsLoudTogetherAsOneSideAlone) {
  const Sound sound{{{0, 100, 500, 0, Timbre::Sine}}, {}, {}, 100};
  const Channels c = Split(platform::StereoSamples(sound, 0));
  EXPECT_EQ(c.left, c.right);
  const int peak = *std::max_element(c.left.begin(), c.left.end());
  // Each side is lower by the root of two, so the powers of both add up to that of one side: 2 *
  // (1 / sqrt 2)^2 = 1.
  EXPECT_NEAR(peak, platform::kToneLevel * kFull / std::numbers::sqrt2, 2);
}

TEST(StereoSamples, SegmentsWithoutAGapAreOneToneThatChangesItsPitch) {
  const Sound sound{{{0, 50, 500, 1, Timbre::Sine},
                     {50, 50, 1000, 1, Timbre::Triangle},
                     {100, 50, 700, 1, Timbre::Sine}},
                    {},
                    {},
                    150};
  const Channels c = Split(platform::StereoSamples(sound, 0));
  // No step between two samples larger than the fastest of the waves makes.
  const double steepest = platform::kToneLevel * kFull * 2 * std::numbers::pi * 1000 / kRate;
  // A sine of 1000 Hz climbs at most 2 * pi * 1000 / kRate of its peak in a frame. A phase that
  // started afresh at a segment's border could jump further; the 5 % leaves room for rounding.
  for (std::size_t i = 1; i < c.right.size(); ++i) {
    ASSERT_LE(std::abs(c.right[i] - c.right[i - 1]), steepest * 1.05) << "at frame " << i;
  }
  // 1000 Hz for 50 ms is 50 periods, so 100 crossings.
  EXPECT_NEAR(Crossings(c.right, Frame(50), Frame(100)), 100, 2);
  // Not faded where one segment gives way to the next.
  EXPECT_NEAR(*std::max_element(c.right.begin() + Frame(45), c.right.begin() + Frame(55)),
              platform::kToneLevel * kFull, platform::kToneLevel * kFull * 0.05);
}

TEST(StereoSamples, TheTriangleIsAnotherTimbreOfTheSamePitch) {
  const auto wave = [](Timbre timbre) {
    return Split(platform::StereoSamples({{{0, 100, 441, 1, timbre}}, {}, {}, 100}, 0)).right;
  };
  const std::vector<int> sine = wave(Timbre::Sine);
  const std::vector<int> triangle = wave(Timbre::Triangle);
  EXPECT_EQ(Crossings(sine, 0, sine.size()), Crossings(triangle, 0, triangle.size()));
  // 100 frames a period: a tenth of one in, the sine is at 59 % of its peak,
  // the triangle at 40 %.
  const double peak = platform::kToneLevel * kFull;
  // Frame 2010 is 20 whole periods and 10 frames, a tenth of a period: the sine is at sin(2 * pi /
  // 10), the triangle at 4 * 0.1 of its peak. It lies well inside the tone, away from the fades at
  // its ends.
  EXPECT_NEAR(sine[2010], peak * std::sin(std::numbers::pi / 5), 2);
  EXPECT_NEAR(triangle[2010], peak * 0.4, 2);
}

TEST(StereoSamples, AMarkSoundsAtItsTimeAndDiesAway) {
  const Sound sound{{}, {{100, platform::MarkKind::Zero, -1}}, {}, 200};
  const Channels c = Split(platform::StereoSamples(sound, 0));
  const platform::MarkSound click = platform::MarkSoundOf(platform::MarkKind::Zero);
  // Starts past the end, so that a mark which never sounds fails the upper bound on first below.
  std::size_t first = c.left.size();
  std::size_t last = 0;
  for (std::size_t i = 0; i < c.left.size(); ++i) {
    if (c.left[i] != 0) {
      first = std::min(first, i);
      last = i;
    }
  }
  EXPECT_GE(first, Frame(100));
  // A wave may begin with a sample of zero, so the first one heard can come a little after the
  // mark's time.
  EXPECT_LE(first, Frame(100) + 2);
  EXPECT_LE(last, Frame(100 + click.lengthMs));
  EXPECT_GT(*std::max_element(c.left.begin(), c.left.end()), click.level * kFull * 0.8);
}

// Eight marks start at once on top of a tone, so the sum goes beyond 16 bits. It must stop at the
// limits, not wrap round to the other sign, and the lower limit is -32767, the mirror of the upper
// one.
TEST(StereoSamples, WhatSoundsTogetherIsKeptWithinFullScale) {
  Sound sound{{{0, 100, 300, 0, Timbre::Sine}}, {}, {}, 100};
  for (int i = 0; i < 8; ++i) {
    sound.marks.push_back({0, platform::MarkKind::Edge, 0});
  }
  const auto samples = platform::StereoSamples(sound, 0);
  const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
  EXPECT_EQ(*high, 32767);
  EXPECT_EQ(*low, -32767);
}

TEST(StereoSamples, NothingToSoundIsNoSample) {
  EXPECT_TRUE(platform::StereoSamples({}, 0).empty());
}

TEST(OnBothChannels, DoublesEverySample) {
  const auto mono = platform::SquareWave(800, 10, 3);
  const Channels c = Split(platform::OnBothChannels(mono));
  // Split widens the samples to int, so the mono wave is copied to the same type to be compared.
  EXPECT_EQ(c.left, std::vector<int>(mono.begin(), mono.end()));
  EXPECT_EQ(c.right, c.left);
}

} // namespace
