// DOS drive letters on today's machine: each letter stands for a folder.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string_view>
#include <variant>

namespace install {

class DriveMap {
public:
  // A: the folder that holds the running program; C: the home folder on
  // Linux, and every letter but A: its real drive on Windows.
  static DriveMap Defaults();

  void Map(char letter, std::filesystem::path folder);
  // "D=/media/stick"; false unless it is a letter, '=' and a folder.
  bool MapOption(std::string_view option);
  std::optional<std::filesystem::path> Folder(char letter) const;

private:
  std::map<char, std::filesystem::path> folders_; // by upper-case letter
};

// The drive a path names that no folder stands for.
struct UnmappedDrive {
  char letter;
};

// Where a DOS path leads: folder, below root, the folder it starts in.
struct DosFolder {
  std::filesystem::path folder;
  std::filesystem::path root;
};

// The folder a DOS path (UTF-8) leads to. Backslashes (and slashes) separate names;
// "x:" starts at drive X's folder, a leading backslash or an empty path at
// C:'s, anything else at the current folder. "." stays, ".." goes up one
// name but, as at a DOS drive's root, never above the folder it starts in.
std::variant<DosFolder, UnmappedDrive> ResolveDosPath(const DriveMap& drives,
                                                      std::string_view dosPath);

} // namespace install
