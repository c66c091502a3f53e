// What the random sessions through both programs' play interface share:
// random keys, typed texts, clicks and drags, the sessions run until the
// time budget is spent, each judged by its test. PX10_SEED=N replays from
// seed N; PX10_SESSIONS=K runs K sessions at most.
#pragma once

#include "support/play_run.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace random_sessions {

namespace fs = std::filesystem;
using testing_support::PlayCommand;
using testing_support::PlayResult;
using testing_support::ShellQuoted;

// The number of script lines drawn for one session. Lines are drawn in sequence from one
// generator, so a larger number lengthens a seed's script but keeps its beginning.
constexpr int kEventsPerSession = 400;
// Looked at only before a session starts, so the last session may run past it.
constexpr auto kTimeBudget = std::chrono::seconds(25); // for the sessions of one program

// Repeated names are drawn more often: Enter fills 3 of the 36 places, so it comes once in 12
// draws. Any change to the list changes what a given seed plays.
inline const std::vector<std::string> kKeyNames = {
    "Enter", "Enter", "Enter", "Esc",   "Tab",  "BackTab", "Backspace", "Delete", "Insert",
    "Home",  "End",   "PgUp",  "PgDn",  "PgDn", "Up",      "Down",      "Down",   "Left",
    "Right", "Right", "Space", "F1",    "F2",   "F5",      "F10",       "Alt+F",  "Alt+S",
    "Alt+X", "Alt+E", "Alt+D", "Alt+I", "-",    ".",       ",",         "+",      "/"};

// Numbers at the edges of a double's range and beyond, malformed signs and points, a decimal comma
// and more digits than a double can hold, mixed with ordinary values.
inline const std::vector<std::string> kFieldTexts = {
    "1e308",    "-1e308", "4.9e-324", "1e999", "-",  ".",   "--5", "123456789012345678901234567890",
    "0",        "-0",     "1",        "2",     "-3", "0.5", "1,5", "1e-308",
    "99999999", "-.0001"};

// One draw from 0 to 99 picks the kind of input: 40 % letters and digits, 35 % named keys, 10 %
// typed texts, 10 % clicks, 5 % drags.
inline std::string RandomLine(std::mt19937& random, const std::vector<std::string>& texts) {
  // Gives 0 to count - 1; count must not be zero, so texts needs at least one entry.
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
  // Cells count from 1: rows 1 to 30, columns 1 to 80.
  const int row = static_cast<int>(pick(30)) + 1;
  const int col = static_cast<int>(pick(80)) + 1;
  if (kind < 95) {
    return "click " + std::to_string(row) + " " + std::to_string(col) + "\n";
  }
  return "drag " + std::to_string(row) + " " + std::to_string(col) + " " +
         std::to_string(pick(30) + 1) + " " + std::to_string(pick(80) + 1) + "\n";
}

inline std::string RandomScript(unsigned seed, const std::vector<std::string>& texts) {
  // A fresh generator for each session, so that one can be replayed without those before it.
  std::mt19937 random(seed);
  std::string script;
  for (int i = 0; i < kEventsPerSession; ++i) {
    script += RandomLine(random, texts);
  }
  return script;
}

// A variable that is set but holds no number counts as 0, not as the default.
inline unsigned long EnvNumber(const char* name, unsigned long otherwise) {
  const char* value = std::getenv(name);
  return value ? std::strtoul(value, nullptr, 10) : otherwise;
}

class RandomSessions : public testing::Test {
protected:
  void SetUp() override {
    base = static_cast<unsigned>(EnvNumber("PX10_SEED", std::random_device{}()));
    maxSessions = EnvNumber("PX10_SESSIONS", 150);
    // The process id keeps test processes running at the same time out of each other's
    // directories.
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
      // Seeds run on from base: with base 1000 the third session has seed 1002, and PX10_SEED=1002
      // plays it first.
      const unsigned seed = base + static_cast<unsigned>(sessions);
      const std::string script = RandomScript(seed, texts);
      // An empty string is a pass; any other text ends the run as its failure message.
      const std::string failure = check(command, script);
      if (!failure.empty()) {
        // Kept outside the work directory, which TearDown deletes.
        const fs::path kept = fs::temp_directory_path() / ("px10-failing-" + std::to_string(seed));
        std::ofstream(kept) << script;
        FAIL() << failure << "\nreplay: PX10_SEED=" << seed << " PX10_SESSIONS=1 (script kept in "
               << kept.string() << ")";
      }
    }
    std::cout << sessions << " sessions of " << kEventsPerSession << " inputs\n";
    // With no session run, nothing was tested, and that must not count as a pass.
    EXPECT_GT(sessions, 0u);
  }

  PlayCommand Command(const std::string& program, const std::string& args) const {
    // A sanitizer's own status must not pass for the installer's status 1.
    const std::string sanitizers =
        "ASAN_OPTIONS=" + ShellQuoted(Joined("ASAN_OPTIONS", "exitcode=86")) +
        " UBSAN_OPTIONS=" + ShellQuoted(Joined("UBSAN_OPTIONS", "exitcode=87"));
    // After 120 s timeout ends the program, and 5 s later kills it if it is still there; Problem
    // knows both by their statuses.
    return {testing_support::ProgramPath(program), args,
            "env HOME=" + ShellQuoted((work / "home").string()) + " " + sanitizers +
                " timeout -k 5 120",
            cwd.string()};
  }

  // Keeps the options already in the environment and puts ours last, so that ours decides:
  // "verbosity=1" becomes "verbosity=1:exitcode=86".
  static std::string Joined(const char* variable, const std::string& option) {
    const char* value = std::getenv(variable);
    return value && *value ? std::string(value) + ":" + option : option;
  }

  // Judges only reports and hangs, and returns an empty string otherwise; other statuses are left
  // to the test's own check.
  static std::string Problem(const PlayResult& run) {
    if (run.errors.find("Sanitizer") != std::string::npos ||
        run.errors.find("runtime error") != std::string::npos) {
      return "sanitizer report:\n" + run.errors;
    }
    // 124 is timeout's own status, 137 is 128 + 9, the end by SIGKILL.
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

} // namespace random_sessions
