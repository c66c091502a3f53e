// Figures of a whole process for whole_process.sh:
//   process_probe run COMMAND...     wall milliseconds and peak resident KB of one run
//   process_probe window COMMAND...  starts COMMAND under $DISPLAY, waits until it maps
//                                    a window and prints its pid and the milliseconds
//                                    from start to the mapped window; COMMAND runs on.
//   process_probe heard WINDOW KEY FILE  sends KEY (a keysym name) to the X window
//                                    WINDOW and prints the milliseconds until FILE,
//                                    where SDL's disk audio driver writes, holds a
//                                    sample other than silence.
#include <X11/Xlib.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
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

void SendKey(Display* display, Window window, const char* name) {
  XKeyEvent key{};
  key.display = display;
  key.window = window;
  key.root = DefaultRootWindow(display);
  key.same_screen = True;
  key.keycode = XKeysymToKeycode(display, XStringToKeysym(name));
  for (const int type : {KeyPress, KeyRelease}) {
    key.type = type;
    XSendEvent(display, window, True, KeyPressMask | KeyReleaseMask,
               reinterpret_cast<XEvent*>(&key));
  }
  XFlush(display);
}

// Whether the file holds a sample other than 0 from offset on; offset moves past what was read.
bool HeardFrom(const char* file, off_t& offset) {
  const int fd = open(file, O_RDONLY);
  if (fd < 0) {
    return false;
  }
  unsigned char bytes[65536];
  bool heard = false;
  for (ssize_t got; !heard && (got = pread(fd, bytes, sizeof bytes, offset)) > 1;) {
    for (ssize_t i = 0; i + 1 < got; i += 2) {
      heard = heard || bytes[i] != 0 || bytes[i + 1] != 0;
    }
    offset += got & ~ssize_t{1};
  }
  close(fd);
  return heard;
}

int AwaitSound(const char* windowId, const char* keyName, const char* file, int timeoutMs) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "process_probe: no display\n");
    return 2;
  }
  unlink(file); // the driver makes it anew when the device opens
  const auto start = Clock::now();
  SendKey(display, static_cast<Window>(std::strtoul(windowId, nullptr, 0)), keyName);
  off_t offset = 0;
  while (MillisecondsSince(start) < timeoutMs) {
    if (HeardFrom(file, offset)) {
      std::printf("%.2f\n", MillisecondsSince(start));
      return 0;
    }
    usleep(200);
  }
  std::fprintf(stderr, "process_probe: no sound within %d ms\n", timeoutMs);
  return 1;
}

} // namespace

int main(int argc, char** argv) {
  const bool heard = argc == 5 && std::strcmp(argv[1], "heard") == 0;
  if (!heard &&
      (argc < 3 || (std::strcmp(argv[1], "run") != 0 && std::strcmp(argv[1], "window") != 0))) {
    std::fprintf(stderr, "usage: process_probe run|window COMMAND... | heard WINDOW KEY FILE\n");
    return 2;
  }
  if (heard) {
    return AwaitSound(argv[2], argv[3], argv[4], 5000);
  }
  return std::strcmp(argv[1], "run") == 0 ? Run(argv + 2) : AwaitWindow(argv + 2, 10000);
}
