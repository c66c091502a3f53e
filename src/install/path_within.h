#pragma once

#include <filesystem>

namespace install {

// Whether path lies in folder (or is folder), both with their links resolved
// as far as they exist.
bool IsWithin(const std::filesystem::path& path, const std::filesystem::path& folder);

} // namespace install
