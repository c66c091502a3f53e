// A print server that takes connections and never answers, on a socket of its
// own in a fresh folder; both are gone with it.
#pragma once

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace testing_support {

class SilentPrintServer {
public:
  SilentPrintServer() {
    char name[] = "/tmp/px10-silent-XXXXXX";
    if (::mkdtemp(name) == nullptr) {
      ADD_FAILURE() << "no folder for the print server";
      return;
    }
    folder_ = name;
    socket_ = folder_ / "cups.sock";
    listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    socket_.string().copy(address.sun_path, sizeof address.sun_path - 1);
    EXPECT_EQ(::bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(::listen(listener_, 8), 0);
  }
  ~SilentPrintServer() {
    ::close(listener_);
    std::filesystem::remove_all(folder_);
  }
  SilentPrintServer(const SilentPrintServer&) = delete;
  SilentPrintServer& operator=(const SilentPrintServer&) = delete;

  const std::filesystem::path& Folder() const { return folder_; }
  const std::filesystem::path& Socket() const { return socket_; }

private:
  std::filesystem::path folder_;
  std::filesystem::path socket_;
  int listener_ = -1;
};

} // namespace testing_support
