/*
 * Brings about faults and checks the error screen: its text, its row, the one key that leaves it
 * and the way on to the menu. Some tests call ErrorHandler directly; the others give RunScreens a
 * task that throws. RunScreens does not come back by itself here, so the ProgramExit from used-up
 * inputs marks the moment at which the screen is read: without a key that is still the error
 * screen, after a "w" it is the menu.
 */
#include "display/run_time_error.h"
#include "graph/graph_view.h"
#include "platform/codepage.h"
#include "program/program_state.h"
#include "screen/colours.h"
#include "screen/screen_routines.h"
#include "screen/window.h"
#include "shell/error_handler.h"
#include "shell/screen_loop.h"
#include "support/case_name.h"
#include "support/recorded_text.h"
#include "support/scripted_session.h"

#include <gtest/gtest.h>
#include <new>
#include <stdexcept>

namespace {

using testing_support::RecordedRow;
using testing_support::ScriptedMachine;
using testing_support::ScriptedSession;
namespace k = platform::key;

const std::string kErrorLine = "Es ist der Fehler Nr. 11 in der Zeile 123  aufgetreten !";

TEST(ErrorScreen, ShowsNumberAndLineAtRow28AndWaitsForLowerW) {
  ScriptedSession pc;
  SetScreen(pc.machine(), kGraphicsMode, 4, 3);
  pc.Type("W").Key(k::kEnter).Key(k::kEsc).Type("x").Type("w");
  const Transfer next = ErrorHandler(pc.session, 11, 123);
  EXPECT_EQ(next.kind, Transfer::Kind::MainMenu);
  EXPECT_FALSE(pc.InputsLeft()); // every key up to the "w" was read
  EXPECT_EQ(RecordedRow(pc.machine(), 28), "   " + kErrorLine);
}

TEST(ErrorScreen, NeverLeavesWithoutW) {
  ScriptedSession pc;
  SetScreen(pc.machine(), kGraphicsMode, 4, 3);
  pc.Type("W").Key(k::kEnter).Key(k::kEsc).Key(k::kF1);
  // Upper-case W, Enter, Esc and F1 are passed over; the handler is still waiting when they are
  // used up, hence the exit instead of a Transfer.
  EXPECT_THROW(ErrorHandler(pc.session, 5, 7), platform::ProgramExit);
}

TEST(ErrorScreen, OnATextScreenUsesTheLastRow) {
  ScriptedSession pc;
  SetScreen(pc.machine(), kTextMode, 15, 3);
  pc.Type("w");
  ErrorHandler(pc.session, 6, 40);
  // The text is 54 characters long and starts in column 4, behind three blanks.
  EXPECT_EQ(pc.TextAt(25, 4, 54), "Es ist der Fehler Nr. 6 in der Zeile 40  aufgetreten !");
}

// Set by DividingTask when it runs and read by the last test, which must therefore build its text
// after RunScreens.
int line = 0;

Transfer DividingTask(Session& session) {
  SetScreen(session.machine, kGraphicsMode, 4, 3);
  // RaiseError must stay on the very next line, as the screen has to show the number of the line
  // that calls it.
  line = __LINE__ + 1;
  RaiseError(11);
}

Transfer BrokenTask(Session& /*session*/) {
  throw std::logic_error("a fault of the program itself");
}

TEST(ErrorScreen, ATaskFaultEndsThereAndLeadsToTheMenu) {
  for (const Entry task : {DividingTask, BrokenTask}) {
    ScriptedSession pc;
    // The one "w" leaves the error screen; the menu then finds no input and the run ends there.
    pc.Type("w");
    EXPECT_THROW(RunScreens(pc.session, Transfer::To(task)), platform::ProgramExit);
    // The menu is shown after the error screen and waits for input.
    EXPECT_EQ(pc.machine().Mode(), platform::ScreenMode::Text);
    EXPECT_EQ(pc.TextAt(1, 2, 8), "Parabolx");
    EXPECT_EQ(pc.session.graph.view.scale, 20);
  }
}

Transfer LogicFaultOnGraphics(Session& session) {
  SetScreen(session.machine, kGraphicsMode, kYellow, kBlue);
  throw std::logic_error("a fault of the program itself");
}

Transfer NoExceptionOnGraphics(Session& session) {
  SetScreen(session.machine, kGraphicsMode, kYellow, kBlue);
  // An int matches no handler for std::exception, so only a handler for int or for everything can
  // turn it into number 51.
  throw 7; // not even an exception
}

Transfer OutOfMemoryInADialog(Session& session) {
  SetScreen(session.machine, kTextMode, kWhite, kCyan);
  throw std::bad_alloc();
}

struct FaultCase {
  const char* what;
  Entry task;
  platform::ScreenMode mode;
  int row; // of the error line
};

class ProgramFaults : public testing::TestWithParam<FaultCase> {};

// A fault that is no arithmetic or printer error is number 51, with line 0.
TEST_P(ProgramFaults, ShowErrorNumber51WithoutALine) {
  ScriptedSession pc;
  EXPECT_THROW(RunScreens(pc.session, Transfer::To(GetParam().task)), platform::ProgramExit);
  // No key was queued, so the error screen is still up. It keeps the mode the task had set, and
  // the row depends on it: 28 on graphics, 25 on text.
  ASSERT_EQ(pc.machine().Mode(), GetParam().mode) << "still on the error screen";
  const std::string line = "Es ist der Fehler Nr. 51 in der Zeile 0  aufgetreten !";
  if (GetParam().mode == platform::ScreenMode::Graphics) {
    EXPECT_EQ(RecordedRow(pc.machine(), GetParam().row), "   " + line);
  } else {
    EXPECT_EQ(pc.TextAt(GetParam().row, 1, 3 + static_cast<int>(line.size())), "   " + line);
  }
}

INSTANTIATE_TEST_SUITE_P(All, ProgramFaults,
                         testing::Values(FaultCase{"LogicError", LogicFaultOnGraphics,
                                                   platform::ScreenMode::Graphics, 28},
                                         FaultCase{"NoException", NoExceptionOnGraphics,
                                                   platform::ScreenMode::Graphics, 28},
                                         FaultCase{"OutOfMemory", OutOfMemoryInADialog,
                                                   platform::ScreenMode::Text, 25}),
                         testing_support::ByWhat());

TEST(ErrorScreen, CarriesTheLineOfTheFailingStatement) {
  ScriptedSession pc;
  EXPECT_THROW(RunScreens(pc.session, Transfer::To(DividingTask)), platform::ProgramExit);
  const std::string expected =
      "Es ist der Fehler Nr. 11 in der Zeile " + std::to_string(line) + "  aufgetreten !";
  EXPECT_EQ(RecordedRow(pc.machine(), 28).substr(3, expected.size()), expected);
}

} // namespace
