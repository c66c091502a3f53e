/*
 * Keeps the table from drive letters to folders and turns DOS paths into folders of the host
 * system. Resolving first settles the root, from a drive letter, the default drive or the current
 * folder, then reduces the rest to a list of names and joins them to that root. Nothing here
 * checks that the resulting folder exists.
 */
#include "install/drive_map.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

namespace install {

namespace {

constexpr char kCurrentDrive = 'C';

bool IsDriveLetter(char c) {
  // The bound at 0x80 keeps this to ASCII, whatever letters the locale adds.
  return std::isalpha(static_cast<unsigned char>(c)) != 0 && static_cast<unsigned char>(c) < 0x80;
}

char Upper(char letter) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
}

} // namespace

void DriveMap::Map(char letter, std::filesystem::path folder) {
  folders_[Upper(letter)] = std::move(folder);
}

bool DriveMap::MapOption(std::string_view option) {
  // Three characters is the least that leaves a folder, so "D=" is refused.
  if (option.size() < 3 || !IsDriveLetter(option[0]) || option[1] != '=') {
    return false;
  }
  Map(option[0], std::filesystem::path(option.substr(2)));
  return true;
}

std::optional<std::filesystem::path> DriveMap::Folder(char letter) const {
  const auto found = folders_.find(Upper(letter));
  if (found == folders_.end()) {
    return std::nullopt;
  }
  return found->second;
}

std::variant<DosFolder, UnmappedDrive> ResolveDosPath(const DriveMap& drives,
                                                      std::string_view dosPath) {
  std::optional<char> drive;
  if (dosPath.size() >= 2 && IsDriveLetter(dosPath[0]) && dosPath[1] == ':') {
    drive = Upper(dosPath[0]);
    dosPath.remove_prefix(2);
  } else if (dosPath.empty() || dosPath.front() == '\\' || dosPath.front() == '/') {
    drive = kCurrentDrive;
  }
  std::filesystem::path root;
  if (drive) {
    const auto folder = drives.Folder(*drive);
    if (!folder) {
      return UnmappedDrive{*drive};
    }
    root = *folder;
  } else {
    std::error_code error; // a vanished current folder: the path stays relative
    root = std::filesystem::current_path(error);
  }
  std::vector<std::string_view> names;
  std::size_t start = 0;
  // With "c:\parabolx" the rest is "\parabolx": the first name is empty and skipped, the second is
  // "parabolx", and start becomes 10, past the size of 9, which ends the loop.
  while (start <= dosPath.size()) {
    const std::size_t end = std::min(dosPath.find_first_of("\\/", start), dosPath.size());
    const std::string_view name = dosPath.substr(start, end - start);
    if (name == "..") {
      // With no name left to drop, ".." does nothing, so "a\..\..\b" gives just b below the root.
      if (!names.empty()) {
        names.pop_back();
      }
    } else if (!name.empty() && name != ".") {
      names.push_back(name);
    }
    start = end + 1;
  }
  std::filesystem::path folder = root;
  for (const std::string_view name : names) {
    folder /= std::filesystem::path(name);
  }
  return DosFolder{folder, root};
}

} // namespace install
