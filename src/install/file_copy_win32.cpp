#include "install/file_copy.h"

#include <windows.h>

namespace install {

namespace {

// The system's fault as the portable condition the report names, where there is one.
std::error_code LastError() {
  const DWORD error = GetLastError();
  const auto portable = [](std::errc condition) { return std::make_error_code(condition); };
  switch (error) {
  case ERROR_DISK_FULL:
  case ERROR_HANDLE_DISK_FULL:
    return portable(std::errc::no_space_on_device);
  case ERROR_ACCESS_DENIED:
  case ERROR_SHARING_VIOLATION:
    return portable(std::errc::permission_denied);
  case ERROR_WRITE_PROTECT:
    return portable(std::errc::read_only_file_system);
  case ERROR_FILE_NOT_FOUND:
  case ERROR_PATH_NOT_FOUND:
    return portable(std::errc::no_such_file_or_directory);
  case ERROR_FILE_EXISTS:
  case ERROR_ALREADY_EXISTS:
    return portable(std::errc::file_exists);
  case ERROR_FILENAME_EXCED_RANGE:
    return portable(std::errc::filename_too_long);
  case ERROR_CRC:
  case ERROR_READ_FAULT:
  case ERROR_WRITE_FAULT:
    return portable(std::errc::io_error);
  default:
    return {static_cast<int>(error), std::system_category()};
  }
}

} // namespace

bool CopyToNewFile(const std::filesystem::path& from, const std::filesystem::path& folder,
                   std::filesystem::path& temporary, std::error_code& error) {
  // The system makes a new, empty file under a short name no other file has;
  // the copy then fills that file only.
  wchar_t name[MAX_PATH];
  if (GetTempFileNameW(folder.c_str(), L"px", 0, name) == 0) {
    error = LastError();
    return false;
  }
  if (!CopyFileW(from.c_str(), name, FALSE)) {
    error = LastError();
    DeleteFileW(name);
    return false;
  }
  temporary = name;
  return true;
}

bool IsQuotaExceeded(const std::error_code&) {
  return false; // a full quota is a full disk to Windows
}

} // namespace install
