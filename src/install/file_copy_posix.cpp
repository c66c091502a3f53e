/*
 * Copies a regular file through descriptors into a newly made temporary file, whose path the
 * caller receives only on success. Source and target are opened first, then permissions, bytes and
 * the closing of the target follow, and a fault in any of those three removes the temporary.
 * Errors are taken from errno at the failing call and passed up unchanged.
 */
#include "install/file_copy.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace install {

namespace fs = std::filesystem;

namespace {

// Owns one open descriptor; copying is deleted because two owners would close the same number
// twice.
class Descriptor {
public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) {
      ::close(fd_);
    }
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Closes now, so that a fault the close reports is seen.
  bool Close() {
    const int fd = fd_;
    // Cleared before the close, even if that fails, so the destructor can't close a number that
    // may already belong to another file.
    fd_ = -1;
    return ::close(fd) == 0;
  }

private:
  int fd_;
};

// Call this straight after the failing call, before another one can change errno.
std::error_code LastError() {
  return {errno, std::generic_category()};
}

bool WriteAll(int fd, const char* bytes, ssize_t count) {
  while (count > 0) {
    const ssize_t written = ::write(fd, bytes, static_cast<std::size_t>(count));
    // An interrupted write falls through both tests and is tried again from the same position; a
    // short write moves on by what was written.
    if (written < 0 && errno != EINTR) {
      return false;
    }
    if (written > 0) {
      bytes += written;
      count -= written;
    }
  }
  return true;
}

// The temporary's name, six random characters for the X.
constexpr const char* kTemporaryPattern = ".install-XXXXXX";

bool CopyBytes(int in, Descriptor& out, mode_t permissions, std::error_code& error) {
  if (::fchmod(out.get(), permissions) != 0) {
    error = LastError();
    return false;
  }
  std::vector<char> buffer(1 << 16);
  for (;;) {
    const ssize_t got = ::read(in, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) {
      continue;
    }
    // At the end of the file got is 0, for which WriteAll succeeds without writing, and the test
    // below ends the loop.
    if (got < 0 || !WriteAll(out.get(), buffer.data(), got)) {
      error = LastError();
      return false;
    }
    if (got == 0) {
      break;
    }
  }
  if (!out.Close()) {
    error = LastError();
    return false;
  }
  return true;
}

} // namespace

bool CopyToNewFile(const fs::path& from, const fs::path& folder, fs::path& temporary,
                   std::error_code& error) {
  // Without following a link, and without waiting on a FIFO put in its place.
  Descriptor in(::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
  struct stat info {};
  if (in.get() < 0 || ::fstat(in.get(), &info) != 0) {
    error = LastError();
    return false;
  }
  if (!S_ISREG(info.st_mode)) {
    error = std::make_error_code(std::errc::not_supported);
    return false;
  }
  std::string name = (folder / kTemporaryPattern).string();
  // The name is changed in place: the X characters become the ones chosen, so name is afterwards
  // the real path for unlink and temporary.
  Descriptor out(::mkostemp(name.data(), O_CLOEXEC));
  if (out.get() < 0) {
    error = LastError();
    return false;
  }
  // The mask drops the file type bits: 0100755 becomes 0755. CopyBytes has already stored its
  // error, so the unlink can't replace the cause.
  if (!CopyBytes(in.get(), out, static_cast<mode_t>(info.st_mode & 07777), error)) {
    ::unlink(name.c_str());
    return false;
  }
  temporary = name;
  return true;
}

bool IsQuotaExceeded(const std::error_code& error) {
  return error == std::error_code(EDQUOT, std::generic_category());
}

} // namespace install
