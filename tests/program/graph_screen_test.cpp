/*
 * Feeds scripted keys to RunGraphScreen and checks what they do to the view, the number of redraws
 * and the transfer the loop returns. The fixture's Run hands the loop a wait function, a redraw
 * callback that merely counts, SomeTask as the entry to restart, and a command table. It returns
 * the loop's transfer, or nullopt when the keys ran out and ProgramExit ended the wait, so an
 * empty result means that the screen had not been left. Session and redraw count last for the
 * whole test, so a second Run goes on from the scale and grid the first one left.
 */
#include "graph/graph_view.h"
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

using testing_support::ScriptedMachine;
using testing_support::ScriptedSession;
namespace k = platform::key;

// The tests compare its address with the returned entry. Were the loop to call it, the transfer's
// kind would be MainMenu and the checks for Entry would fail.
Transfer SomeTask(Session& /*session*/) {
  return Transfer::ToMainMenu();
}

// A global because Note goes into a constexpr table as a plain function and cannot capture the
// fixture; SetUp empties it, so no test sees the keys of an earlier one.
std::vector<char> acted;
void Note(Session& /*session*/, char key) {
  acted.push_back(key);
}

// The view rows and one command of the screen's own that only acts.
constexpr GraphCommand kWithOwnCommand[] = {kMenuCommand,   kEscCommand,
                                            kZoomInCommand, kZoomOutCommand,
                                            kGridCommand,   {'x', "x", "", "", Note, After::Wait}};

class GraphScreenLoop : public testing::Test {
protected:
  void SetUp() override {
    acted.clear();
    pc.machine().SetMode(platform::ScreenMode::Graphics, 15, 11);
  }
  // Runs the loop until it leaves or the keys are used up.
  std::optional<Transfer>
  Run(std::span<const GraphCommand> commands = kViewCommands,
      std::function<std::string(platform::Machine&)> waitKey = WaitAtContinuePrompt) {
    try {
      return RunGraphScreen(pc.session, {waitKey, [this] { ++redraws; }, SomeTask, commands});
    } catch (const platform::ProgramExit&) {
      return std::nullopt;
    }
  }
  int& Scale() { return pc.session.graph.view.scale; }

  ScriptedSession pc;
  int redraws = 0;
};

struct ZoomCase {
  int scale;
  char key;
  int newScale;
};

void PrintTo(const ZoomCase& c, std::ostream* os) {
  *os << c.key << " at " << c.scale;
}

class Zoom : public GraphScreenLoop, public testing::WithParamInterface<ZoomCase> {};

// One step is 5: 130 goes to 135 and 10 to 5. At 135 and at 5 the key changes nothing, yet the
// redraw is still expected.
TEST_P(Zoom, ChangesTheScaleWithinItsLimitsAndRedrawsOnce) {
  Scale() = GetParam().scale;
  pc.Key(platform::KeyOfChar(static_cast<unsigned char>(GetParam().key)));
  EXPECT_FALSE(Run().has_value()); // back at the prompt
  EXPECT_EQ(Scale(), GetParam().newScale);
  EXPECT_EQ(redraws, 1);
}

INSTANTIATE_TEST_SUITE_P(All, Zoom,
                         testing::Values(ZoomCase{20, 'g', 25}, ZoomCase{130, 'g', 135},
                                         ZoomCase{135, 'g', 135}, ZoomCase{20, 'k', 15},
                                         ZoomCase{10, 'k', 5}, ZoomCase{5, 'k', 5}),
                         testing_support::ByField<&ZoomCase::scale>{});

TEST_F(GraphScreenLoop, ZoomStopsAt135And5) {
  // From the starting scale of 20, 23 steps of 5 reach 135; the 24th tries to go beyond.
  pc.Key(platform::KeyOfChar('g'), 24);
  Run();
  EXPECT_EQ(Scale(), 135);
  // From 135 it takes 26 steps to reach 5; the 27th tries to go below. Both runs together make 24
  // + 27 = 51 redraws, the two steps without effect included.
  pc.Key(platform::KeyOfChar('k'), 27);
  Run();
  EXPECT_EQ(Scale(), 5);
  EXPECT_EQ(redraws, 51);
}

TEST_F(GraphScreenLoop, GridKeySwitchesTheGridAndRedraws) {
  pc.Key(platform::KeyOfChar('r'));
  Run();
  EXPECT_TRUE(pc.session.graph.view.gridFlag);
  pc.Key(platform::KeyOfChar('r'));
  Run();
  EXPECT_FALSE(pc.session.graph.view.gridFlag);
  EXPECT_EQ(redraws, 2);
  EXPECT_EQ(Scale(), 20);
}

TEST_F(GraphScreenLoop, MenuKeysLeaveToTheMainMenu) {
  for (const platform::KeyCode key : {platform::KeyOfChar('m'), k::kEsc}) {
    pc.Key(key);
    const auto next = Run();
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(next->kind, Transfer::Kind::MainMenu);
  }
  EXPECT_EQ(redraws, 0);
}

TEST_F(GraphScreenLoop, EveryKeyOutsideTheTableRestartsTheTask) {
  // Storing, printing and the upper-case letters are no view commands.
  for (const platform::KeyCode key :
       {platform::KeyOfChar('d'), platform::KeyOfChar('s'), platform::KeyOfChar('c'),
        platform::KeyOfChar('z'), platform::KeyOfChar('G'), platform::KeyOfChar('M'),
        platform::KeyOfChar('R'), platform::KeyOfChar('x'), k::kEnter, k::kF1, k::kUp}) {
    // A value that is neither the starting scale nor a limit, so a zoom or a reset by one of these
    // keys would show.
    Scale() = 40;
    pc.Key(key);
    const auto next = Run();
    ASSERT_TRUE(next.has_value()) << std::hex << key;
    EXPECT_EQ(next->kind, Transfer::Kind::Entry);
    EXPECT_EQ(next->entry, &SomeTask);
    EXPECT_EQ(Scale(), 40);
  }
  EXPECT_EQ(redraws, 0);
  EXPECT_FALSE(pc.session.graph.stored.has_value());
}

TEST_F(GraphScreenLoop, AScreensOwnCommandActsWithItsKeyAndWaitsAgain) {
  // The second x proves that the loop went on after the first one and after the zoom. Only g
  // redraws, because the screen's own row ends in After::Wait.
  pc.Type("xgx");
  EXPECT_FALSE(Run(kWithOwnCommand).has_value());
  EXPECT_EQ(acted, (std::vector<char>{'x', 'x'}));
  EXPECT_EQ(redraws, 1);
  EXPECT_EQ(Scale(), 25);
}

TEST_F(GraphScreenLoop, PromptsAtRow28Column50) {
  Run();
  const auto& g = pc.machine().Graphics();
  // The prompt is 25 characters long, so its closing mark stands at 50 + 24 = 74.
  EXPECT_EQ(g.RecordedChar(28, 50), '>');
  EXPECT_EQ(g.RecordedChar(28, 74), '<');
}

TEST_F(GraphScreenLoop, AScreenMayWaitWithoutThePrompt) {
  // No row has q, so it restarts the task and lets the run end with a transfer.
  pc.Type("gq");
  const auto next = Run(kViewCommands, WaitKey);
  ASSERT_TRUE(next.has_value());
  EXPECT_EQ(next->entry, &SomeTask);
  EXPECT_EQ(pc.machine().Graphics().RecordedChar(28, 50), 0);
  EXPECT_EQ(redraws, 1);
}

TEST_F(GraphScreenLoop, TheMachineHasTheScreensCommandKeysOnlyWhileItWaits) {
  std::vector<platform::CommandKey> whileWaiting;
  pc.Type("gq");
  // Looks at the keys from inside the wait, as the list is empty again once the loop has returned.
  // They are copied for the same reason, and each wait overwrites the copy of the one before.
  const auto next = Run(kWithOwnCommand, [&whileWaiting](platform::Machine& pc) {
    const auto keys = pc.CommandKeys();
    whileWaiting.assign(keys.begin(), keys.end());
    return WaitKey(pc);
  });
  ASSERT_TRUE(next.has_value());
  ASSERT_EQ(whileWaiting.size(), std::size(kWithOwnCommand) + 1) << "the rows and the restart";
  const std::pair<platform::KeyCode, std::string_view> expected[] = {
      {platform::KeyOfChar('m'), "m"}, {k::kEsc, "Esc"},
      {platform::KeyOfChar('g'), "g"}, {platform::KeyOfChar('k'), "k"},
      {platform::KeyOfChar('r'), "r"}, {platform::KeyOfChar('x'), "x"}};
  // The order counts too: the machine gets the rows as the table lists them, with the restart
  // entry after the last.
  for (std::size_t i = 0; i < std::size(kWithOwnCommand); ++i) {
    EXPECT_EQ(whileWaiting[i].key, expected[i].first) << i;
    EXPECT_EQ(whileWaiting[i].label, expected[i].second) << i;
    EXPECT_EQ(whileWaiting[i].help, kWithOwnCommand[i].help) << i;
  }
  EXPECT_EQ(whileWaiting.back().key, k::kEnter) << "any other key restarts";
  EXPECT_TRUE(pc.machine().CommandKeys().empty()) << "left for the restart";
  // Leaving by the exception must clear the keys just as an ordinary return does.
  Run(); // the keys run out: the program ends inside the loop
  EXPECT_TRUE(pc.machine().CommandKeys().empty());
}

} // namespace
