// Paths from UTF-8 and back, the same on every system: a narrow string
// would be read in Windows's ANSI code page.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace install {

inline std::filesystem::path PathOfUtf8(std::string_view utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string Utf8OfPath(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

} // namespace install
