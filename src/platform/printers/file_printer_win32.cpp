// The printer as a file or port (LPT1) the raw bytes are appended to.
#include "platform/file_names.h"
#include "platform/printers/printers.h"

#include <windows.h>

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;
// The longest single wait before the deadline is checked and the waiting hook runs again.
constexpr DWORD kWaitSliceMs = 20;
// The offset that makes an overlapped write append.
constexpr DWORD kAppend = 0xFFFFFFFF;

PrinterFault FaultOfWriteError(DWORD error) {
  return error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL ? PrinterFault::OutOfPaper
                                                                     : PrinterFault::WriteFailed;
}

// Holds one file handle per document and one event for its whole life. Send looks synchronous to
// its caller: it starts an overlapped write and returns only when that write has ended or been
// cancelled, because the byte and the OVERLAPPED live on its stack.
class FilePrinter : public PrinterPort {
public:
  FilePrinter(std::string path, PrinterWait wait)
      : path_(std::move(path)), wait_(std::move(wait)),
        written_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
  ~FilePrinter() override {
    Close();
    CloseHandle(written_);
  }
  // A copy would close the same two handles a second time.
  FilePrinter(const FilePrinter&) = delete;
  FilePrinter& operator=(const FilePrinter&) = delete;

  std::optional<PrinterFault> BeginDocument(std::string_view) override {
    // A document still open is closed first, or its handle would be lost.
    Close();
    // Overlapped, so that a port that stops taking bytes cannot hang the program.
    file_ =
        CreateFileW(PathOfUtf8(path_).c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OVERLAPPED, nullptr);
    if (file_ == INVALID_HANDLE_VALUE || written_ == nullptr) {
      return PrinterFault::NotAnswering;
    }
    return std::nullopt;
  }

  std::optional<PrinterFault> Send(unsigned char byte) override {
    if (file_ == INVALID_HANDLE_VALUE) {
      return PrinterFault::NotAnswering;
    }
    OVERLAPPED write{};
    write.Offset = kAppend;
    write.OffsetHigh = kAppend;
    write.hEvent = written_;
    DWORD count = 0;
    if (!WriteFile(file_, &byte, 1, &count, &write)) {
      // ERROR_IO_PENDING is no failure: the write is under way and its end is awaited below.
      if (GetLastError() != ERROR_IO_PENDING) {
        return FaultOfWriteError(GetLastError());
      }
      if (!AwaitWrite(write)) {
        return PrinterFault::NotAnswering;
      }
      // The event tells only that the write has ended; its outcome and byte count come from here.
      if (!GetOverlappedResult(file_, &write, &count, FALSE)) {
        return FaultOfWriteError(GetLastError());
      }
    }
    return count == 1 ? std::nullopt : std::optional(PrinterFault::WriteFailed);
  }

  std::optional<PrinterFault> EndDocument() override {
    if (file_ == INVALID_HANDLE_VALUE) {
      return std::nullopt;
    }
    // Close makes no system call after CloseHandle, so GetLastError still gives that call's error.
    const bool closed = Close();
    return closed ? std::nullopt : std::optional(FaultOfWriteError(GetLastError()));
  }

private:
  // Whether the write ended within the limit; else it is cancelled.
  bool AwaitWrite(OVERLAPPED& write) {
    // The limit starts anew with each byte, so a slow printer that keeps taking bytes never
    // reaches it.
    const auto deadline = Clock::now() + wait_.limit;
    try {
      while (WaitForSingleObject(written_, kWaitSliceMs) == WAIT_TIMEOUT) {
        if (Clock::now() >= deadline) {
          Cancel(write);
          return false;
        }
        wait_.meanwhile();
      }
    } catch (...) {
      // The hook may throw, and unwinding would destroy write while the system still uses it.
      Cancel(write);
      throw;
    }
    return true;
  }

  // The system writes into write until the cancelled write has ended.
  void Cancel(OVERLAPPED& write) {
    DWORD count = 0;
    CancelIoEx(file_, &write);
    // CancelIoEx only asks for the cancellation; TRUE makes this call wait until the write is
    // really over.
    GetOverlappedResult(file_, &write, &count, TRUE);
  }

  bool Close() {
    const bool closed = file_ == INVALID_HANDLE_VALUE || CloseHandle(file_) != 0;
    // Cleared even when closing failed, so that the handle is not closed again.
    file_ = INVALID_HANDLE_VALUE;
    return closed;
  }

  std::string path_;
  PrinterWait wait_;
  // A manual-reset event; WriteFile resets it at the start of each write, so one serves them all
  // in turn.
  HANDLE written_;
  HANDLE file_ = INVALID_HANDLE_VALUE;
};

} // namespace

std::unique_ptr<PrinterPort> MakeFilePrinter(std::string path, PrinterWait wait) {
  return std::make_unique<FilePrinter>(std::move(path), std::move(wait));
}

} // namespace platform
