/*
 * Feeds queued keys to IntersectionCommandLoop and checks which of them change the view and stay
 * at the prompt, and which leave with a Transfer. The loop gets a callback that only counts
 * redraws. Run returns an empty optional once the keys are used up, which means that the loop was
 * still waiting. Scale and grid live in state(), outside the fixture, so a second Run in one test
 * goes on from where the first one stopped.
 */
#include "platform/machine.h"
#include "screen/program_state.h"
#include "support/scripted_machine.h"
#include "tasks/intersect/intersection_command_loop.h"

#include <gtest/gtest.h>

namespace {

using testing_support::ScriptedMachine;
namespace k = platform::key;

// The tests compare its address with the entry of the returned Transfer. If the loop called it
// instead, the result would be of the kind MainMenu and the restart test would fail.
Transfer SomeTask() {
  return Transfer::ToMainMenu();
}

class CommandLoop : public testing::Test {
protected:
  // Without this reset the scale and grid of an earlier test would carry over, as state() is not a
  // member of the fixture.
  void SetUp() override {
    state() = ProgramState{};
    pc.machine().SetMode(platform::ScreenMode::Graphics, 15, 11);
  }
  // Runs the loop until it leaves or the keys are used up.
  std::optional<Transfer> Run() {
    try {
      return IntersectionCommandLoop([this] { ++redraws; }, SomeTask);
    } catch (const platform::ProgramExit&) {
      return std::nullopt;
    }
  }

  ScriptedMachine pc;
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

class Zoom : public CommandLoop, public testing::WithParamInterface<ZoomCase> {};

TEST_P(Zoom, ChangesTheScaleWithinItsLimitsAndRedraws) {
  state().scale = GetParam().scale;
  pc.Key(platform::KeyOfChar(static_cast<unsigned char>(GetParam().key)));
  EXPECT_FALSE(Run().has_value()); // back at the prompt
  EXPECT_EQ(state().scale, GetParam().newScale);
  EXPECT_EQ(redraws, 1);
}

INSTANTIATE_TEST_SUITE_P(All, Zoom,
                         testing::Values(ZoomCase{20, 'g', 25}, ZoomCase{130, 'g', 135},
                                         ZoomCase{135, 'g', 135}, ZoomCase{20, 'k', 15},
                                         ZoomCase{10, 'k', 5}, ZoomCase{5, 'k', 5}));

TEST_F(CommandLoop, ZoomStopsAt135And5) {
  // From 20, 23 steps of 5 reach 135, so the 24th key meets the limit. Going down, 26 steps reach
  // 5 and the 27th meets the limit.
  pc.Key(platform::KeyOfChar('g'), 24);
  Run();
  EXPECT_EQ(state().scale, 135);
  pc.Key(platform::KeyOfChar('k'), 27);
  Run();
  EXPECT_EQ(state().scale, 5);
  // 24 + 27 keys make 51 redraws, so a key that can no longer change the scale still redraws.
  EXPECT_EQ(redraws, 51);
}

TEST_F(CommandLoop, GridKeySwitchesTheGridAndRedraws) {
  pc.Key(platform::KeyOfChar('r'));
  Run();
  EXPECT_EQ(state().gridFlag, "j");
  pc.Key(platform::KeyOfChar('r'));
  Run();
  EXPECT_EQ(state().gridFlag, "n");
  EXPECT_EQ(redraws, 2);
  EXPECT_EQ(state().scale, 20);
}

TEST_F(CommandLoop, MenuKeysLeaveToTheMainMenu) {
  for (const platform::KeyCode key : {platform::KeyOfChar('m'), k::kEsc}) {
    pc.Key(key);
    const auto next = Run();
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(next->kind, Transfer::Kind::MainMenu);
  }
  EXPECT_EQ(redraws, 0);
}

TEST_F(CommandLoop, EveryOtherKeyRestartsTheTask) {
  // Storing, printing and the upper-case letters are no commands here.
  for (const platform::KeyCode key :
       {platform::KeyOfChar('d'), platform::KeyOfChar('s'), platform::KeyOfChar('c'),
        platform::KeyOfChar('z'), platform::KeyOfChar('G'), platform::KeyOfChar('M'),
        platform::KeyOfChar('R'), k::kEnter, k::kF1, k::kUp}) {
    // A value other than the initial 20 shows that leaving neither resets nor zooms the scale.
    state().scale = 40;
    pc.Key(key);
    const auto next = Run();
    ASSERT_TRUE(next.has_value()) << std::hex << key;
    EXPECT_EQ(next->kind, Transfer::Kind::Entry);
    EXPECT_EQ(next->entry, &SomeTask);
    EXPECT_EQ(state().scale, 40);
  }
  EXPECT_EQ(redraws, 0);
  EXPECT_EQ(state().storedFlag, 0);
}

TEST_F(CommandLoop, PromptsAtRow28Column50) {
  // No key is queued, so the prompt must be on the screen before the first key is read.
  Run();
  const auto& g = pc.machine().Graphics();
  EXPECT_EQ(g.RecordedChar(28, 50), '>');
  EXPECT_EQ(g.RecordedChar(28, 74), '<');
}

} // namespace
