// File names are UTF-8 in both programs (the command line, the installer's
// paths); paths are made from them and back the same way on every system,
// since a narrow string would be read in Windows's ANSI code page.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

std::filesystem::path PathOfUtf8(std::string_view utf8);
std::string Utf8OfPath(const std::filesystem::path& path);

} // namespace platform
