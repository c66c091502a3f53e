// A print server of the test's own, with its configuration, spool and socket
// under a temporary folder, and a queue whose backend stores every job: its
// title and the document as the queue's printer gets it.
#pragma once

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace print_testing {

namespace fs = std::filesystem;
inline constexpr const char* kCupsd = "/usr/sbin/cupsd";
inline constexpr const char* kLpadmin = "/usr/sbin/lpadmin";
inline constexpr const char* kServerPrograms = "/usr/lib/cups/daemon";
inline constexpr const char* kQueue = "PX10Test";
// On a loaded machine the server may start, answer and run its backend slowly:
// how long the tests wait for each, and how long px10 waits for an answer
// where the sheets must print.
inline constexpr auto kServerWait = std::chrono::seconds(60);
inline constexpr const char* kPrintingWait = "--printer-timeout 60";

inline constexpr const char* kFilters = "/usr/lib/cups/filter";

// Stores each job's data as job-ID in the folder of its device URI, and its
// title as job-ID.title.
inline constexpr const char* kBackend = R"(#!/bin/sh
if [ $# -eq 0 ]; then
  echo 'direct px10test "Unknown" "PX10 test printer"'
  exit 0
fi
folder="${DEVICE_URI#px10test:}"
printf '%s' "$3" > "$folder/job-$1.title" || exit 1
if [ $# -ge 6 ]; then cat "$6"; else cat; fi > "$folder/job-$1.part" || exit 1
mv "$folder/job-$1.part" "$folder/job-$1"
)";

inline std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void WriteFile(const fs::path& path, const std::string& text, fs::perms perms) {
  std::ofstream(path, std::ios::binary) << text;
  fs::permissions(path, perms);
}

inline bool Accepts(const fs::path& socketPath) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  socketPath.string().copy(address.sun_path, sizeof address.sun_path - 1);
  const bool connected =
      ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return connected;
}

class PrintServer : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(kCupsd) && fs::exists(kLpadmin))
        << "the print server is missing: run scripts/install-deps.sh";
    char name[] = "/tmp/px10-cups-XXXXXX"; // short: the socket path has a length limit
    ASSERT_NE(::mkdtemp(name), nullptr);
    base = name;
    fs::permissions(base, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    for (const char* folder : {"bin/backend", "spool/temp", "log", "cache", "state", "jobs"}) {
      fs::create_directories(base / folder);
    }
    WriteFile(base / "bin/backend/px10test", kBackend, fs::perms::owner_all);
    // The server starts backends through its helper programs, and converts
    // a document for a queue with a driver through the system's filters.
    fs::create_directory_symlink(kServerPrograms, base / "bin/daemon");
    fs::create_directory_symlink(kFilters, base / "bin/filter");
    socket = base / "cups.sock";
    WriteFile(base / "cupsd.conf",
              "Listen " + socket.string() +
                  "\nBrowsing No\nWebInterface No\nDefaultAuthType None\nLogLevel warn\n"
                  "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                  "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n",
              fs::perms::owner_read | fs::perms::owner_write);
    const std::string b = base.string();
    WriteFile(base / "cups-files.conf",
              "ServerRoot " + b + "\nServerBin " + b + "/bin\nRequestRoot " + b +
                  "/spool\nTempDir " + b + "/spool/temp\nCacheDir " + b + "/cache\nStateDir " + b +
                  "/state\nAccessLog " + b + "/log/access_log\nErrorLog " + b +
                  "/log/error_log\nPageLog " + b + "/log/page_log\nPrintcap " + b + "/printcap\n",
              fs::perms::owner_read | fs::perms::owner_write);
    StartServer();
    ::setenv("CUPS_SERVER", socket.c_str(), 1);
    ::setenv("HOME", b.c_str(), 1); // no lpoptions of the user's own
    ::unsetenv("LPDEST");
    ::unsetenv("PRINTER");
  }

  void TearDown() override {
    if (server > 0) {
      ::kill(server, SIGTERM);
      ::waitpid(server, nullptr, 0);
    }
    if (!base.empty()) {
      fs::remove_all(base);
    }
  }

  void StartServer() {
    const fs::path log = base / "log/cupsd.out";
    server = ::fork();
    ASSERT_GE(server, 0);
    if (server == 0) {
      const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      ::dup2(out, STDOUT_FILENO);
      ::dup2(out, STDERR_FILENO);
      const std::string conf = (base / "cupsd.conf").string();
      const std::string files = (base / "cups-files.conf").string();
      ::execl(kCupsd, "cupsd", "-f", "-c", conf.c_str(), "-s", files.c_str(),
              static_cast<char*>(nullptr));
      ::_exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + kServerWait;
    while (!Accepts(socket) && std::chrono::steady_clock::now() < deadline) {
      ASSERT_EQ(::waitpid(server, nullptr, WNOHANG), 0)
          << "the print server ended: " << ReadFile(log) << ReadFile(base / "log/error_log");
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_TRUE(Accepts(socket)) << ReadFile(base / "log/error_log");
  }

  // A queue that passes the text on as it comes; with a driver (PPD) the
  // server lays the text out for it, with lpadmin options its defaults.
  void AddQueue(bool asDefault, const std::string& driver = "", const std::string& defaults = "") {
    std::string add =
        std::string(kLpadmin) + " -p " + kQueue + " -E -v px10test:" + (base / "jobs").string();
    if (!driver.empty()) {
      WriteFile(base / "driver.ppd", driver, fs::perms::owner_read | fs::perms::owner_write);
      add += " -P " + (base / "driver.ppd").string() + " 2>/dev/null"; // drivers are deprecated
    }
    ASSERT_EQ(std::system(add.c_str()), 0);
    if (!defaults.empty()) {
      ASSERT_EQ(std::system((std::string(kLpadmin) + " -p " + kQueue + " " + defaults).c_str()), 0);
    }
    if (asDefault) {
      ASSERT_EQ(std::system((std::string(kLpadmin) + " -d " + kQueue).c_str()), 0);
    }
  }

  struct Job {
    std::string title;
    fs::path document;
    bool operator==(const Job&) const = default;
  };

  // The stored jobs once there are count of them, in the order they came.
  std::vector<Job> Jobs(std::size_t count) {
    std::vector<fs::path> done;
    const auto deadline = std::chrono::steady_clock::now() + kServerWait;
    for (;;) {
      done.clear();
      for (const auto& entry : fs::directory_iterator(base / "jobs")) {
        if (!entry.path().has_extension()) {
          done.push_back(entry.path());
        }
      }
      if (done.size() >= count || std::chrono::steady_clock::now() >= deadline) {
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    const auto id = [](const fs::path& path) {
      return std::stoi(path.filename().string().substr(4));
    };
    std::sort(done.begin(), done.end(),
              [&](const fs::path& a, const fs::path& b) { return id(a) < id(b); });
    std::vector<Job> jobs;
    for (const auto& path : done) {
      jobs.push_back({ReadFile(fs::path(path) += ".title"), path});
    }
    return jobs;
  }

  fs::path base;
  fs::path socket;
  pid_t server = -1;
};

} // namespace print_testing
