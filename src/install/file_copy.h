// What the copy needs of the system's files.
#pragma once

#include <filesystem>
#include <system_error>

namespace install {

// The bytes and the permissions of from into a new file to; the error is the
// system's own (a full disk stays a full disk).
bool CopyContents(const std::filesystem::path& from, const std::filesystem::path& to,
                  std::error_code& error);

// A full quota, which the portable error conditions lack.
bool IsQuotaExceeded(const std::error_code& error);

} // namespace install
