// Where Windows keeps the user's pictures: the known folder "Pictures".
#include "platform/window/picture_saving.h"

#include <windows.h>
// windows.h first: the shell's header builds on it.
#include <shlobj.h>

namespace platform {

// The shell allocates the string and the path copies it, so the memory is freed here on success
// and on failure; CoTaskMemFree accepts null.
std::optional<std::filesystem::path> PicturesFolder() {
  PWSTR folder = nullptr;
  const bool found = SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Pictures, 0, nullptr, &folder));
  std::optional<std::filesystem::path> path;
  if (found) {
    path = std::filesystem::path(folder);
  }
  CoTaskMemFree(folder);
  return path;
}

// CREATE_NEW checks and creates in one step, so an existing file is never overwritten but reported
// as Exists, and the caller can try another name.
NewFile WriteNewFile(const std::filesystem::path& file, std::string_view bytes) {
  const auto failure = [](DWORD error) {
    switch (error) {
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return NewFile::Exists;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return NewFile::Full;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
      return NewFile::Denied;
    default:
      return NewFile::Failed;
    }
  };
  const HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    return failure(GetLastError());
  }
  DWORD written = 0;
  const bool whole =
      WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
      written == bytes.size();
  // Read before CloseHandle and DeleteFileW, which may replace the error code.
  const DWORD error = whole ? ERROR_SUCCESS : GetLastError();
  CloseHandle(handle);
  if (!whole) {
    // No partial file stays behind. The handle must be closed first, as it was opened without
    // sharing. A short write that leaves no error code counts as a full disk.
    DeleteFileW(file.c_str());
    return failure(error == ERROR_SUCCESS ? ERROR_DISK_FULL : error);
  }
  return NewFile::Written;
}

} // namespace platform
