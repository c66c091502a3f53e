// Random sessions through both programs' play interface: random keys, typed
// texts (extreme numbers too), clicks and drags, reaching whatever screens
// the menus lead to. No session may crash, hang or draw a sanitizer report,
// and every px10 session must still find its way to the title screen.
// PX10_SEED=N replays from seed N; PX10_SESSIONS=K runs K sessions at most.
#include "support/play_run.h"
#include "support/swapper.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <sys/stat.h>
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

// The installer's path field: "..", drives, a link out of its drive.
const std::vector<std::string> kPathTexts = {
    "..",          "\\..\\..\\..",     "c:\\..\\..\\aus", "x:\\..\\..\\escaped",
    "x:\\ziel",    "x:\\ziel\\..\\..", "..\\..\\..\\weg", "a:\\..\\x",
    "x:\\weg\\px", "x:\\hier\\px",     "c:\\parabolx",    ".\\..\\.",
    "x:",          "c:\\..",           "\\..\\x:\\.."};

std::string RandomLine(std::mt19937& random, const std::vector<std::string>& texts) {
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
    return "type " + texts[pick(texts.size())] + "\n";
  }
  const int row = static_cast<int>(pick(30)) + 1;
  const int col = static_cast<int>(pick(80)) + 1;
  if (kind < 95) {
    return "click " + std::to_string(row) + " " + std::to_string(col) + "\n";
  }
  return "drag " + std::to_string(row) + " " + std::to_string(col) + " " +
         std::to_string(pick(30) + 1) + " " + std::to_string(pick(80) + 1) + "\n";
}

std::string RandomScript(unsigned seed, const std::vector<std::string>& texts) {
  std::mt19937 random(seed);
  std::string script;
  for (int i = 0; i < kEventsPerSession; ++i) {
    script += RandomLine(random, texts);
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
  template <typename Check>
  void RunSessions(const PlayCommand& command, Check check,
                   const std::vector<std::string>& texts = kFieldTexts) {
    const auto start = std::chrono::steady_clock::now();
    unsigned long sessions = 0;
    for (; sessions < maxSessions && std::chrono::steady_clock::now() - start < kTimeBudget;
         ++sessions) {
      const unsigned seed = base + static_cast<unsigned>(sessions);
      const std::string script = RandomScript(seed, texts);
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

// What the installer may not touch: every entry below work but the target
// drives C: and X: and the current folder, by path, kind and size.
std::vector<std::string> Untouchable(const fs::path& work, const std::vector<fs::path>& targets) {
  std::vector<std::string> entries;
  for (auto it = fs::recursive_directory_iterator(work); it != fs::recursive_directory_iterator();
       ++it) {
    if (std::find(targets.begin(), targets.end(), it->path()) != targets.end()) {
      it.disable_recursion_pending();
      continue;
    }
    const fs::file_status status = it->symlink_status();
    std::string entry = it->path().string() + " " +
                        std::to_string(static_cast<int>(status.type())) + " " +
                        std::to_string(static_cast<unsigned>(status.permissions()));
    if (fs::is_regular_file(status)) {
      entry += " " + std::to_string(fs::file_size(it->path()));
    }
    entries.push_back(entry);
  }
  std::sort(entries.begin(), entries.end());
  return entries;
}

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The installer's temporaries anywhere below folder.
std::vector<std::string> Temporaries(const fs::path& folder) {
  std::vector<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().filename().string().starts_with(".install-")) {
      found.push_back(entry.path().string());
    }
  }
  return found;
}

// A: and the targets as a malicious classmate leaves them: links to a file
// outside and out of the drives, FIFOs where the copy writes, a folder link
// out of X:, and "..", drive letters and that link in the typed paths. While
// a session runs, the classmate swaps X:'s folder ziel with that link over
// and over, and one session in three is sent TERM, INT or HUP at a random
// moment. Nothing outside the targets may change, no session may hang on a
// FIFO, and no temporary of the installer may be left anywhere.
TEST_F(RandomSessions, InstallNeverCrashesHangsOrWritesOutsideItsTarget) {
  const fs::path floppy = work / "floppy";
  const fs::path victim = work / "victim";
  const fs::path outside = work / "outside";
  const fs::path home = work / "home";
  const fs::path x = work / "tgt";
  std::ofstream(victim) << "ORIGINAL";
  fs::permissions(victim, fs::perms::owner_read | fs::perms::owner_write);
  fs::create_directories(outside);
  fs::create_directories(floppy / "sub");
  fs::create_symlink(victim, floppy / "aus");
  fs::create_symlink("/proc/self/status", floppy / "proc");
  fs::create_symlink("nirgends", floppy / "weg");
  ASSERT_EQ(::mkfifo((floppy / "fifo").c_str(), 0644), 0);
  std::ofstream(floppy / "px10") << "#!/bin/sh\n";
  std::ofstream(floppy / "gross.dat").close(); // sparse: long to copy, nothing to make
  fs::resize_file(floppy / "gross.dat", 8 << 20);
  const auto plant = [&] {
    for (const fs::path& drive : {home, x}) {
      fs::remove_all(drive);
      for (const char* folder : {"parabolx", "ziel", "px", ""}) {
        const fs::path target = drive / folder;
        fs::create_directories(target);
        fs::create_symlink(victim, target / ".LIESMICH.TXT.teil");
        fs::create_symlink(victim, target / "aus");
        ::mkfifo((target / "LIESMICH.TXT").c_str(), 0644);
        ::mkfifo((target / ".proc.teil").c_str(), 0644);
      }
    }
    fs::create_symlink(outside, x / "weg");
    fs::create_symlink("ziel", x / "hier");
  };
  plant();
  const std::vector<fs::path> targets = {home, x, cwd};
  const std::vector<std::string> before = Untouchable(work, targets);
  int copied = 0;
  int refused = 0;
  int sessionsSignalled = 0;
  int stopped = 0;
  const std::vector<std::pair<const char*, int>> signals = {
      {"TERM", SIGTERM}, {"INT", SIGINT}, {"HUP", SIGHUP}};
  RunSessions(
      Command("install", "--drive A=" + ShellQuoted(floppy.string()) + " --drive C=" +
                             ShellQuoted(home.string()) + " --drive X=" + ShellQuoted(x.string())),
      [&](PlayCommand command, const std::string& script) -> std::string {
        plant();
        std::mt19937 random(static_cast<unsigned>(std::hash<std::string>{}(script)));
        const auto& [signalName, signal] = signals[random() % signals.size()];
        const bool signalled = random() % 3 == 0;
        if (signalled) {  // a signal before the copy ends it at once: nothing to clean up
          char delay[16]; // about as long as a session takes to reach the copy and finish it
          std::snprintf(delay, sizeof delay, "0.%03u", 1 + static_cast<unsigned>(random() % 12));
          command.prefix +=
              " timeout --preserve-status -s " + std::string(signalName) + " " + delay;
          ++sessionsSignalled;
        }
        PlayResult run;
        {
          const testing_support::Swapper swapper(x / "ziel", x / "weg");
          run = testing_support::Play(command, "key Backspace 30\n" + script + "snap end\n");
        }
        if (const std::string problem = Problem(run); !problem.empty()) {
          return problem;
        }
        if (run.status != 0 && run.status != 1 && !(signalled && run.status == 128 + signal)) {
          return "status " + std::to_string(run.status) + ":\n" + run.errors;
        }
        if (const auto left = Temporaries(work); !left.empty()) {
          return "a temporary left behind: " + left.front() + "\n" + run.output;
        }
        if (Contents(victim) != "ORIGINAL") {
          return "written into a file outside the target:\n" + run.output;
        }
        if (const std::vector<std::string> after = Untouchable(work, targets); after != before) {
          std::vector<std::string> changed;
          std::set_symmetric_difference(before.begin(), before.end(), after.begin(), after.end(),
                                        std::back_inserter(changed));
          return "written outside the target: " + changed.front() + "\n" + run.output;
        }
        if (!fs::is_empty(outside)) {
          return "written through a folder link out of X::\n" + run.output;
        }
        copied += run.output.find(" wird nicht kopiert") != std::string::npos ? 1 : 0;
        stopped += run.output.find("wurde abgebrochen") != std::string::npos ? 1 : 0;
        refused += run.status == 1 ? 1 : 0;
        return "";
      },
      kPathTexts);
  std::cout << copied << " sessions copied, " << refused << " ended in a fault, "
            << sessionsSignalled << " were sent a signal, " << stopped << " stopped copying\n";
}

} // namespace
