// The printer as a file or device the raw bytes are appended to.
#include "platform/printer_port.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

PrinterFault FaultOfWriteError(int error) {
  return error == ENOSPC || error == EDQUOT ? PrinterFault::OutOfPaper : PrinterFault::WriteFailed;
}

class FilePrinter : public PrinterPort {
public:
  explicit FilePrinter(std::string path) : path_(std::move(path)) {}
  ~FilePrinter() override { Close(); }

  std::optional<PrinterFault> BeginDocument(std::string_view) override {
    Close();
    // A pipe whose reader went away is a failed write, not the end of the program.
    std::signal(SIGPIPE, SIG_IGN);
    // Non-blocking only while opening, so that a pipe nobody reads from does not hang.
    fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd_ < 0) {
      return PrinterFault::NotAnswering;
    }
    const int flags = ::fcntl(fd_, F_GETFL);
    if (flags < 0 || ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK) < 0) {
      return PrinterFault::WriteFailed;
    }
    return std::nullopt;
  }

  std::optional<PrinterFault> Send(unsigned char byte) override {
    if (fd_ < 0) {
      return PrinterFault::NotAnswering;
    }
    for (;;) {
      const ssize_t written = ::write(fd_, &byte, 1);
      if (written == 1) {
        return std::nullopt;
      }
      if (written < 0 && errno == EINTR) {
        continue;
      }
      return written < 0 ? FaultOfWriteError(errno) : PrinterFault::WriteFailed;
    }
  }

  std::optional<PrinterFault> EndDocument() override {
    if (fd_ < 0) {
      return std::nullopt;
    }
    const int closed = Close();
    return closed == 0 ? std::nullopt : std::optional(FaultOfWriteError(errno));
  }

private:
  int Close() {
    const int result = fd_ < 0 ? 0 : ::close(fd_);
    fd_ = -1;
    return result;
  }

  std::string path_;
  int fd_ = -1;
};

} // namespace

std::unique_ptr<PrinterPort> MakeFilePrinter(std::string path) {
  return std::make_unique<FilePrinter>(std::move(path));
}

} // namespace platform
