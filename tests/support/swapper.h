// A process that exchanges two names over and over (renameat2
// RENAME_EXCHANGE), as a pupil racing the installer would, until it goes out
// of scope.
#pragma once

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

class Swapper {
public:
  Swapper(const std::filesystem::path& a, const std::filesystem::path& b) : pid_(::fork()) {
    if (pid_ == 0) {
      for (;;) {
        ::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE);
      }
    }
  }
  ~Swapper() {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  Swapper(const Swapper&) = delete;
  Swapper& operator=(const Swapper&) = delete;

private:
  pid_t pid_;
};

} // namespace testing_support
