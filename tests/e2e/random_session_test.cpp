// Random sessions through both programs' play interface: random keys, typed
// texts (extreme numbers too), clicks and drags, reaching whatever screens
// the menus lead to. No session may crash, hang or draw a sanitizer report,
// and every px10 session must still find its way to the title screen.
// PX10_SEED=N replays from seed N; PX10_SESSIONS=K runs K sessions at most.
#include "support/play_run.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testing_support::PlayCommand;
using testing_support::PlayResult;
using testing_support::ShellQuoted;

constexpr int kEventsPerSession = 400;
constexpr auto kTimeBudget = std::chrono::seconds(25); // for the sessions of one program

const std::vector<std::string> kKeyNames = {
    "Enter", "Enter", "Enter", "Esc",   "Tab",  "BackTab", "Backspace", "Delete", "Insert",
    "Home",  "End",   "PgUp",  "PgDn",  "PgDn", "Up",      "Down",      "Down",   "Left",
    "Right", "Right", "Space", "F1",    "F2",   "F5",      "F10",       "Alt+F",  "Alt+S",
    "Alt+X", "Alt+E", "Alt+D", "Alt+I", "-",    ".",       ",",         "+",      "/"};

const std::vector<std::string> kFieldTexts = {
    "1e308",    "-1e308", "4.9e-324", "1e999", "-",  ".",   "--5", "123456789012345678901234567890",
    "0",        "-0",     "1",        "2",     "-3", "0.5", "1,5", "1e-308",
    "99999999", "-.0001"};

std::string RandomLine(std::mt19937& random) {
  const auto pick = [&](std::size_t count) { return random() % count; };
  const std::size_t kind = pick(100);
  if (kind < 40) { // letters and digits: menu hot keys, graph commands, field input
    const std::string keys = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    return "key " + std::string(1, keys[pick(keys.size())]) + "\n";
  }
  if (kind < 75) {
    return "key " + kKeyNames[pick(kKeyNames.size())] + "\n";
  }
  if (kind < 85) {
    return "type " + kFieldTexts[pick(kFieldTexts.size())] + "\n";
  }
  const int row = static_cast<int>(pick(30)) + 1;
  const int col = static_cast<int>(pick(80)) + 1;
  if (kind < 95) {
    return "click " + std::to_string(row) + " " + std::to_string(col) + "\n";
  }
  return "drag " + std::to_string(row) + " " + std::to_string(col) + " " +
         std::to_string(pick(30) + 1) + " " + std::to_string(pick(80) + 1) + "\n";
}

std::string RandomScript(unsigned seed) {
  std::mt19937 random(seed);
  std::string script;
  for (int i = 0; i < kEventsPerSession; ++i) {
    script += RandomLine(random);
  }
  return script;
}

unsigned long EnvNumber(const char* name, unsigned long otherwise) {
  const char* value = std::getenv(name);
  return value ? std::strtoul(value, nullptr, 10) : otherwise;
}

class RandomSessions : public testing::Test {
protected:
  void SetUp() override {
    base = static_cast<unsigned>(EnvNumber("PX10_SEED", std::random_device{}()));
    maxSessions = EnvNumber("PX10_SESSIONS", 150);
    work = fs::temp_directory_path() / ("px10-random-" + std::to_string(::getpid()));
    // Where the installer's relative paths land, deep enough for some "..".
    cwd = work / "w" / "x" / "y" / "z";
    fs::create_directories(cwd);
    fs::create_directories(work / "floppy");
    fs::create_directories(work / "home");
    std::ofstream(work / "floppy" / "LIESMICH.TXT") << "Hallo\r\n";
    std::cout << "random sessions from seed " << base << "\n";
  }
  void TearDown() override { fs::remove_all(work); }

  // Sessions from seed base on until the budget is spent; check judges each.
  template <typename Check> void RunSessions(const PlayCommand& command, Check check) {
    const auto start = std::chrono::steady_clock::now();
    unsigned long sessions = 0;
    for (; sessions < maxSessions && std::chrono::steady_clock::now() - start < kTimeBudget;
         ++sessions) {
      const unsigned seed = base + static_cast<unsigned>(sessions);
      const std::string script = RandomScript(seed);
      const std::string failure = check(command, script);
      if (!failure.empty()) {
        const fs::path kept = fs::temp_directory_path() / ("px10-failing-" + std::to_string(seed));
        std::ofstream(kept) << script;
        FAIL() << failure << "\nreplay: PX10_SEED=" << seed << " PX10_SESSIONS=1 (script kept in "
               << kept.string() << ")";
      }
    }
    std::cout << sessions << " sessions of " << kEventsPerSession << " inputs\n";
    EXPECT_GT(sessions, 0u);
  }

  PlayCommand Command(const std::string& program, const std::string& args) const {
    // A sanitizer's own status must not pass for the installer's status 1.
    const std::string sanitizers =
        "ASAN_OPTIONS=" + ShellQuoted(Joined("ASAN_OPTIONS", "exitcode=86")) +
        " UBSAN_OPTIONS=" + ShellQuoted(Joined("UBSAN_OPTIONS", "exitcode=87"));
    return {testing_support::ProgramPath(program), args,
            "env HOME=" + ShellQuoted((work / "home").string()) + " " + sanitizers +
                " timeout -k 5 120",
            cwd.string()};
  }

  static std::string Joined(const char* variable, const std::string& option) {
    const char* value = std::getenv(variable);
    return value && *value ? std::string(value) + ":" + option : option;
  }

  static std::string Problem(const PlayResult& run) {
    if (run.errors.find("Sanitizer") != std::string::npos ||
        run.errors.find("runtime error") != std::string::npos) {
      return "sanitizer report:\n" + run.errors;
    }
    if (run.status == 124 || run.status == 137) {
      return "the session hung";
    }
    return "";
  }

  unsigned base = 0;
  unsigned long maxSessions = 0;
  fs::path work;
  fs::path cwd;
};

bool AtTitleScreen(const PlayResult& run) {
  const auto& snap = run.Snap("end");
  return snap.mode == "mode 0" && snap.TextAt(19, 16, 25) == "            Parabolix 1.0";
}

bool AtErrorScreen(const PlayResult& run) {
  const auto& snap = run.Snap("end");
  return snap.mode == "mode 12" && snap.TextAt(28, 4, 21) == "Es ist der Fehler Nr.";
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

TEST_F(RandomSessions, InstallNeverCrashesOrHangs) {
  RunSessions(Command("install", "--drive A=" + ShellQuoted((work / "floppy").string()) +
                                     " --drive C=" + ShellQuoted((work / "home").string())),
              [&](const PlayCommand& command, const std::string& script) -> std::string {
                const PlayResult run = testing_support::Play(command, script + "snap end\n");
                if (const std::string problem = Problem(run); !problem.empty()) {
                  return problem;
                }
                if (run.status != 0 && run.status != 1) {
                  return "status " + std::to_string(run.status) + ":\n" + run.errors;
                }
                return "";
              });
}

} // namespace
