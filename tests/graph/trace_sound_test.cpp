// What the trace sounds for the curves of a view: heard back from the sound
// description, curve by curve, as x positions on the plot.
#include "graph/trace/trace_sound.h"
#include "support/case_name.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kScale = 20;
constexpr GraphView kView{320, 200, 2, kScale, false};
// At scale 20 the trace walks x from -9 to 9 in steps of 0.05.
constexpr int kColumns = 361;
constexpr double kColumnMs = kSweepMs / kColumns;
constexpr double kFirstX = -9;

TraceCurve Function(double (*f)(double), std::string_view name = "") {
  return {CurveFunction([f](double x) { return std::optional<double>(f(x)); }), name};
}

// What one curve's part of a sweep lets the ear tell.
struct Heard {
  std::string pitch;                               // per stretch of sound: rises, falls
  std::vector<std::pair<double, double>> sounding; // the stretches, from x to x
  std::vector<double> zeros;
  std::vector<double> turns;
  std::vector<double> edges;
};

double XAt(double ms, double startMs) {
  return kFirstX + std::round((ms - startMs) / kColumnMs) / kScale;
}

std::string Directions(const std::vector<double>& hz) {
  std::string words;
  std::string last;
  for (std::size_t i = 1; i < hz.size(); ++i) {
    const std::string word = hz[i] > hz[i - 1] ? "rises" : hz[i] < hz[i - 1] ? "falls" : "stays";
    if (word != last) {
      words += (words.empty() ? "" : " ") + word;
      last = word;
    }
  }
  return words;
}

Heard HeardOf(const platform::Sound& sound, double startMs) {
  Heard heard;
  const double endMs = startMs + kSweepMs;
  std::vector<double> stretch;
  const auto endStretch = [&] {
    if (!stretch.empty()) {
      heard.pitch += (heard.pitch.empty() ? "" : ", ") + Directions(stretch);
    }
    stretch.clear();
  };
  for (std::size_t i = 0; i < sound.tones.size(); ++i) {
    const platform::ToneSegment& tone = sound.tones[i];
    if (tone.startMs < startMs || tone.startMs >= endMs) {
      continue;
    }
    EXPECT_NEAR(tone.lengthMs, kColumnMs, 1e-9);
    const double x = XAt(tone.startMs, startMs);
    const bool joined =
        !stretch.empty() && std::fabs(sound.tones[i - 1].startMs + kColumnMs - tone.startMs) < 1e-6;
    if (!joined) {
      endStretch();
      heard.sounding.push_back({x, x});
    }
    heard.sounding.back().second = x;
    stretch.push_back(tone.hz);
    EXPECT_NEAR(tone.pan, x * kScale / 190, 1e-9);
  }
  endStretch();
  for (const platform::SoundMark& mark : sound.marks) {
    if (mark.atMs < startMs || mark.atMs >= endMs) {
      continue;
    }
    const double x = XAt(mark.atMs, startMs);
    switch (mark.kind) {
    case platform::MarkKind::Zero:
      heard.zeros.push_back(x);
      break;
    case platform::MarkKind::Turn:
      heard.turns.push_back(x);
      break;
    case platform::MarkKind::Edge:
      heard.edges.push_back(x);
      break;
    }
  }
  return heard;
}

void ExpectNear(const std::vector<double>& got, const std::vector<double>& want,
                const std::string& what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i], want[i], 1e-9) << what << " " << i;
  }
}

struct SweepCase {
  const char* what;
  std::vector<TraceCurve> curves;
  std::vector<Heard> heard; // one a curve
  bool pitchHeard = true;   // a wave far below a pixel has no pitch to follow
};

void PrintTo(const SweepCase& c, std::ostream* os) {
  *os << c.what;
}

class Sweep : public testing::TestWithParam<SweepCase> {};

TEST_P(Sweep, SoundsThePitchAndMarksOfEachCurveInTurn) {
  const SweepCase& c = GetParam();
  std::vector<TracedCurve> traced;
  for (const TraceCurve& curve : c.curves) {
    traced.push_back(TracedCurveOf(kView, curve));
  }
  const platform::Sound sound = SweepSound(kView, traced);
  const double curveMs = kSweepMs + kCurveGapMs;
  EXPECT_DOUBLE_EQ(sound.lengthMs, (c.curves.size() - 1) * curveMs + kSweepMs);
  for (std::size_t i = 0; i < c.curves.size(); ++i) {
    SCOPED_TRACE("curve " + std::to_string(i + 1));
    const Heard heard = HeardOf(sound, i * curveMs);
    const Heard& want = c.heard[i];
    if (c.pitchHeard) {
      EXPECT_EQ(heard.pitch, want.pitch);
    }
    ASSERT_EQ(heard.sounding.size(), want.sounding.size());
    for (std::size_t s = 0; s < want.sounding.size(); ++s) {
      EXPECT_NEAR(heard.sounding[s].first, want.sounding[s].first, 1e-9) << "stretch " << s;
      EXPECT_NEAR(heard.sounding[s].second, want.sounding[s].second, 1e-9) << "stretch " << s;
    }
    ExpectNear(heard.zeros, want.zeros, "zeros");
    ExpectNear(heard.turns, want.turns, "turns");
    ExpectNear(heard.edges, want.edges, "edges");
  }
  // Several curves are each announced as they start; one alone is not.
  ASSERT_EQ(sound.cues.size(), c.curves.size() > 1 ? c.curves.size() : 0);
  for (std::size_t i = 0; i < sound.cues.size(); ++i) {
    EXPECT_DOUBLE_EQ(sound.cues[i].atMs, i * curveMs);
    EXPECT_EQ(sound.cues[i].text, c.curves[i].name);
  }
}

const Heard kParabolaUp = {"falls rises", {{-3.3, 3.3}}, {-2, 2}, {0}, {-3.3, 3.3}};
const Heard kLine = {"rises", {{-9, 9}}, {-1}, {}, {}};
constexpr double kPi = std::numbers::pi;

INSTANTIATE_TEST_SUITE_P(
    Curves, Sweep,
    testing::Values(
        // In view while |y| < 7: |x| <= 3.3.
        SweepCase{
            "parabola opening up", {Function([](double x) { return x * x - 4; })}, {kParabolaUp}},
        SweepCase{"parabola opening down",
                  {Function([](double x) { return -x * x + 4; })},
                  {{"rises falls", {{-3.3, 3.3}}, {-2, 2}, {0}, {-3.3, 3.3}}}},
        SweepCase{"line", {Function([](double x) { return 0.5 * x + 0.5; })}, {kLine}},
        // Leaves the view at |x| = sqrt(7), 2.65; touches the axis at its vertex.
        SweepCase{"parabola leaving the view",
                  {Function([](double x) { return x * x; })},
                  {{"falls rises", {{-2.6, 2.6}}, {0}, {0}, {-2.6, 2.6}}}},
        SweepCase{"parabola above the view",
                  {Function([](double x) { return x * x + 10; })},
                  {{"", {}, {}, {}, {}}}},
        SweepCase{"two curves",
                  {Function([](double x) { return 0.5 * x + 0.5; }, "Gerade"),
                   Function([](double x) { return x * x - 4; }, "Parabel")},
                  {kLine, kParabolaUp}},
        // In view while |tan x| < 7, silent around each pole; no zero at a pole.
        SweepCase{"tangent with poles",
                  {Function([](double x) { return std::tan(x); })},
                  {{"rises, rises, rises, rises, rises, rises, rises",
                    {{-9, -8},
                     {-7.7, -4.9},
                     {-4.55, -1.75},
                     {-1.4, 1.4},
                     {1.75, 4.55},
                     {4.9, 7.7},
                     {8, 9}},
                    {-6.3, -3.15, 0, 3.15, 6.3},
                    {},
                    {-8, -7.7, -4.9, -4.55, -1.75, -1.4, 1.4, 1.75, 4.55, 4.9, 7.7, 8}}}},
        SweepCase{"cubic with two turning points",
                  {Function([](double x) { return x * x * x / 4 - 3 * x; })},
                  {{"rises falls rises", {{-4.3, 4.3}}, {-3.45, 0, 3.45}, {-2, 2}, {-4.3, 4.3}}}},
        // A million periods a unit: every column somewhere else on the wave.
        SweepCase{"wave far below a pixel",
                  {{Sinusoid{Wave::Sine, 5, 1e6}, ""}},
                  {{"", {{-9, 9}}, {}, {}, {}}},
                  false}),
    testing_support::ByWhat());

TEST(Pitch, GoesFrom200HzAtTheBottomOfTheViewTo1600AtItsTopInEqualSteps) {
  EXPECT_DOUBLE_EQ(PitchAt(-140), 200);
  EXPECT_DOUBLE_EQ(PitchAt(140), 1600);
  // Equal steps in y, equal ratios of pitch: an octave every third of the view.
  for (const double y : {-140.0, -40.0, 0.0, 30.0}) {
    EXPECT_NEAR(PitchAt(y + 280.0 / 3) / PitchAt(y), 2, 1e-12) << y;
  }
}

} // namespace
