// A file of A: into a temporary of the target, checked against change.
#include "install/install_error.h"
#include "install/posix_folder.h"
#include "install/temporary_name.h"

#include <fcntl.h>
#include <vector>

namespace install {

namespace fs = std::filesystem;

namespace {

constexpr mode_t kProgramMode = 0755;
constexpr mode_t kFileMode = 0644;
constexpr mode_t kAnyRunBit = 0111;
constexpr int kMostNames = 100;

// A signal breaks off a wait without restarting it; the copy then stops.
bool Interrupted(const StopRequested& stop, std::error_code& error) {
  // Reads errno, so it must directly follow the failed call. True means try again; false means
  // that error has been set.
  if (errno != EINTR) {
    error = LastError();
    return false;
  }
  if (stop()) {
    error = InstallError::Stopped;
    return false;
  }
  return true;
}

bool WriteAll(int fd, const char* bytes, std::size_t count, const StopRequested& stop,
              std::error_code& error) {
  while (count > 0) {
    const ssize_t written = ::write(fd, bytes, count);
    if (written < 0 && !Interrupted(stop, error)) {
      return false;
    }
    // write may take less than it was offered: if 40960 of 65536 bytes go out, the next round
    // offers the remaining 24576.
    if (written > 0) {
      bytes += written;
      count -= static_cast<std::size_t>(written);
    }
  }
  return true;
}

// Copies to the end and counts what was read.
bool CopyBytes(int in, int out, const StopRequested& stop, off_t& copied, std::error_code& error) {
  std::vector<char> buffer(1 << 16);
  for (;;) {
    // Asked before each block of at most 65536 bytes, so a stop need not wait for the end of a
    // large file.
    if (stop()) {
      error = InstallError::Stopped;
      return false;
    }
    const ssize_t got = ::read(in, buffer.data(), buffer.size());
    if (got < 0 && Interrupted(stop, error)) {
      continue;
    }
    if (got <= 0) {
      // Zero is the end of the file; below zero, Interrupted has already set the error.
      return got == 0;
    }
    if (!WriteAll(out, buffer.data(), static_cast<std::size_t>(got), stop, error)) {
      return false;
    }
    copied += got;
  }
}

// The byte count catches a file that grew or shrank during the reading. The status change time
// also catches new contents whose modification time was set back, but a mere change of permissions
// counts as a change too.
bool Unchanged(const struct stat& before, const struct stat& after, off_t copied) {
  return SameFile(before, after) && copied == before.st_size && after.st_size == before.st_size &&
         after.st_mtim.tv_sec == before.st_mtim.tv_sec &&
         after.st_mtim.tv_nsec == before.st_mtim.tv_nsec &&
         after.st_ctim.tv_sec == before.st_ctim.tv_sec &&
         after.st_ctim.tv_nsec == before.st_ctim.tv_nsec;
}

} // namespace

// Opens the source, creates a new file in the target folder, copies, and then compares the
// source's state before and after. Only a complete, unchanged copy reaches temporary; faults after
// the file is created remove it again.
bool TargetFolder::WriteTemporary(const fs::path& from, const StopRequested& stop,
                                  Temporary& temporary, std::error_code& error) {
  if (stop()) {
    error = InstallError::Stopped;
    return false;
  }
  // Without following a link, and without waiting on a FIFO put in its place.
  const Descriptor in(::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
  struct stat before {};
  if (in.get() < 0 || ::fstat(in.get(), &before) != 0) {
    error = LastError();
    return false;
  }
  if (!S_ISREG(before.st_mode)) {
    error = std::make_error_code(std::errc::not_supported);
    return false;
  }
  // One run bit is enough: 0700 becomes 0755, while 0600 becomes 0644. The process's umask may
  // still take bits away when the file is created.
  const mode_t mode = (before.st_mode & kAnyRunBit) != 0 ? kProgramMode : kFileMode;
  const int folder = system_->folder->get();
  Descriptor out;
  std::string name;
  for (int tries = 0; tries < kMostNames && out.get() < 0; ++tries) {
    name = NewTemporaryName(system_->random);
    out.Reset(
        ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    // Only a name already taken is worth another try; other faults would most likely meet the next
    // name as well.
    if (out.get() < 0 && errno != EEXIST) {
      error = LastError();
      return false;
    }
  }
  if (out.get() < 0) {
    error = std::make_error_code(std::errc::file_exists);
    return false;
  }
  system_->temporaries.push_back(name);
  off_t copied = 0;
  struct stat after {};
  struct stat written {};
  // The source is looked at again only after the last read, and Close is checked because some file
  // systems report a failed write only there.
  if (!CopyBytes(in.get(), out.get(), stop, copied, error) || ::fstat(in.get(), &after) != 0 ||
      ::fstat(out.get(), &written) != 0 || !out.Close()) {
    // CopyBytes sets error itself, the other calls leave only errno, which must be read before the
    // removal can change it.
    error = error ? error : LastError();
    system_->RemoveTemporary(name);
    return false;
  }
  if (!Unchanged(before, after, copied)) {
    error = InstallError::SourceChanged;
    system_->RemoveTemporary(name);
    return false;
  }
  temporary = {name, StampOf(written)};
  return true;
}

} // namespace install
