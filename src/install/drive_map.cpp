/*
 * Keeps the table from drive letters to folders and resolves DOS paths against it. ResolveDosPath
 * first picks the root, then collects the names below it as text; DosFolder::Folder joins the two
 * into a system path. Nothing here looks at whether the folder exists.
 */
#include "install/drive_map.h"

#include "platform/file_names.h"

#include <algorithm>
#include <cctype>

namespace install {

namespace {

constexpr char kCurrentDrive = 'C';
constexpr std::string_view kSeparators = "\\/";

bool IsDriveLetter(char c) {
  // The bound keeps to ASCII, since isalpha may accept more letters in some locales.
  return std::isalpha(static_cast<unsigned char>(c)) != 0 && static_cast<unsigned char>(c) < 0x80;
}

bool IsSeparator(char c) {
  return kSeparators.find(c) != std::string_view::npos;
}

char Upper(char letter) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
}

// The next name of path from start on, start moved past it and its separator.
std::string_view NextName(std::string_view path, std::size_t& start) {
  const std::size_t end = std::min(path.find_first_of(kSeparators, start), path.size());
  const std::string_view name = path.substr(start, end - start);
  // Past the end after the last name, which is what ends the loop in ResolveDosPath.
  start = end + 1;
  return name;
}

// "px.  " is "px", as DOS and Windows take it; "..." is nothing.
std::string_view WithoutTrailingDotsAndBlanks(std::string_view name) {
  const std::size_t last = name.find_last_not_of(". ");
  return last == std::string_view::npos ? std::string_view() : name.substr(0, last + 1);
}

} // namespace

void DriveMap::Map(char letter, std::filesystem::path folder) {
  // Upper case here and in Folder makes 'd' and 'D' one drive; mapping a letter again replaces its
  // folder.
  folders_[Upper(letter)] = std::move(folder);
}

bool DriveMap::MapOption(std::string_view option) {
  if (option.size() < 3 || !IsDriveLetter(option[0]) || option[1] != '=') {
    return false;
  }
  Map(option[0], platform::PathOfUtf8(option.substr(2)));
  return true;
}

std::optional<std::filesystem::path> DriveMap::Folder(char letter) const {
  const auto found = folders_.find(Upper(letter));
  if (found == folders_.end()) {
    return std::nullopt;
  }
  return found->second;
}

// Name by name as typed: "a:b" is a name here, not a path on drive A:.
std::filesystem::path DosFolder::Folder() const {
  std::filesystem::path folder = root;
  for (const std::string& name : names) {
    // Appending an empty path only adds a separator where one is needed; += then adds the name as
    // plain text, while /= could take "a:b" for a new root and drop the folder so far.
    folder /= std::filesystem::path();
    folder += platform::PathOfUtf8(name);
  }
  return folder;
}

std::variant<DosFolder, UnmappedDrive, NoNetworkPath> ResolveDosPath(const DriveMap& drives,
                                                                     std::string_view dosPath) {
  std::filesystem::path root;
  std::size_t start = 0;
  if (dosPath.size() >= 2 && IsSeparator(dosPath[0]) && IsSeparator(dosPath[1])) {
    return NoNetworkPath{};
  }
  if (dosPath.size() >= 2 && IsDriveLetter(dosPath[0]) && dosPath[1] == ':') {
    const auto folder = drives.Folder(dosPath[0]);
    if (!folder) {
      return UnmappedDrive{Upper(dosPath[0])};
    }
    root = *folder;
    // No current folder is kept for a drive, so "D:px" and "D:\px" lead to the same place.
    start = 2;
  } else if (dosPath.empty() || IsSeparator(dosPath.front())) {
    const auto folder = drives.Folder(kCurrentDrive);
    if (!folder) {
      return UnmappedDrive{kCurrentDrive};
    }
    root = *folder;
  } else {
    std::error_code error; // a vanished current folder: the path stays relative
    root = std::filesystem::current_path(error);
  }
  std::vector<std::string> names;
  while (start <= dosPath.size()) {
    const std::string_view name = NextName(dosPath, start);
    // Tested before trimming, which would reduce ".." to nothing. "C:\DATA\..\PX." gives an empty
    // name, which is skipped, then DATA, which ".." removes, and leaves only "PX".
    if (name == "..") {
      if (!names.empty()) {
        names.pop_back();
      }
    } else if (const std::string_view kept = WithoutTrailingDotsAndBlanks(name); !kept.empty()) {
      names.emplace_back(kept);
    }
  }
  return DosFolder{root, names};
}

} // namespace install
