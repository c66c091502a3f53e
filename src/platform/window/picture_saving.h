// The picture key in the window: the screen on show saved as a new file
// px10-YYYY-MM-DD-HHMMSS.png (picture_file.h) into the desktop's pictures
// folder, and what the window's title then says, in German: where the
// picture went, or why it did not.
#pragma once

#include "platform/machine.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

std::string SavePictureOf(const Machine& machine);

// Each system's own (pictures_folder_posix.cpp, win32/pictures_folder.cpp):
// the folder, or nullopt without a home folder.
std::optional<std::filesystem::path> PicturesFolder();

enum class NewFile { Written, Exists, Full, Denied, Failed };
// A file of that name made anew, never one that was there before; a file cut
// short is removed again.
NewFile WriteNewFile(const std::filesystem::path& file, std::string_view bytes);

} // namespace platform
