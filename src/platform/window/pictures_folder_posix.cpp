// Where a desktop on Linux keeps pictures: the XDG pictures folder (its
// variable, or user-dirs.dirs in the configuration folder), else ~/Bilder or
// ~/Pictures, else the home folder.
#include "platform/window/picture_saving.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <pwd.h>
#include <string>
#include <unistd.h>

namespace platform {

namespace {

namespace fs = std::filesystem;

// HOME counts only as an absolute path; otherwise the user database is asked.
std::optional<fs::path> HomeFolder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
    return fs::path(home);
  }
  if (const passwd* user = getpwuid(getuid()); user != nullptr && user->pw_dir != nullptr) {
    return fs::path(user->pw_dir);
  }
  return std::nullopt;
}

// A folder as user-dirs.dirs writes it: "$HOME/rest" or an absolute path.
std::optional<fs::path> XdgFolder(std::string value, const fs::path& home) {
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
    value = value.substr(1, value.size() - 2);
  }
  constexpr std::string_view kHome = "$HOME";
  if (value.starts_with(kHome)) {
    // The rest begins with a slash, and joining an absolute path would replace home, so
    // relative_path takes the slash off: "$HOME/Fotos" becomes Fotos under home.
    return home / fs::path(value.substr(kHome.size())).relative_path();
  }
  if (value.starts_with('/')) {
    return fs::path(value);
  }
  return std::nullopt;
}

std::optional<fs::path> XdgPicturesFolder(const fs::path& home) {
  constexpr std::string_view kVariable = "XDG_PICTURES_DIR";
  // A variable that is set decides alone: if its value is no usable path, the configuration file
  // is not read.
  if (const char* value = std::getenv("XDG_PICTURES_DIR"); value != nullptr && value[0] != '\0') {
    return XdgFolder(value, home);
  }
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const fs::path configFolder =
      config != nullptr && config[0] == '/' ? fs::path(config) : home / ".config";
  std::ifstream dirs(configFolder / "user-dirs.dirs");
  for (std::string line; std::getline(dirs, line);) {
    // The equals sign must follow directly, so that a longer name with the same beginning does not
    // match.
    if (line.starts_with(kVariable) && line.size() > kVariable.size() &&
        line[kVariable.size()] == '=') {
      return XdgFolder(line.substr(kVariable.size() + 1), home);
    }
  }
  return std::nullopt;
}

bool IsFolder(const fs::path& path) {
  std::error_code error;
  // With the error code a missing or unreadable path is simply no folder, and nothing is thrown.
  return fs::is_directory(path, error);
}

} // namespace

std::optional<fs::path> PicturesFolder() {
  const auto home = HomeFolder();
  if (!home) {
    return std::nullopt;
  }
  // A configured folder that does not exist is passed over for the usual names.
  if (const auto xdg = XdgPicturesFolder(*home); xdg && IsFolder(*xdg)) {
    return xdg;
  }
  for (const char* name : {"Bilder", "Pictures"}) {
    if (IsFolder(*home / name)) {
      return *home / name;
    }
  }
  return home;
}

NewFile WriteNewFile(const fs::path& file, std::string_view bytes) {
  const auto failure = [](int error) {
    switch (error) {
    case EEXIST:
      return NewFile::Exists;
    case ENOSPC:
    case EDQUOT:
      return NewFile::Full;
    case EACCES:
    case EPERM:
    case EROFS:
      return NewFile::Denied;
    default:
      return NewFile::Failed;
    }
  };
  // O_EXCL makes the check and the creation one step: a name already there, even a symbolic link,
  // fails with EEXIST and stays untouched.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fd < 0) {
    return failure(errno);
  }
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    // A signal came before anything was written, so the same bytes are tried again.
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written <= 0) {
      // A write of 0 bytes sets no errno and counts as a full disk. The error is saved first,
      // since close and unlink may change errno.
      const int error = written < 0 ? errno : ENOSPC;
      ::close(fd);
      ::unlink(file.c_str());
      return failure(error);
    }
    // A write may take only part of the bytes; the next pass goes on with the rest.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  // Some file systems report a failed write only on closing, so the file counts as written only
  // after this.
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(file.c_str());
    return failure(error);
  }
  return NewFile::Written;
}

} // namespace platform
