// DOS drive letters on today's machine: each letter stands for a folder.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace install {

class DriveMap {
public:
  // A: the folder that holds the running program; C: the home folder on
  // Linux, and every letter but A: its real drive on Windows.
  static DriveMap Defaults();

  void Map(char letter, std::filesystem::path folder);
  // "D=/media/stick" (UTF-8); false unless it is a letter, '=' and a folder.
  bool MapOption(std::string_view option);
  std::optional<std::filesystem::path> Folder(char letter) const;

private:
  std::map<char, std::filesystem::path> folders_; // by upper-case letter
};

// The drive a path names that no folder stands for.
struct UnmappedDrive {
  char letter;
};

// A network path (\\SERVER\SHARE): a share is reached through a drive
// letter, where the system checks it as it checks a disk.
struct NoNetworkPath {};

// Where a DOS path leads: the folder it starts in and the names below it.
struct DosFolder {
  std::filesystem::path root;
  std::vector<std::string> names; // UTF-8, without "." and ".."
  std::filesystem::path Folder() const;
};

// The folder a DOS path (UTF-8) leads to. Backslashes (and slashes) separate
// names; "x:" starts at drive X's folder, a leading backslash or an empty
// path at C:'s, anything else at the current folder. As under DOS a name loses its trailing dots
// and blanks, "." stays and ".." goes up one name, but never above the folder the path starts in.
std::variant<DosFolder, UnmappedDrive, NoNetworkPath> ResolveDosPath(const DriveMap& drives,
                                                                     std::string_view dosPath);

} // namespace install
