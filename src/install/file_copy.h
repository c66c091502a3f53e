// What the copy needs of the system's files.
#pragma once

#include <filesystem>
#include <system_error>

namespace install {

// The bytes and the permissions of the regular file from (not a link) into a
// file of its own in folder: made new under a short name no other file has,
// so that nothing found there is followed, reused or made too long. Its path
// goes to temporary; after a fault nothing is left. The error is the
// system's own (a full disk stays a full disk).
bool CopyToNewFile(const std::filesystem::path& from, const std::filesystem::path& folder,
                   std::filesystem::path& temporary, std::error_code& error);

// A full quota, which the portable error conditions lack.
bool IsQuotaExceeded(const std::error_code& error);

} // namespace install
