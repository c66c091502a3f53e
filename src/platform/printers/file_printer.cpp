// The printer as a file or device the raw bytes are appended to.
#include "platform/printers/printers.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kPollSliceMs = 20;

PrinterFault FaultOfWriteError(int error) {
  return error == ENOSPC || error == EDQUOT || error == EFBIG ? PrinterFault::OutOfPaper
                                                              : PrinterFault::WriteFailed;
}

class FilePrinter : public PrinterPort {
public:
  FilePrinter(std::string path, PrinterWait wait)
      : path_(std::move(path)), wait_(std::move(wait)) {}
  ~FilePrinter() override { Close(); }

  std::optional<PrinterFault> BeginDocument(std::string_view) override {
    Close();
    // A pipe whose reader went away and a file at its size limit are failed
    // writes, not the end of the program.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    // Non-blocking, so that a pipe nobody reads from and a printer that stops
    // taking bytes cannot hang the program.
    fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd_ < 0) {
      return PrinterFault::NotAnswering;
    }
    return std::nullopt;
  }

  std::optional<PrinterFault> Send(unsigned char byte) override {
    if (fd_ < 0) {
      return PrinterFault::NotAnswering;
    }
    const auto deadline = Clock::now() + wait_.limit;
    for (;;) {
      const ssize_t written = ::write(fd_, &byte, 1);
      if (written == 1) {
        return std::nullopt;
      }
      if (written < 0 && errno == EINTR) {
        continue;
      }
      if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        if (Clock::now() >= deadline) {
          return PrinterFault::NotAnswering;
        }
        wait_.meanwhile();
        pollfd ready{fd_, POLLOUT, 0};
        ::poll(&ready, 1, kPollSliceMs);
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
  PrinterWait wait_;
  int fd_ = -1;
};

} // namespace

std::unique_ptr<PrinterPort> MakeFilePrinter(std::string path, PrinterWait wait) {
  return std::make_unique<FilePrinter>(std::move(path), std::move(wait));
}

} // namespace platform
