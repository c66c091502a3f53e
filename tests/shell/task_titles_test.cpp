// A graph screen names its task to the machine, as the menus call it, for
// the picture key's file; no other screen names one.
#include "shell/main_menu.h"
#include "shell/run_px10.h"
#include "shell/task_titles.h"
#include "support/case_name.h"
#include "support/scripted_machine.h"
#include "tasks/analysis/analysis_tasks.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using testing_support::ScriptedMachine;
namespace k = platform::key;

// One row of the table: inputs gives the machine its whole script before the program starts, and
// title is compared once, at the wait where that script runs out.
struct TitleCase {
  const char* what;
  std::function<void(ScriptedMachine&)> inputs;
  std::string title; // where the inputs end, UTF-8
};

// GoogleTest finds this by argument-dependent lookup and prints the description of a failing case,
// where it would otherwise dump the struct's bytes.
void PrintTo(const TitleCase& c, std::ostream* os) {
  *os << c.what;
}

// In a process of its own: a screen left by the end of the inputs keeps its
// dialog open for the next run.
[[noreturn]] void ExitWhetherTitleIs(const TitleCase& c) {
  ScriptedMachine pc;
  c.inputs(pc);
  try {
    RunPx10(pc.machine());
  } catch (const platform::ProgramExit&) {
  }
  // Read after the run has ended, so a title that an earlier screen set and a later one did not
  // clear shows up here.
  if (pc.TaskTitleAtLastWait() != c.title) {
    std::fprintf(stderr, "task title \"%s\"\n", pc.TaskTitleAtLastWait().c_str());
    std::exit(1);
  }
  std::exit(0);
}

class TaskTitle : public testing::TestWithParam<TitleCase> {};

TEST_P(TaskTitle, IsTheMachinesOnTheGraphScreenOnly) {
  EXPECT_EXIT(ExitWhetherTitleIs(GetParam()), testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(
    All, TaskTitle,
    testing::Values(TitleCase{"the title screen", [](ScriptedMachine&) {}, ""},
                    TitleCase{"a task's dialog",
                              [](ScriptedMachine& pc) { pc.Key(k::kEnter).Key(k::kEnter); }, ""},
                    TitleCase{"the vertex form's graph screen",
                              [](ScriptedMachine& pc) {
                                pc.Key(k::kEnter).Key(k::kEnter).Type("1").Key(k::kPgDn);
                              },
                              "Scheitelpunktsform"},
                    TitleCase{"a graph screen zoomed",
                              [](ScriptedMachine& pc) {
                                pc.Key(k::kEnter).Key(k::kEnter).Type("1").Key(k::kPgDn).Type("g");
                              },
                              "Scheitelpunktsform"},
                    TitleCase{"back at the menu",
                              [](ScriptedMachine& pc) {
                                // Passes through the graph screen first, so this row catches a
                                // title left standing on the way back to the menu.
                                pc.Key(k::kEnter).Key(k::kEnter).Type("1").Key(k::kPgDn).Type("m");
                              },
                              ""},
                    TitleCase{"two parabolas intersected",
                              [](ScriptedMachine& pc) {
                                // s and z choose the task from the menu and 1 lands in the first
                                // field. Three Tabs lead to the fourth field for -1, two more to
                                // the sixth for 2.
                                pc.Type("sz1").Key(k::kTab, 3).Type("-1").Key(k::kTab, 2).Type("2");
                                pc.Key(k::kPgDn);
                              },
                              "zwei quadr.Funktionen"},
                    TitleCase{"an Extras task: its caption without the padding",
                              [](ScriptedMachine& pc) {
                                // The two clicks open the Extras screen, l picks the task there
                                // and 1 goes into its first field.
                                pc.Click(1, 73).Click(3, 62).Type("l1").Key(k::kPgDn);
                              },
                              "lineare Funktionen"}),
    testing_support::ByWhat());

TEST(TaskTitles, NameEveryItemOfTheMenusThatLeadsToAnEntry) {
  for (const auto& pulldown : BuildMainMenu().pulldowns) {
    for (const auto& item : pulldown.items) {
      // Items of another kind do not lead to a task's entry, so no title is asked of them.
      if (item.destination.kind == Transfer::Kind::Entry) {
        EXPECT_FALSE(TaskTitleOf(item.destination.entry).empty()) << item.text;
      }
    }
  }
  // The loop accepts any title that is not empty; this line pins one exact text.
  EXPECT_EQ(TaskTitleOf(VertexFormTask), "Scheitelpunktsform") << "the hot key's mark left out";
  EXPECT_EQ(TaskTitleOf(nullptr), "");
}

} // namespace
