// Random sessions through the installer in drives a malicious classmate
// prepared, who also swaps a folder for a link while it runs, some sent a
// signal: no crash, hang or sanitizer report, nothing written outside the
// targets, no temporary left behind.
#include "e2e/random_sessions.h"
#include "support/swapper.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <iterator>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using random_sessions::RandomSessions;
using testing_support::PlayCommand;
using testing_support::PlayResult;
using testing_support::ShellQuoted;

// The installer's path field: "..", drives, a link out of its drive.
const std::vector<std::string> kPathTexts = {
    "..",          "\\..\\..\\..",     "c:\\..\\..\\aus", "x:\\..\\..\\escaped",
    "x:\\ziel",    "x:\\ziel\\..\\..", "..\\..\\..\\weg", "a:\\..\\x",
    "x:\\weg\\px", "x:\\hier\\px",     "c:\\parabolx",    ".\\..\\.",
    "x:",          "c:\\..",           "\\..\\x:\\.."};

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
