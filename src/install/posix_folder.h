// What the Linux files of the target folder share: descriptors, and the
// folder's state behind TargetFolder.
#pragma once

#include "install/target_folder.h"

#include <cerrno>
#include <memory>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace install {

class Descriptor {
public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) {
      ::close(fd_);
    }
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  void Reset(int fd) {
    if (fd_ >= 0) {
      ::close(fd_);
    }
    fd_ = fd;
  }
  // Closes now, so that a fault the close reports is seen.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

private:
  int fd_;
};

using SharedDescriptor = std::shared_ptr<const Descriptor>;

inline std::error_code LastError() {
  return {errno, std::generic_category()};
}

inline bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

FileStamp StampOf(const struct stat& info);

// A folder this run made: its name in the folder above.
struct MadeFolder {
  SharedDescriptor parent;
  std::string name;
  struct stat made;
};

// Removes the folders made, innermost first, each while it is empty and
// still the folder that was made.
void RemoveMadeFolders(const std::vector<MadeFolder>& madeFolders);

struct TargetFolder::System {
  SharedDescriptor folder;
  std::vector<MadeFolder> madeFolders; // outermost first
  bool madeTarget = false;
  Descriptor lock;
  std::vector<std::string> temporaries; // not yet committed
  std::mt19937 random{std::random_device{}()};

  void RemoveTemporary(const std::string& name);
  void RemoveTemporaries();
};

} // namespace install
