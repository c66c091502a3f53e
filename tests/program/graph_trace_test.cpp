// The trace on a graph screen: Alt+T, the keys that walk, and the picture,
// caption and keys as they were once it ends.
#include "graph/coordinate_system.h"
#include "graph/trace/graph_trace.h"
#include "graph/trace/trace_sound.h"
#include "platform/machine.h"
#include "program/graph_screen.h"
#include "screen/screen_routines.h"
#include "support/case_name.h"
#include "support/scripted_session.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using testing_support::ScriptedSession;
namespace k = platform::key;

Transfer SomeTask(Session& /*session*/) {
  return Transfer::ToMainMenu();
}

// Origin at pixel (320, 200), colour scheme 2, 20 pixels to the unit, no grid. The expected pixels
// and captions below are worked out from these numbers.
constexpr GraphView kPanel{320, 200, 2, 20, false};
// y = x² - 4, with its vertex at (0, -4) and zeros at -2 and 2.
constexpr Parabola kCurve{1, 0, -4};
// y = -x² + 1, with zeros at -1 and 1.
constexpr Parabola kSecond{-1, 0, 1};

// Row by row from the top, so pixel (x, y) has the index y * kWidth + x, which Waiting::At and the
// edge test rely on.
std::vector<std::uint8_t> PixelsOf(const platform::Machine& pc) {
  std::vector<std::uint8_t> pixels;
  for (int y = 0; y < platform::GraphicsScreen::kHeight; ++y) {
    for (int x = 0; x < platform::GraphicsScreen::kWidth; ++x) {
      pixels.push_back(pc.Graphics().Pixel(x, y));
    }
  }
  return pixels;
}

// The machine as it waited for a key once the keys were used up.
struct Waiting {
  std::string caption;
  std::vector<std::uint8_t> pixels;
  std::vector<platform::Sound> sounds; // all sounds started so far
  // Converts with kPanel, not with the session's view, so it fits pictures taken at scale 20 with
  // the origin unmoved. The point must lie on the screen.
  int At(double x, double y) const {
    const Pixel p = PixelOf(kPanel, x, y);
    return pixels[p.y * platform::GraphicsScreen::kWidth + p.x];
  }
};

class Trace : public testing::Test {
protected:
  void SetUp() override {
    pc.machine().SetMode(platform::ScreenMode::Graphics, 15, 11);
    pc.session.graph.view = kPanel;
    // The loop draws only when a command asks for it, so the picture has to stand before the first
    // Run.
    Draw();
    // Called when the keys are used up but before ProgramExit unwinds the loop. This is the one
    // moment at which a running trace can still be seen, because its cross is gone from the
    // machine once Run returns.
    pc.WhenUsedUp([this](const platform::Machine& m) {
      waiting = {m.Caption(), PixelsOf(m), pc.Sounds()};
    });
  }
  void Draw() {
    DrawCoordinateSystem(pc.machine().Graphics(), pc.session.graph.view);
    PlotParabola(pc.machine().Graphics(), pc.session.graph.view, kCurve);
  }
  // Runs the screen until it leaves or the keys are used up.
  std::optional<Transfer> Run() {
    try {
      return RunGraphScreen(pc.session,
                            {WaitKey,
                             [this] {
                               // Counts and really draws, unlike a mere counter, since a trace
                               // ended by a zoom key must leave a correct picture at the new
                               // scale.
                               ++redraws;
                               Draw();
                             },
                             SomeTask, kViewCommands, nullptr, [this] { return curves; }});
    } catch (const platform::ProgramExit&) {
      return std::nullopt;
    }
  }
  ScriptedSession& Keys(std::initializer_list<platform::KeyCode> keys) {
    for (const platform::KeyCode key : keys) {
      pc.Key(key);
    }
    return pc;
  }
  ScriptedSession pc;
  // Read through a callback when the loop asks for the curves, so a test may add one before it
  // calls Run.
  std::vector<TraceCurve> curves = {ParabolaCurve(kCurve, "Parabel")};
  int redraws = 0;
  Waiting waiting;
};

TEST_F(Trace, PlaysTheCurveAtOnceAndMarksTheOriginsColumn) {
  const auto before = PixelsOf(pc.machine());
  Keys({kTraceKey});
  Run();
  // Starting the trace plays the sweep and no step sound; the caption and the cross are there
  // without a further key.
  ASSERT_EQ(waiting.sounds.size(), 1u);
  EXPECT_DOUBLE_EQ(waiting.sounds[0].lengthMs, kSweepMs);
  EXPECT_FALSE(waiting.sounds[0].tones.empty());
  EXPECT_EQ(waiting.caption, "x = 0; y = -4: Scheitelpunkt");
  const int cross = waiting.At(0, -4);
  EXPECT_NE(cross, kDarkGrey);
  // No pixel of the picture had the cross's colour before, so finding that colour later means
  // finding the cross.
  EXPECT_EQ(std::count(before.begin(), before.end(), cross), 0) << "a colour of its own";
}

struct WalkCase {
  const char* what;
  std::vector<platform::KeyCode> keys; // after Alt+T
  const char* caption;
};

void PrintTo(const WalkCase& c, std::ostream* os) {
  *os << c.what;
}

class Walk : public Trace, public testing::WithParamInterface<WalkCase> {};

// A key that cannot move the point any further still has to sound: the case beyond the left end
// sends three keys and expects four sounds.
TEST_P(Walk, GoesToThePointAndSoundsIt) {
  pc.Key(kTraceKey);
  for (const platform::KeyCode key : GetParam().keys) {
    pc.Key(key);
  }
  Run();
  EXPECT_EQ(waiting.caption, GetParam().caption);
  // The sweep, then a step sound for each key.
  ASSERT_EQ(waiting.sounds.size(), GetParam().keys.size() + 1);
  EXPECT_DOUBLE_EQ(waiting.sounds.back().lengthMs, kStepToneMs);
}

// A shifted arrow moves one pixel, 1/20 = 0.05 units: y = 0.0025 - 4 = -3.9975, shown as -3,998. A
// plain arrow goes to the next whole unit, so from -0.1 right and from 0.05 left both arrive at 0.
// The ends are 180 pixels from the origin, which is x = 9 and y = 81 - 4 = 77.
INSTANTIATE_TEST_SUITE_P(
    Keys, Walk,
    testing::Values(WalkCase{"right to the next tick", {k::kRight}, "x = 1; y = -3"},
                    WalkCase{"to a zero", {k::kRight, k::kRight}, "x = 2; y = 0: Nullstelle"},
                    WalkCase{"left to the next tick", {k::kLeft}, "x = -1; y = -3"},
                    WalkCase{"one pixel column right", {k::kShiftRight}, "x = 0,05; y = -3,998"},
                    WalkCase{"a column, then to the next tick",
                             {k::kShiftLeft, k::kShiftLeft, k::kRight},
                             "x = 0; y = -4: Scheitelpunkt"},
                    WalkCase{"a column left of a tick, then left",
                             {k::kShiftRight, k::kLeft},
                             "x = 0; y = -4: Scheitelpunkt"},
                    WalkCase{"out of the view",
                             {k::kRight, k::kRight, k::kRight, k::kRight},
                             "x = 4; y = 12: oberhalb des Bildes"},
                    WalkCase{"to the right end", {k::kEnd}, "x = 9; y = 77: oberhalb des Bildes"},
                    WalkCase{"beyond the left end",
                             {k::kHome, k::kLeft, k::kShiftLeft},
                             "x = -9; y = 77: oberhalb des Bildes"}),
    testing_support::ByWhat());

TEST_F(Trace, TheCrossFollowsThePointAndLeavesThePictureAsItWas) {
  const auto before = PixelsOf(pc.machine());
  Keys({kTraceKey, k::kRight});
  Run();
  EXPECT_NE(waiting.At(1, -3), kDarkGrey);
  EXPECT_EQ(waiting.At(0, -4), kDarkGrey) << "no cross left where it was";
  // Here the live machine is read after Run, whereas waiting holds the picture with the cross
  // still in it.
  EXPECT_EQ(PixelsOf(pc.machine()), before) << "taken away as the program ended";
  // A new Run starts without a trace, so Alt+T is needed again before Esc can end one.
  Keys({kTraceKey, k::kRight, k::kEsc});
  EXPECT_FALSE(Run().has_value());
  EXPECT_EQ(waiting.pixels, before) << "taken away by Esc";
}

TEST_F(Trace, AboveTheViewTheCrossStandsOnTheTopEdge) {
  const auto before = PixelsOf(pc.machine());
  Keys({kTraceKey, k::kEnd});
  Run();
  // x = 9 is the column 180 right of the origin; the view's top row is 139 above it.
  const auto at = [](int x, int y) { return y * platform::GraphicsScreen::kWidth + x; };
  // The column is 320 + 9 * 20 = 500 and the row 200 - 139 = 61, the top edge, as y = 77 lies far
  // above the view.
  const int cross = waiting.pixels[at(500, 61)];
  EXPECT_NE(cross, before[at(500, 61)]);
  // The arms run diagonally and reach 4 pixels from the centre. This one ends at row 57, above the
  // view's top row, so the cross is not cut off at the edge.
  EXPECT_EQ(waiting.pixels[at(496, 57)], cross);
  EXPECT_EQ(waiting.pixels[at(504, 65)], cross);
}

TEST_F(Trace, HPlaysTheCurvesAgainWhereverItStands) {
  Keys({kTraceKey, k::kRight, platform::KeyOfChar('h'), platform::KeyOfChar('H')});
  Run();
  // Sweep, step, sweep, sweep: both the small and the capital letter replay, and neither moves the
  // point.
  ASSERT_EQ(waiting.sounds.size(), 4u);
  EXPECT_DOUBLE_EQ(waiting.sounds[2].lengthMs, kSweepMs);
  EXPECT_DOUBLE_EQ(waiting.sounds[3].lengthMs, kSweepMs);
  EXPECT_EQ(waiting.caption, "x = 1; y = -3");
}

TEST_F(Trace, EscAndAltTEndItAndTheScreenWaitsAsBefore) {
  const auto before = PixelsOf(pc.machine());
  for (const platform::KeyCode end : {k::kEsc, kTraceKey}) {
    Keys({kTraceKey, k::kRight, end});
    // Inside a trace Esc means its end; had the screen itself taken the key, the run would return
    // the menu transfer.
    EXPECT_FALSE(Run().has_value()) << "still on the screen";
    EXPECT_EQ(waiting.pixels, before);
    EXPECT_EQ(waiting.caption, "");
    // A sound of length 0 is what stops the one still playing.
    EXPECT_EQ(waiting.sounds.back().lengthMs, 0) << "the sound ended";
    EXPECT_EQ(pc.KeysAtLastWait().back().label, "neu") << "the screen's keys again";
  }
  EXPECT_EQ(redraws, 0);
}

TEST_F(Trace, AnyOtherKeyEndsItThenActsAsWithoutIt) {
  const auto before = PixelsOf(pc.machine());
  Keys({kTraceKey, k::kRight, platform::KeyOfChar('g')});
  EXPECT_FALSE(Run().has_value());
  // The key that ends the trace is not swallowed: g zooms from 20 to 25 and causes the single
  // redraw.
  EXPECT_EQ(pc.session.graph.view.scale, 25);
  EXPECT_EQ(redraws, 1);
  EXPECT_EQ(waiting.caption, "");
  // Puts back the picture that the zoom changed, so the comparisons with before hold again for the
  // keys that follow.
  pc.session.graph.view.scale = 20;
  Draw();
  ASSERT_EQ(PixelsOf(pc.machine()), before);
  for (const platform::KeyCode key : {k::kEnter, k::kUp, platform::KeyOfChar('G')}) {
    Keys({kTraceKey, key});
    const auto next = Run();
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(next->entry, &SomeTask) << "restarts";
    // The task restarts without a redraw, so the trace itself has to restore the pixels under the
    // cross.
    EXPECT_EQ(PixelsOf(pc.machine()), before) << "after the cross went";
  }
  Keys({kTraceKey, platform::KeyOfChar('m')});
  const auto next = Run();
  ASSERT_TRUE(next.has_value());
  EXPECT_EQ(next->kind, Transfer::Kind::MainMenu);
}

TEST_F(Trace, SaysAndSoundsEveryCurveOfTheScreen) {
  curves.push_back(ParabolaCurve(kSecond, "2. Parabel"));
  PlotParabola(pc.machine().Graphics(), kPanel, kSecond);
  const auto before = PixelsOf(pc.machine());
  Keys({kTraceKey, k::kRight});
  Run();
  // At x = 1 the first curve gives 1 - 4 = -3 and the second -1 + 1 = 0, so a remark such as the
  // zero belongs to its own curve.
  EXPECT_EQ(waiting.caption, "x = 1; Parabel: y = -3; 2. Parabel: y = 0: Nullstelle");
  const platform::Sound& sweep = waiting.sounds[0];
  // One cue per curve, in the order of the list.
  ASSERT_EQ(sweep.cues.size(), 2u);
  EXPECT_EQ(sweep.cues[1].text, "2. Parabel");
  EXPECT_EQ(waiting.At(1, -3), waiting.At(1, 0)) << "a cross on each";
  EXPECT_NE(waiting.At(1, -3), kDarkGrey);
  EXPECT_EQ(PixelsOf(pc.machine()), before);
}

TEST_F(Trace, TheScreenOffersAltTAndWhileItRunsTheTraceKeys) {
  Keys({kTraceKey});
  Run();
  const auto traceKeys = pc.KeysAtLastWait();
  ASSERT_EQ(traceKeys.size(), TraceKeys().size());
  EXPECT_EQ(traceKeys.front().key, k::kLeft);
  EXPECT_EQ(traceKeys[2].key, k::kShiftLeft);
  // This Run begins without a trace, so Esc is the menu command here. The last wait was therefore
  // the screen's own, and its keys are the ones read below.
  Keys({k::kEsc});
  Run();
  const auto keys = pc.KeysAtLastWait();
  ASSERT_GE(keys.size(), 2u);
  // Alt+T stands just before the restart entry, which stays last.
  EXPECT_EQ(keys[keys.size() - 2].key, kTraceKey);
  EXPECT_EQ(keys.back().label, "neu");
}

} // namespace
