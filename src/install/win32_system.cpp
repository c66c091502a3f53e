/*
 * Translates Windows fault codes into error codes, portable where the table has a row for them,
 * and judges whether a name can be given to a file. Both functions lean on a constant table and
 * keep no state. LastError reads the calling thread's last fault, so it has to run before any
 * other system call can replace that value.
 */
#include "install/install_error.h"
#include "install/win32_folder.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <utility>

namespace install {

namespace {

using std::errc;

// Several codes fold into one condition, as a sharing and a lock violation both do. The stated
// size has to equal the number of rows: a larger one would add rows of code 0.
const std::array<std::pair<DWORD, std::error_code>, 26> kFaults = {{
    {ERROR_DISK_FULL, std::make_error_code(errc::no_space_on_device)},
    {ERROR_HANDLE_DISK_FULL, std::make_error_code(errc::no_space_on_device)},
    {ERROR_ACCESS_DENIED, std::make_error_code(errc::permission_denied)},
    {ERROR_NETWORK_ACCESS_DENIED, std::make_error_code(errc::permission_denied)},
    {ERROR_SHARING_VIOLATION, std::make_error_code(errc::device_or_resource_busy)},
    {ERROR_LOCK_VIOLATION, std::make_error_code(errc::device_or_resource_busy)},
    {ERROR_WRITE_PROTECT, std::make_error_code(errc::read_only_file_system)},
    {ERROR_FILE_NOT_FOUND, std::make_error_code(errc::no_such_file_or_directory)},
    {ERROR_PATH_NOT_FOUND, std::make_error_code(errc::no_such_file_or_directory)},
    {ERROR_INVALID_DRIVE, std::make_error_code(errc::no_such_file_or_directory)},
    {ERROR_NOT_READY, std::make_error_code(errc::no_such_device)},
    {ERROR_FILE_EXISTS, std::make_error_code(errc::file_exists)},
    {ERROR_ALREADY_EXISTS, std::make_error_code(errc::file_exists)},
    {ERROR_DIRECTORY, std::make_error_code(errc::not_a_directory)},
    {ERROR_FILENAME_EXCED_RANGE, std::make_error_code(errc::filename_too_long)},
    {ERROR_BUFFER_OVERFLOW, std::make_error_code(errc::filename_too_long)},
    {ERROR_INVALID_NAME, InstallError::InvalidName},
    {ERROR_BAD_PATHNAME, InstallError::InvalidName},
    {ERROR_BAD_NETPATH, InstallError::NetworkPathMissing},
    {ERROR_BAD_NET_NAME, InstallError::NetworkPathMissing},
    {ERROR_NETNAME_DELETED, InstallError::NetworkPathMissing},
    {ERROR_BAD_DEV_TYPE, InstallError::NetworkPathMissing},
    {ERROR_CRC, std::make_error_code(errc::io_error)},
    {ERROR_READ_FAULT, std::make_error_code(errc::io_error)},
    {ERROR_WRITE_FAULT, std::make_error_code(errc::io_error)},
    {ERROR_GEN_FAILURE, std::make_error_code(errc::io_error)},
}};

// The devices every folder has, with or without an extension.
constexpr std::array<std::string_view, 22> kDeviceNames = {
    "CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7",
    "COM8", "COM9", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9"};

} // namespace

std::error_code LastError() {
  const DWORD fault = GetLastError();
  for (const auto& [code, condition] : kFaults) {
    if (code == fault) {
      return condition;
    }
  }
  // A code without a row keeps its Windows number, in the system category.
  return {static_cast<int>(fault), std::system_category()};
}

bool IsValidName(const std::string& name) {
  const bool reserved = std::any_of(name.begin(), name.end(), [](char c) {
    // Where char is signed, a UTF-8 byte from 0x80 up is negative and would pass for a control
    // character without the cast.
    return static_cast<unsigned char>(c) < 32 ||
           std::string_view("<>:\"/\\|?*").find(c) != std::string_view::npos;
  });
  // The stem ends at the first dot, not the last: "nul.tar.gz" gives "nul", which is refused as
  // "NUL".
  std::string stem = name.substr(0, name.find('.'));
  // "con .txt" is refused too. For a stem of blanks alone npos + 1 wraps to 0 and erases it all.
  stem.erase(stem.find_last_not_of(' ') + 1);
  std::transform(stem.begin(), stem.end(), stem.begin(), [](char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  });
  return !reserved &&
         std::find(kDeviceNames.begin(), kDeviceNames.end(), stem) == kDeviceNames.end();
}

} // namespace install
