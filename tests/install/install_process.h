// The installer started in the background, for the tests that act on it
// while it copies: swap folders under it, signal it, start a second one.
#pragma once

#include "install/install_folders.h"
#include "support/play_run.h"

#include <chrono>
#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace install_testing {

// The names of the installer's temporaries below folder.
inline std::vector<fs::path> TemporariesIn(const fs::path& folder) {
  std::vector<fs::path> found;
  std::error_code error; // the installer makes and removes them meanwhile
  for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    if (it->path().filename().string().starts_with(".install-")) {
      found.push_back(it->path());
    }
  }
  return found;
}

// Whether a temporary below folder holds from least to most bytes.
inline bool TemporaryOfSize(const fs::path& folder, std::uintmax_t least, std::uintmax_t most) {
  for (const fs::path& temporary : TemporariesIn(folder)) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(temporary, error);
    if (!error && size >= least && size <= most) {
      return true;
    }
  }
  return false;
}

class Installer {
public:
  // Runs the built installer on script with the arguments after --play and
  // --out, standard output into its folder's output.log, or to stdoutPath
  // or the descriptor stdoutFd.
  Installer(const std::string& script, const std::vector<std::string>& args,
            const std::string& stdoutPath = "", int stdoutFd = -1)
      : folder_("run") {
    WriteBytes(folder_.path() / "script.play", script);
    std::vector<std::string> words = {testing_support::ProgramPath("install"), "--play",
                                      (folder_.path() / "script.play").string(), "--out",
                                      folder_.str()};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words) {
      argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    const std::string output = stdoutPath.empty() ? Output().string() : stdoutPath;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (stdoutFd >= 0) {
      posix_spawn_file_actions_adddup2(&actions, stdoutFd, STDOUT_FILENO);
    } else {
      posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                       O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int failed = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
      throw std::runtime_error("cannot start the installer");
    }
  }
  ~Installer() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      Wait();
    }
  }
  Installer(const Installer&) = delete;
  Installer& operator=(const Installer&) = delete;

  void Signal(int signal) const { ::kill(pid_, signal); }
  // The exit status, or 128 + the signal that ended it.
  int Wait() {
    int raw = ended_;
    if (pid_ > 0) {
      ::waitpid(pid_, &raw, 0);
    }
    pid_ = -1;
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  }
  // Holds the installer still (SIGSTOP) while it writes a temporary below
  // folder that is not yet size bytes long, however loaded the machine is;
  // false when it ended first or took too long to start.
  bool HoldWhileWriting(const fs::path& folder, std::uintmax_t size) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < end) {
      if (TemporaryOfSize(folder, 1, UINTMAX_MAX)) {
        Signal(SIGSTOP);
        int raw = 0;
        ::waitpid(pid_, &raw, WUNTRACED);
        if (!WIFSTOPPED(raw)) {
          ended_ = raw;
          pid_ = -1;
          return false;
        }
        if (TemporaryOfSize(folder, 1, size - 1)) {
          return true;
        }
        Signal(SIGCONT);
      }
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return false;
  }
  fs::path Output() const { return folder_.path() / "output.log"; }
  std::string Report() const { return ReadBytes(Output()); }

private:
  TempFolder folder_;
  pid_t pid_ = -1;
  int ended_ = 0; // the wait status once it ended while held
};

} // namespace install_testing
