/*
 * Runs GraphCommandLoop on a drawn parabola and checks the pixels, messages, beeps, printed sheets
 * and transfers that the keys bring about. The fixture draws the picture first and addresses
 * pixels as offsets from the origin, so expected places follow from the scale: one unit is as many
 * pixels as the scale says. Its Run types the keys and expects the loop to use all of them, so the
 * last one must leave the screen. Session, picture and beep count carry over from one Run to the
 * next within a test. Separate tests cover the grid switch, the reset by a menu and the command
 * table.
 */
#include "graph/coordinate_system.h"
#include "graph/graph_view.h"
#include "program/graph_screen.h"
#include "program/quadratic_graph.h"
#include "screen/screen_routines.h"
#include "support/case_name.h"
#include "support/recorded_text.h"
#include "support/recording_printer.h"
#include "support/scripted_session.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string_view>
#include <vector>

namespace {

using testing_support::RecordedText;
using testing_support::ScriptedMachine;
using testing_support::ScriptedSession;
namespace k = platform::key;

constexpr int kOx = 420;
constexpr int kOy = 220;
// The colour in which the tests expect the curve, both the current and the stored one.
constexpr int kGrey = 8;
// The grid's colour; without a grid the panel has no pixel of it.
constexpr int kRed = 4;

// A task's graph screen: y = x² in scheme 1 at scale 20, the store empty.
class Commands : public testing::Test {
protected:
  void SetUp() override {
    GraphState& g = pc.session.graph;
    g.view.originX = kOx;
    g.view.originY = kOy;
    g.view.colourScheme = 1;
    g.cur.a = 1;
    // The graphics mode has to be set before the two drawing calls below, and the curve comes
    // after the axes so that it lies on top.
    SetScreen(pc.machine(), kGraphicsMode, 1, 3);
    DrawCoordinateSystem(pc.machine().Graphics(), g.view);
    PlotParabola(pc.machine().Graphics(), g.view, g.cur);
  }
  // Screen rows grow downwards, so a point above the origin has a negative dy.
  int At(int dx, int dy) const { return pc.machine().Graphics().Pixel(kOx + dx, kOy + dy); }
  // Leaves a mark that no drawing would make. If it is still there after a command, the picture
  // was not redrawn; if the background is back, it was.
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
  // Reaches a little beyond the area that CountInPanel looks at, so that a comparison also notices
  // changes along the border.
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
  Transfer::Kind Run(std::string_view keys) {
    pc.Type(keys);
    const Transfer next = GraphCommandLoop(pc.session, SomeTask);
    // Keys left over would be read by the next Run of the same test and falsify it.
    EXPECT_FALSE(pc.InputsLeft()) << "the loop ended before the last key";
    return next.kind;
  }
  static Transfer SomeTask(Session& /*session*/) { return Transfer::ToMainMenu(); }
  int& Scale() { return pc.session.graph.view.scale; }
  // The messages compared are 26 characters long, exactly the width read here.
  std::string Message() const { return RecordedText(pc.machine(), 28, 7, 26); }
  ScriptedSession pc;
  // Initialised from pc, so it has to be declared after it.
  testing_support::RecordingPrinter& printer =
      testing_support::ConnectRecordingPrinter(pc.machine());
};

struct OutcomeCase {
  const char* what;
  std::vector<platform::KeyCode> keys;
  Transfer::Kind outcome;
};

class Outcomes : public Commands, public testing::WithParamInterface<OutcomeCase> {};

TEST_P(Outcomes, OnlyLowerMAndEscLeaveForTheMenu) {
  for (const platform::KeyCode key : GetParam().keys) {
    pc.Key(key);
  }
  EXPECT_EQ(GraphCommandLoop(pc.session, SomeTask).kind, GetParam().outcome);
  EXPECT_FALSE(pc.InputsLeft());
  // Printing returns to the loop, so the number of finished documents equals the number of d keys,
  // which is 0 for the cases without one.
  const auto prints =
      std::count(GetParam().keys.begin(), GetParam().keys.end(), platform::KeyOfChar('d'));
  EXPECT_EQ(printer.documentsEnded, prints) << "each d prints one sheet";
  EXPECT_EQ(RecordedText(pc.machine(), 28, 50, 25), ">Weiter nach Tastendruck<");
  EXPECT_EQ(Scale(), 20);
}

const auto M = platform::KeyOfChar('m');
INSTANTIATE_TEST_SUITE_P(
    Keys, Outcomes,
    testing::Values(OutcomeCase{"m", {M}, Transfer::Kind::MainMenu},
                    OutcomeCase{"Esc", {k::kEsc}, Transfer::Kind::MainMenu},
                    OutcomeCase{
                        "d comes back", {platform::KeyOfChar('d'), M}, Transfer::Kind::MainMenu},
                    OutcomeCase{"G", {platform::KeyOfChar('G')}, Transfer::Kind::Entry},
                    OutcomeCase{"M", {platform::KeyOfChar('M')}, Transfer::Kind::Entry},
                    OutcomeCase{"Enter", {k::kEnter}, Transfer::Kind::Entry},
                    OutcomeCase{"x", {platform::KeyOfChar('x')}, Transfer::Kind::Entry},
                    OutcomeCase{"F1", {k::kF1}, Transfer::Kind::Entry}),
    testing_support::ByWhat());

struct ScaleCase {
  const char* what;
  std::string keys;
  int scale;
};

class Scales : public Commands, public testing::WithParamInterface<ScaleCase> {};

// The curve is checked as well as the number: y = x² passes through (1, 1) at any scale, so grey
// at s pixels across and s up shows a redraw at the new scale.
TEST_P(Scales, StepBetweenFiveAnd135AndRedraw) {
  EXPECT_EQ(Run(GetParam().keys + "x"), Transfer::Kind::Entry);
  const int s = GetParam().scale;
  EXPECT_EQ(Scale(), s);
  EXPECT_EQ(At(s, -2), 1);      // a tick one unit right
  EXPECT_EQ(At(s, -s), kGrey);  // the curve through (1, 1)
  EXPECT_EQ(At(-s, -s), kGrey); // and (-1, 1)
}

// From 20 it takes (135 - 20) / 5 = 23 steps up and (20 - 5) / 5 = 3 steps down to reach a limit;
// further keys change nothing. From top to bottom it takes 26.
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
    Scale() = start;
    Stray();
    Run(std::string(key) + "x");
    EXPECT_EQ(Scale(), start);
    // The stray pixel has given way to the background, so the redraw took place although the scale
    // stayed the same.
    EXPECT_EQ(At(70, 70), 15) << key;
    EXPECT_EQ(At(start, -start), kGrey) << key;
  }
}

TEST_F(Commands, RSwitchesTheGridOnAndOff) {
  Run("rx");
  EXPECT_TRUE(pc.session.graph.view.gridFlag);
  // This is the point (2, 1), a grid crossing that the curve misses, since it has y = 4 at x = 2.
  EXPECT_EQ(At(40, -20), kRed);
  EXPECT_EQ(At(20, -20), kGrey); // the curve is drawn again over the grid
  Run("rx");
  EXPECT_FALSE(pc.session.graph.view.gridFlag);
  EXPECT_EQ(CountInPanel(kRed), 0);
  EXPECT_EQ(At(40, -20), 15);
}

TEST_F(Commands, SStoresTheCurrentFunction) {
  GraphState& s = pc.session.graph;
  // Something else is stored beforehand, to show that s replaces it instead of keeping the first
  // function.
  s.stored = Parabola{5, 0, 0};
  s.cur.b = -2;
  s.cur.c = 0.5;
  Run("sx");
  ASSERT_TRUE(s.stored.has_value());
  EXPECT_EQ(s.stored->a, 1);
  EXPECT_EQ(s.stored->b, -2);
  EXPECT_EQ(s.stored->c, 0.5);
  EXPECT_EQ(Message(), "Funktion ist gespeichert !");
  const auto& g = pc.machine().Graphics();
  EXPECT_EQ(g.Pixel(42, 430), 15);
  EXPECT_EQ(g.Pixel(260, 450), 15);
  EXPECT_EQ(g.Pixel(265, 455), 8);
  EXPECT_EQ(g.Pixel(261, 435), 8);
}

TEST_F(Commands, CEmptiesTheStore) {
  Run("scx");
  EXPECT_FALSE(pc.session.graph.stored.has_value());
  EXPECT_EQ(Message(), "Speicher ist wieder leer !");
}

TEST_F(Commands, ZWithAnEmptyStoreBeepsAndDrawsNothing) {
  const auto before = Panel();
  Run("zx");
  EXPECT_EQ(pc.machine().BeepCount(), 1);
  EXPECT_EQ(Message(), "Keine Funktion gespeichert");
  EXPECT_EQ(Panel(), before);
  // The beep count goes on from the first run, so this second refusal makes it 2. It also shows
  // that c really empties what s has stored.
  Run("sczx");
  EXPECT_EQ(pc.machine().BeepCount(), 2);
  EXPECT_EQ(Message(), "Keine Funktion gespeichert");
}

TEST_F(Commands, ZDrawsTheStoredFunctionIntoThePictureUntilARedraw) {
  pc.session.graph.stored = Parabola{0, 0, 2};
  Stray();
  Run("zx");
  EXPECT_EQ(pc.machine().BeepCount(), 0);
  EXPECT_EQ(At(50, -40), kGrey);
  EXPECT_EQ(At(-50, -40), kGrey);
  EXPECT_EQ(At(70, 70), 12); // not redrawn
  EXPECT_EQ(At(20, -20), kGrey);
  Run("zzgx");
  // At scale 25 the line y = 2 would be 50 pixels up, and the current curve is not here either, so
  // the background shows that the redraw dropped the stored curve.
  EXPECT_EQ(At(50, -40), 15); // the stored curve is gone
  EXPECT_EQ(At(25, -25), kGrey);
}

TEST(GridSwitch, OffAtStartSoTheFirstSwitchTurnsItOn) {
  GraphView view;
  for (const bool on : {true, false, true}) {
    ToggleGrid(view);
    EXPECT_EQ(view.gridFlag, on);
  }
}

// Showing a menu sets the scale back; grid, store, origin and scheme stay.
TEST(GraphView, AMenuResetsOnlyTheScale) {
  ScriptedSession pc;
  GraphState& g = pc.session.graph;
  // Values other than the defaults throughout, so a field that was reset by mistake would be
  // noticed.
  g.view = {320, 200, 4, 135, true};
  g.stored = Parabola{3, 0, 0};
  ResetInputs(pc.session);
  EXPECT_EQ(g.view.scale, 20);
  EXPECT_TRUE(g.view.gridFlag);
  EXPECT_EQ(g.view.colourScheme, 4);
  EXPECT_EQ(g.view.originX, 320);
  EXPECT_EQ(g.view.originY, 200);
  ASSERT_TRUE(g.stored.has_value());
  EXPECT_EQ(g.stored->a, 3);
}

} // namespace

namespace {

// A new command must not go without its on-screen key or its key-help line.
TEST(CommandRows, EachHasACaptionAndAllButEscAKeyHelpLine) {
  std::set<std::string_view> captions;
  for (const GraphCommand& command : QuadraticCommands()) {
    // insert reports false for a label already in the set, so two commands with the same caption
    // fail here.
    EXPECT_TRUE(captions.insert(command.label).second) << command.label;
    // Checks both directions: Esc must have no help line, and any other command must have one.
    EXPECT_EQ(command.help.empty(), command.key == kEscChar) << command.label;
  }
}

} // namespace
