// Every screen hands its keys to the backend while it waits (the web page
// shows them as on-screen keys and a legend): a screen that hands none, or
// the keys of the screen before, leaves the page's user without a way on.
#include "platform/codepage.h"
#include "shell/run_px10.h"
#include "support/case_name.h"
#include "support/keys_at_end.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using testing_support::ExitWhetherKeysAre;
using testing_support::ScriptedMachine;
namespace k = platform::key;

// One row of the table: the inputs lead to a screen whose labels are compared in full and in
// order, while of the help texts only the first key's is compared.
struct KeysCase {
  const char* what;
  // Called before the program starts, so it gives the machine its whole script in advance and
  // cannot react to what a screen shows.
  std::function<void(ScriptedMachine&)> inputs;
  std::vector<std::string> labels; // of the screen where the inputs end, in order
  std::string firstHelp;           // UTF-8
};

void PrintTo(const KeysCase& c, std::ostream* os) {
  *os << c.what;
}

const std::vector<std::string> kMenuLabels = {"Alt+F", "Alt+S", "Alt+T", "←",  "→",
                                              "↑",     "↓",     "Enter", "Esc"};
const std::vector<std::string> kDialogLabels = {"Tab", "Shift+Tab", "Bild↓", "Esc",  "←",
                                                "→",   "◄─",        "Entf",  "Pos1", "Ende"};
// Expected both before and after a trace; d is also the label CheckWhatPrints looks for.
const std::vector<std::string> kGraphLabels = {"m", "Esc", "g", "k",     "d",  "r",
                                               "s", "c",   "z", "Alt+T", "neu"};
const std::vector<std::string> kTraceLabels = {"←",    "→", "Shift+←", "Shift+→", "Pos1",
                                               "Ende", "h", "Esc",     "Alt+T"};

void VertexDialog(ScriptedMachine& pc) {
  pc.Key(k::kEnter).Key(k::kEnter);
}

// Starts from the title screen and already includes VertexDialog, so a case calls one of the two,
// not both. PgDn hands in the fields 1 and -2.
void VertexGraph(ScriptedMachine& pc) {
  VertexDialog(pc);
  pc.Type("1").Key(k::kTab).Type("-2").Key(k::kPgDn);
}

class Px10Screen : public testing::TestWithParam<KeysCase> {};

TEST_P(Px10Screen, HandsItsKeysToTheBackend) {
  const auto& c = GetParam();
  // ExitWhetherKeysAre ends the child process itself, with 0 when the keys match; returning from
  // it would fail the test.
  EXPECT_EXIT(ExitWhetherKeysAre(c.inputs, [](platform::Machine& pc) { RunPx10(pc); },
                                 {c.labels, c.firstHelp}),
              testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(
    All, Px10Screen,
    testing::Values(KeysCase{"title screen: the menu bar", [](ScriptedMachine&) {}, kMenuLabels,
                             "Menü Fkt.auswerten, Fkt.ermitteln"},
                    KeysCase{"a task's input dialog", VertexDialog, kDialogLabels,
                             "zum nächsten Feld (auch Enter und Pfeil ab)"},
                    KeysCase{"the graph screen", VertexGraph, kGraphLabels, "zurück zum Hauptmenü"},
                    KeysCase{"the trace on the graph screen",
                             [](ScriptedMachine& pc) {
                               VertexGraph(pc);
                               // The inputs end with the trace still running, so the keys expected
                               // are the trace's own and not the graph screen's.
                               pc.Key(*platform::AltKeyOf('t')).Key(k::kRight);
                             },
                             kTraceLabels, "einen Teilstrich nach links"},
                    KeysCase{"the graph screen after the trace",
                             [](ScriptedMachine& pc) {
                               VertexGraph(pc);
                               // Esc ends the trace, and the graph screen has to hand over its own
                               // keys again; if the trace's list stayed, the labels would begin
                               // with ← and not with m.
                               pc.Key(*platform::AltKeyOf('t')).Key(k::kEsc);
                             },
                             kGraphLabels, "zurück zum Hauptmenü"},
                    KeysCase{"back at the menu from the graph screen",
                             [](ScriptedMachine& pc) {
                               VertexGraph(pc);
                               pc.Type("m");
                             },
                             kMenuLabels, "Menü Fkt.auswerten, Fkt.ermitteln"},
                    KeysCase{"the error screen",
                             [](ScriptedMachine& pc) {
                               VertexDialog(pc);
                               // Takes the same route as VertexGraph, but with 1E200 in the first
                               // field PgDn leads to the error screen, whose one key is w.
                               pc.Type("1E200").Key(k::kTab).Type("1").Key(k::kPgDn);
                             },
                             {"w"},
                             "weiter zum Hauptmenü"},
                    KeysCase{"a theory page",
                             [](ScriptedMachine& pc) { pc.Click(1, 61).Click(4, 50); },
                             {"weiter"},
                             "jede Taste: weiter"},
                    KeysCase{"the Extras screen: its buttons",
                             [](ScriptedMachine& pc) { pc.Click(1, 73).Click(3, 62); },
                             {"l", "p", "e", "f", "s", "k", "t", "m"},
                             "lineare Funktionen"},
                    KeysCase{"the key help",
                             [](ScriptedMachine& pc) { pc.Click(1, 73).Click(4, 62); },
                             {"weiter"},
                             "jede Taste: weiter"}),
    testing_support::ByWhat());

// In a process of its own, as above.
[[noreturn]] void CheckWhatPrints() {
  ScriptedMachine pc;
  VertexGraph(pc);
  // pc outlives the run, so the keys of the last wait can still be read after ProgramExit has
  // ended it.
  try {
    RunPx10(pc.machine());
  } catch (const platform::ProgramExit&) {
  }
  for (const auto& key : pc.KeysAtLastWait()) {
    // True in both wrong cases: d without the print mark, and another key with it. For m, false !=
    // false lets it pass; for d, true != true does.
    if (key.printsSheet != (key.label == "d")) {
      std::fprintf(stderr, "%s prints: %d\n", key.label.c_str(), key.printsSheet);
      std::exit(1);
    }
  }
  // With no keys at all the loop above checks nothing, so an empty list has to fail here.
  std::exit(pc.KeysAtLastWait().empty() ? 1 : 0);
}

TEST(GraphScreenKeys, OnlyThePrintCommandPrintsTheSheet) {
  EXPECT_EXIT(CheckWhatPrints(), testing::ExitedWithCode(0), "");
}

} // namespace
