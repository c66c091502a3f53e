// Random sessions through px10: reaching whatever screens the menus lead to,
// no session may crash, hang or draw a sanitizer report, and every one must
// still find its way to the title screen.
#include "e2e/random_sessions.h"

#include <map>

namespace {

using random_sessions::RandomSessions;
using testing_support::PlayCommand;
using testing_support::PlayResult;

bool AtTitleScreen(const PlayResult& run) {
  const auto& snap = run.Snap("end");
  return snap.mode == "mode 0" && snap.TextAt(19, 16, 25) == "            Parabolix 1.0";
}

// The error line: row 28 of a graphics screen, or the last row of a text
// screen, where an error in a dialog's arithmetic leaves it.
bool AtErrorScreen(const PlayResult& run) {
  const auto& snap = run.Snap("end");
  const int row = snap.mode == "mode 12" ? 28 : 25;
  return snap.TextAt(row, 4, 21) == "Es ist der Fehler Nr.";
}

// Every field of a dialog, whichever has the cursor, gets a number of its
// own, so that no dialog can refuse them as equal or zero.
std::string FillEveryField() {
  std::string keys;
  for (int field = 2; field < 10; ++field) {
    keys += "key End\nkey Backspace 100\ntype " + std::to_string(field) + "\nkey Tab\n";
  }
  return keys;
}

// After the random part, the way home by what the screen shows: "w" on the
// error screen, "m" on a graphics screen and to confirm the title screen;
// on another text screen Esc, then "m", then every field filled and PgDn.
TEST_F(RandomSessions, Px10AlwaysFindsItsWayToTheTitleScreen) {
  const std::vector<std::string> textScreenSteps = {"key Esc\n", "key m\n",
                                                    FillEveryField() + "key PgDn\n"};
  int left = 0;
  std::map<std::string, int> endedOn;
  RunSessions(Command("px10", "--printer /dev/null"),
              [&](const PlayCommand& command, const std::string& script) -> std::string {
                std::string way;
                std::size_t textTries = 0;
                for (int attempt = 0; attempt < 12; ++attempt) {
                  const PlayResult run =
                      testing_support::Play(command, script + way + "snap end\n");
                  if (const std::string problem = Problem(run); !problem.empty()) {
                    return problem;
                  }
                  if (run.status != 0) {
                    return "status " + std::to_string(run.status) + ":\n" + run.errors;
                  }
                  if (!run.snaps.contains("end")) {
                    ++left;
                    return way.empty() ? "" : "the program ended on the way home:\n" + way;
                  }
                  if (way.empty()) {
                    ++endedOn[run.Snap("end").mode];
                  }
                  if (AtTitleScreen(run) && way.ends_with("key m\n")) {
                    return "";
                  }
                  if (AtErrorScreen(run)) {
                    way += "key w\n";
                  } else if (AtTitleScreen(run) || run.Snap("end").mode == "mode 12") {
                    way += "key m\n";
                  } else {
                    way += textScreenSteps[textTries++ % textScreenSteps.size()];
                  }
                }
                return "no way home:\n" + way;
              });
  std::cout << left << " left through the menu; at the end of the random part " << endedOn["mode 0"]
            << " on text screens, " << endedOn["mode 12"] << " on graphics screens\n";
}

} // namespace
