// A file of A: into a temporary of the target, checked against change.
#include "install/install_error.h"
#include "install/temporary_name.h"
#include "install/win32_folder.h"
#include "platform/file_names.h"

#include <vector>

namespace install {

namespace fs = std::filesystem;

namespace {

constexpr int kMostNames = 100;

// Owns one handle, with INVALID_HANDLE_VALUE for none, and closes it on destruction.
class Handle {
public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() {
    if (handle_ != INVALID_HANDLE_VALUE) {
      CloseHandle(handle_);
    }
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  HANDLE get() const { return handle_; }
  void Reset(HANDLE handle) {
    if (handle_ != INVALID_HANDLE_VALUE) {
      CloseHandle(handle_);
    }
    handle_ = handle;
  }
  bool Close() {
    const HANDLE handle = handle_;
    // Given up before closing, so that neither the destructor nor Reset closes it a second time,
    // even if CloseHandle fails.
    handle_ = INVALID_HANDLE_VALUE;
    return CloseHandle(handle) != 0;
  }

private:
  HANDLE handle_;
};

// Copies block by block until a read succeeds with no bytes, which marks the end of the file; stop
// is asked before each block.
bool CopyBytes(HANDLE in, HANDLE out, const StopRequested& stop, ULONGLONG& copied,
               std::error_code& error) {
  std::vector<char> buffer(1 << 16);
  for (;;) {
    if (stop()) {
      error = InstallError::Stopped;
      return false;
    }
    DWORD got = 0;
    if (!ReadFile(in, buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr)) {
      error = LastError();
      return false;
    }
    if (got == 0) {
      return true;
    }
    DWORD written = 0;
    if (!WriteFile(out, buffer.data(), got, &written, nullptr) || written != got) {
      error = LastError();
      return false;
    }
    copied += got;
  }
}

bool Unchanged(const BY_HANDLE_FILE_INFORMATION& before, const BY_HANDLE_FILE_INFORMATION& after,
               ULONGLONG copied) {
  // The size comes in two halves and is widened before the shift, as a 32-bit value cannot be
  // shifted by 32. High 1 and low 5 give 4294967301.
  const ULONGLONG size = (ULONGLONG{before.nFileSizeHigh} << 32) | before.nFileSizeLow;
  return copied == size && after.nFileSizeHigh == before.nFileSizeHigh &&
         after.nFileSizeLow == before.nFileSizeLow &&
         CompareFileTime(&after.ftLastWriteTime, &before.ftLastWriteTime) == 0;
}

} // namespace

// Holds the source open throughout, creates a new file in the target, copies and compares the
// source's size and time before and after. Only a complete, unchanged copy reaches temporary;
// faults after the file is created remove it again.
bool TargetFolder::WriteTemporary(const fs::path& from, const StopRequested& stop,
                                  Temporary& temporary, std::error_code& error) {
  if (stop()) {
    error = InstallError::Stopped;
    return false;
  }
  // Others may read it meanwhile, but not change it.
  const Handle in(CreateFileW(from.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  BY_HANDLE_FILE_INFORMATION before{};
  if (in.get() == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(in.get(), &before)) {
    error = LastError();
    return false;
  }
  Handle out(INVALID_HANDLE_VALUE);
  std::string name;
  for (int tries = 0; tries < kMostNames && out.get() == INVALID_HANDLE_VALUE; ++tries) {
    name = NewTemporaryName(system_->random);
    // CREATE_NEW fails if the name exists, so no file is overwritten. Reset has no open handle to
    // close in this loop, so no CloseHandle comes between CreateFileW and GetLastError.
    out.Reset(CreateFileW(system_->Named(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                          FILE_ATTRIBUTE_NORMAL, nullptr));
    if (out.get() == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) {
      error = LastError();
      return false;
    }
  }
  if (out.get() == INVALID_HANDLE_VALUE) {
    error = std::make_error_code(std::errc::file_exists);
    return false;
  }
  system_->temporaries.push_back(name);
  // The order below matters: the time is set after the last write, which would otherwise change it
  // again, and before Close, while the handle is still valid.
  ULONGLONG copied = 0;
  BY_HANDLE_FILE_INFORMATION after{};
  // The copy keeps the time of change, as the system's own copy does; set
  // now, it is the time the list knows the file by.
  if (!CopyBytes(in.get(), out.get(), stop, copied, error) ||
      !GetFileInformationByHandle(in.get(), &after) ||
      !SetFileTime(out.get(), nullptr, nullptr, &before.ftLastWriteTime) || !out.Close()) {
    // Read before the handle is closed and the file removed, since both may change the system's
    // last error.
    error = error ? error : LastError();
    out.Reset(INVALID_HANDLE_VALUE); // an open file cannot be removed
    system_->RemoveTemporary(name);
    return false;
  }
  if (!Unchanged(before, after, copied)) {
    error = InstallError::SourceChanged;
    system_->RemoveTemporary(name);
    return false;
  }
  // The source's first size and time describe the copy as well: Unchanged has confirmed the size,
  // and SetFileTime gave the copy that time.
  temporary = {name, StampOf(before.nFileSizeHigh, before.nFileSizeLow, before.ftLastWriteTime)};
  return true;
}

} // namespace install
