// The drives on Linux: A: the program's folder, C: the home folder.
#include "install/drive_map.h"

#include <cstdlib>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

namespace install {

namespace {

std::optional<std::filesystem::path> HomeFolder() {
  // An empty HOME counts as unset, so the user database is asked next.
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return std::filesystem::path(home);
  }
  if (const passwd* user = getpwuid(getuid()); user != nullptr && user->pw_dir != nullptr) {
    return std::filesystem::path(user->pw_dir);
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> ProgramFolder() {
  std::error_code error;
  // Resolving the link gives the program's real file; without that, the parent would be
  // /proc/self.
  const auto program = std::filesystem::canonical("/proc/self/exe", error);
  if (error) {
    return std::nullopt;
  }
  return program.parent_path();
}

} // namespace

DriveMap DriveMap::Defaults() {
  DriveMap drives;
  // If the folder can't be found, A: stays unmapped and ResolveDosPath answers UnmappedDrive for
  // it.
  if (const auto folder = ProgramFolder()) {
    drives.Map('A', *folder);
  }
  if (const auto home = HomeFolder()) {
    drives.Map('C', *home);
  }
  return drives;
}

} // namespace install
