#pragma once

#include "platform/picture.h"

#include <optional>
#include <string>

namespace platform {

// Writes an 8-bit RGB PNG; false if the file cannot be written.
bool WritePng(const std::string& path, const Picture& picture);
// Reads an 8-bit RGB or RGBA PNG; nullopt if it cannot.
std::optional<Picture> ReadPng(const std::string& path);

} // namespace platform
