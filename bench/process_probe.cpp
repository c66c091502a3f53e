// Figures of a whole process for whole_process.sh:
//   process_probe run COMMAND...     wall milliseconds and peak resident KB of one run
//   process_probe window COMMAND...  starts COMMAND under $DISPLAY, waits until it maps
//                                    a window and prints its pid and the milliseconds
//                                    from start to the mapped window; COMMAND runs on.
#include <X11/Xlib.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// quiet: the command's output goes nowhere, so that it does not hold the
// probe's output open after the probe ends.
pid_t Start(char** command, bool quiet) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (quiet) {
      freopen("/dev/null", "w", stdout);
      freopen("/dev/null", "w", stderr);
    }
    execvp(command[0], command);
    std::perror(command[0]);
    _exit(127);
  }
  return pid;
}

int Run(char** command) {
  const auto start = Clock::now();
  const pid_t pid = Start(command, false);
  int status = 0;
  waitpid(pid, &status, 0);
  const double ms = MillisecondsSince(start);
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  std::printf("%.2f %ld\n", ms, usage.ru_maxrss);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

int AwaitWindow(char** command, int timeoutMs) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "process_probe: no display\n");
    return 2;
  }
  // A window manager reparents the program's window; the root's substructure
  // shows the map either way (of the frame or of the window itself).
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);
  const auto start = Clock::now();
  const pid_t pid = Start(command, true);
  const int fd = ConnectionNumber(display);
  while (MillisecondsSince(start) < timeoutMs) {
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify) {
        std::printf("%d %.2f\n", pid, MillisecondsSince(start));
        return 0;
      }
    }
    fd_set fds;
    FD_ZERO(&fds);
    FD_SET(fd, &fds);
    timeval wait{0, 1000};
    select(fd + 1, &fds, nullptr, nullptr, &wait);
  }
  std::fprintf(stderr, "process_probe: no window within %d ms\n", timeoutMs);
  return 1;
}

} // namespace

int main(int argc, char** argv) {
  if (argc < 3 || (std::strcmp(argv[1], "run") != 0 && std::strcmp(argv[1], "window") != 0)) {
    std::fprintf(stderr, "usage: process_probe run|window COMMAND...\n");
    return 2;
  }
  return std::strcmp(argv[1], "run") == 0 ? Run(argv + 2) : AwaitWindow(argv + 2, 10000);
}
