// The sound of one step of the trace: the point of each curve in turn.
#include "graph/trace/trace_sound.h"
#include "support/case_name.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

constexpr int kScale = 20;
constexpr GraphView kView{320, 200, 2, kScale, false};
constexpr double kFirstX = -9;

// Wraps a plain function that has a value everywhere; a lambda without captures converts to the
// pointer.
TraceCurve Function(double (*f)(double), std::string_view name = "") {
  return {CurveFunction([f](double x) { return std::optional<double>(f(x)); }), name};
}

struct StepCase {
  const char* what;
  double x;
  std::vector<platform::MarkKind> marks; // at the start of the tone
  bool tone = true;
};

void PrintTo(const StepCase& c, std::ostream* os) {
  *os << c.what;
}

class Step : public testing::TestWithParam<StepCase> {};

TEST_P(Step, SoundsThePointWithItsMarks) {
  const StepCase& c = GetParam();
  const std::vector<TracedCurve> traced = {
      TracedCurveOf(kView, Function([](double x) { return x * x - 4; }))};
  // Columns are 1/20 apart from x = -9, so x = 1 is index (1 + 9) · 20 = 200; rounding keeps a
  // small floating-point error from landing on the column before.
  const auto index = static_cast<std::size_t>(std::lround((c.x - kFirstX) * kScale));
  const platform::Sound sound = StepSound(kView, traced, index);
  EXPECT_DOUBLE_EQ(sound.lengthMs, kStepToneMs);
  if (c.tone) {
    ASSERT_EQ(sound.tones.size(), 1u);
    const platform::ToneSegment& tone = sound.tones[0];
    // PitchAt takes pixels above the axis, not y: x = 1 gives y = -3 and so PitchAt(-60).
    EXPECT_DOUBLE_EQ(tone.hz, PitchAt(kScale * (c.x * c.x - 4)));
    EXPECT_DOUBLE_EQ(tone.pan, c.x * kScale / 190);
    // x² < 4 means y < 0, heard as a triangle wave; at the zero itself, x = 2, the tone is already
    // a sine.
    EXPECT_EQ(tone.timbre, c.x * c.x < 4 ? platform::Timbre::Triangle : platform::Timbre::Sine);
    EXPECT_EQ(tone.startMs, 0);
    EXPECT_EQ(tone.lengthMs, kStepToneMs);
  } else {
    EXPECT_TRUE(sound.tones.empty());
  }
  std::vector<platform::MarkKind> marks;
  for (const platform::SoundMark& mark : sound.marks) {
    EXPECT_EQ(mark.atMs, 0);
    marks.push_back(mark.kind);
  }
  EXPECT_EQ(marks, c.marks);
}

// At x = 4, y is 12, which is 240 pixels up: no tone, only the edge mark, yet the sound keeps the
// length of a tone.
INSTANTIATE_TEST_SUITE_P(
    OnAParabola, Step,
    testing::Values(StepCase{"below the axis", 1, {}}, StepCase{"above the axis", 3, {}},
                    StepCase{"at a zero", 2, {platform::MarkKind::Zero}},
                    StepCase{"at the vertex", 0, {platform::MarkKind::Turn}},
                    StepCase{"outside the view", 4, {platform::MarkKind::Edge}, false}),
    testing_support::ByWhat());

TEST(Step, SoundsTheCurvesOneAfterTheOther) {
  const std::vector<TracedCurve> traced = {
      TracedCurveOf(kView, Function([](double x) { return x + 1; }, "Gerade")),
      TracedCurveOf(kView, Function([](double x) { return x * x - 4; }, "Parabel"))};
  // x = 5: the line in view, the parabola above it.
  const platform::Sound sound = StepSound(kView, traced, 280);
  ASSERT_EQ(sound.tones.size(), 1u);
  EXPECT_DOUBLE_EQ(sound.tones[0].hz, PitchAt(kScale * 6));
  ASSERT_EQ(sound.marks.size(), 1u);
  EXPECT_EQ(sound.marks[0].kind, platform::MarkKind::Edge);
  EXPECT_DOUBLE_EQ(sound.marks[0].atMs, kStepToneMs + kStepGapMs);
  // The silent parabola keeps its place in the order: two tone lengths and one gap, though only
  // one tone sounds.
  EXPECT_DOUBLE_EQ(sound.lengthMs, 2 * kStepToneMs + kStepGapMs);
}

} // namespace
