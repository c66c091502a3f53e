/*
 * Feeds key presses to GraphCommandLoop on a scripted machine and checks what they leave behind:
 * the outcome, the pixels, the messages, beeps, printed sheets and the shared program state. The
 * fixture resets that state and draws the picture before each test, because state() outlives a
 * test and the loop works on a graph already on the screen. Run queues the keys and enters the
 * loop; the tests then read pixels relative to the origin. The parameterised suites cover how the
 * loop ends and how the scale steps, the single tests the grid, the store and redrawing.
 */
#include "graph/coordinate_system.h"
#include "graph/graph_commands.h"
#include "screen/program_state.h"
#include "screen/screen_routines.h"
#include "support/case_name.h"
#include "support/recorded_text.h"
#include "support/recording_printer.h"
#include "support/scripted_machine.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

using testing_support::RecordedText;
using testing_support::ScriptedMachine;
namespace k = platform::key;

constexpr int kOx = 420;
constexpr int kOy = 220;
constexpr int kGrey = 8;
constexpr int kRed = 4;

// A task's graph screen: y = x² in scheme 1 at scale 20, the store empty.
class Commands : public testing::Test {
protected:
  void SetUp() override {
    state() = ProgramState{};
    ProgramState& s = state();
    s.originX = kOx;
    s.originY = kOy;
    s.colourScheme = 1;
    s.curA = 1;
    SetScreen(12, 1, 3);
    DrawCoordinateSystem(kOx, kOy, 1, 20, "");
    PlotParabola(kOx, kOy, 1, 20, 1, 0, 0);
  }
  // Offsets are in pixels from the origin and dy grows downwards, so at scale 20 the point (1, 1)
  // is At(20, -20).
  int At(int dx, int dy) const { return pc.machine().Graphics().Pixel(kOx + dx, kOy + dy); }
  // A pixel that no curve or axis here passes through: a redraw wipes it back to 15, so if it is
  // still 12 the picture was not redrawn.
  void Stray() { pc.machine().Graphics().SetPixel(kOx + 70, kOy + 70, 12); }
  int CountInPanel(int colour) const {
    int count = 0;
    for (int dy = -149; dy <= 149; ++dy) {
      for (int dx = -199; dx <= 199; ++dx) {
        count += At(dx, dy) == colour ? 1 : 0;
      }
    }
    return count;
  }
  std::vector<std::uint8_t> Panel() const {
    std::vector<std::uint8_t> pixels;
    for (int dy = -155; dy <= 155; ++dy) {
      for (int dx = -200; dx <= 205; ++dx) {
        pixels.push_back(static_cast<std::uint8_t>(At(dx, dy)));
      }
    }
    return pixels;
  }
  // Runs the loop on the keys; a trailing "x" (no command) ends it.
  GraphOutcome Run(std::string_view keys) {
    pc.Type(keys);
    const GraphOutcome outcome = GraphCommandLoop();
    EXPECT_FALSE(pc.InputsLeft()) << "the loop ended before the last key";
    return outcome;
  }
  // All three messages are exactly 26 characters long, so a comparison covers the whole text.
  std::string Message() const { return RecordedText(pc.machine(), 28, 7, 26); }
  ScriptedMachine pc;
  testing_support::RecordingPrinter printer;
  // Refers to printer, so it has to be declared after it; members are destroyed in reverse order,
  // which ends the scope while printer still exists.
  platform::PrinterScope printerScope{printer};
};

struct OutcomeCase {
  const char* what;
  std::vector<platform::KeyCode> keys;
  GraphOutcome outcome;
};

// Commands already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class Outcomes : public Commands, public testing::WithParamInterface<OutcomeCase> {};

TEST_P(Outcomes, OnlyLowerMAndEscLeaveForTheMenu) {
  for (const platform::KeyCode key : GetParam().keys) {
    pc.Key(key);
  }
  EXPECT_EQ(GraphCommandLoop(), GetParam().outcome);
  EXPECT_FALSE(pc.InputsLeft());
  const auto prints =
      std::count(GetParam().keys.begin(), GetParam().keys.end(), platform::KeyOfChar('d'));
  EXPECT_EQ(printer.documentsEnded, prints) << "each d prints one sheet";
  EXPECT_EQ(RecordedText(pc.machine(), 28, 50, 25), ">Weiter nach Tastendruck<");
  EXPECT_EQ(state().scale, 20);
}

// The small m, despite the constant's capital; the capital letter is a case of its own and gives
// RestartTask.
const auto M = platform::KeyOfChar('m');
INSTANTIATE_TEST_SUITE_P(
    Keys, Outcomes,
    testing::Values(OutcomeCase{"m", {M}, GraphOutcome::MainMenu},
                    OutcomeCase{"Esc", {k::kEsc}, GraphOutcome::MainMenu},
                    OutcomeCase{
                        "d comes back", {platform::KeyOfChar('d'), M}, GraphOutcome::MainMenu},
                    OutcomeCase{"G", {platform::KeyOfChar('G')}, GraphOutcome::RestartTask},
                    OutcomeCase{"M", {platform::KeyOfChar('M')}, GraphOutcome::RestartTask},
                    OutcomeCase{"Enter", {k::kEnter}, GraphOutcome::RestartTask},
                    OutcomeCase{"x", {platform::KeyOfChar('x')}, GraphOutcome::RestartTask},
                    OutcomeCase{"F1", {k::kF1}, GraphOutcome::RestartTask}),
    testing_support::ByWhat());

struct ScaleCase {
  const char* what;
  std::string keys;
  int scale;
};

class Scales : public Commands, public testing::WithParamInterface<ScaleCase> {};

TEST_P(Scales, StepBetweenFiveAnd135AndRedraw) {
  EXPECT_EQ(Run(GetParam().keys + "x"), GraphOutcome::RestartTask);
  const int s = GetParam().scale;
  EXPECT_EQ(state().scale, s);
  EXPECT_EQ(At(s, -2), 1);      // a tick one unit right
  EXPECT_EQ(At(s, -s), kGrey);  // the curve through (1, 1)
  EXPECT_EQ(At(-s, -s), kGrey); // and (-1, 1)
}

// Each key moves the scale by 5: 20 + 23 · 5 = 135 and 20 - 3 · 5 = 5. The 30 and 9 presses would
// go past the limits and must stop at them, and 26 steps down lead from 135 back to 5.
INSTANTIATE_TEST_SUITE_P(Keys, Scales,
                         testing::Values(ScaleCase{"g 23 times", std::string(23, 'g'), 135},
                                         ScaleCase{"g 30 times", std::string(30, 'g'), 135},
                                         ScaleCase{"g once", "g", 25},
                                         ScaleCase{"k 3 times", "kkk", 5},
                                         ScaleCase{"k 9 times", std::string(9, 'k'), 5},
                                         ScaleCase{"g and k", "gkgk", 20},
                                         ScaleCase{"up and all the way down",
                                                   std::string(23, 'g') + std::string(26, 'k'), 5}),
                         testing_support::ByWhat());

TEST_F(Commands, AtEitherLimitTheKeysStillRedraw) {
  for (const auto& [start, key] : {std::pair{135, "g"}, std::pair{5, "k"}}) {
    // Only the state changes here, the picture keeps its old scale; the curve at (start, -start)
    // can then come only from a redraw by the key.
    state().scale = start;
    Stray();
    Run(std::string(key) + "x");
    EXPECT_EQ(state().scale, start);
    EXPECT_EQ(At(70, 70), 15) << key;
    EXPECT_EQ(At(start, -start), kGrey) << key;
  }
}

TEST_F(Commands, RSwitchesTheGridOnAndOff) {
  Run("rx");
  EXPECT_EQ(state().gridFlag, "j");
  // The point (2, 1), where grid lines cross away from the curve, which is at y = 4 there.
  EXPECT_EQ(At(40, -20), kRed);
  EXPECT_EQ(At(20, -20), kGrey); // the curve is drawn again over the grid
  Run("rx");
  EXPECT_EQ(state().gridFlag, "n");
  EXPECT_EQ(CountInPanel(kRed), 0);
  EXPECT_EQ(At(40, -20), 15);
}

TEST_F(Commands, SStoresTheCurrentFunction) {
  ProgramState& s = state();
  // The store starts out filled, so s has to overwrite an old function, not just fill an empty
  // store.
  s.storedA = 5;
  s.storedFlag = 1;
  s.curB = -2;
  s.curC = 0.5;
  Run("sx");
  EXPECT_EQ(s.storedFlag, 1);
  EXPECT_EQ(s.storedA, 1);
  EXPECT_EQ(s.storedB, -2);
  EXPECT_EQ(s.storedC, 0.5);
  EXPECT_EQ(Message(), "Funktion ist gespeichert !");
  const auto& g = pc.machine().Graphics();
  EXPECT_EQ(g.Pixel(42, 430), 15);
  EXPECT_EQ(g.Pixel(260, 450), 15);
  EXPECT_EQ(g.Pixel(265, 455), 8);
  EXPECT_EQ(g.Pixel(261, 435), 8);
}

TEST_F(Commands, CEmptiesTheStoreAndKeepsItsNumbers) {
  ProgramState& s = state();
  Run("scx");
  // The flag alone says whether the store is filled; the numbers stay behind.
  EXPECT_EQ(s.storedFlag, 0);
  EXPECT_EQ(s.storedA, 1);
  EXPECT_EQ(Message(), "Speicher ist wieder leer !");
}

TEST_F(Commands, ZWithAnEmptyStoreBeepsAndDrawsNothing) {
  state().storedA = 3; // left over from a cleared store
  const auto before = Panel();
  Run("zx");
  EXPECT_EQ(pc.machine().BeepCount(), 1);
  EXPECT_EQ(Message(), "Keine Funktion gespeichert");
  EXPECT_EQ(Panel(), before);
  // The beeps add up over both runs, so the second refusal makes 2.
  Run("sczx");
  EXPECT_EQ(pc.machine().BeepCount(), 2);
  EXPECT_EQ(Message(), "Keine Funktion gespeichert");
}

TEST_F(Commands, ZDrawsTheStoredFunctionIntoThePictureUntilARedraw) {
  ProgramState& s = state();
  s.storedFlag = 1;
  s.storedC = 2; // y = 2
  Stray();
  Run("zx");
  EXPECT_EQ(pc.machine().BeepCount(), 0);
  EXPECT_EQ(At(50, -40), kGrey);
  EXPECT_EQ(At(-50, -40), kGrey);
  EXPECT_EQ(At(70, 70), 12); // not redrawn
  EXPECT_EQ(At(20, -20), kGrey);
  Run("zzgx");
  EXPECT_EQ(At(50, -40), 15); // the stored curve is gone
  EXPECT_EQ(At(25, -25), kGrey);
}

TEST(GridSwitch, FirstSwitchFromEmptyTurnsItOn) {
  // Only "j" turns into "n"; even an unknown "x" counts as off.
  for (const auto& [from, to] : {std::pair{"", "j"}, {"j", "n"}, {"n", "j"}, {"x", "j"}}) {
    state().gridFlag = from;
    ToggleGrid();
    EXPECT_EQ(state().gridFlag, to) << from;
  }
}

} // namespace
