#include "install/source_files.h"

#include "install/target_folder.h"
#include "install/utf8_path.h"

#include <algorithm>

namespace install {

namespace fs = std::filesystem;

namespace {

const std::string kSourceDriveName = "Laufwerk A:";

// With links resolved as far as the path exists.
fs::path Resolved(const fs::path& path) {
  std::error_code error;
  const fs::path resolved = fs::weakly_canonical(path, error);
  return error ? path.lexically_normal() : resolved;
}

bool Inside(const fs::path& path, const fs::path& folder) {
  const fs::path inner = Resolved(path);
  const fs::path outer = Resolved(folder);
  return std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end()).first == outer.end();
}

SourceEntry EntryOf(const fs::directory_entry& entry, const fs::path& root) {
  const std::string name = Utf8OfPath(entry.path().filename());
  if (SameFileName(name, kListName)) { // a copy of an installed folder: its list is its own
    return {name, {}, "die Liste einer früheren Installation."};
  }
  std::error_code error;
  const fs::file_status status = entry.symlink_status(error);
  fs::path file = entry.path();
  fs::file_status target = status;
  if (fs::is_symlink(status)) {
    file = fs::canonical(entry.path(), error);
    if (error) {
      return {name, {}, "eine Verknüpfung ohne Ziel."};
    }
    if (!Inside(file, root)) {
      return {name, {}, "eine Verknüpfung aus " + kSourceDriveName + " hinaus."};
    }
    target = fs::status(file, error);
  }
  if (fs::is_regular_file(target)) {
    return {name, file, ""};
  }
  if (fs::is_directory(target)) {
    return {name, {}, "ein Verzeichnis."};
  }
  return {name, {}, "keine gewöhnliche Datei."};
}

} // namespace

std::vector<SourceEntry> EntriesIn(const fs::path& folder, std::error_code& error) {
  std::vector<SourceEntry> entries;
  const fs::path root = Resolved(folder);
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    entries.push_back(EntryOf(*it, root));
  }
  std::sort(entries.begin(), entries.end(),
            [](const SourceEntry& a, const SourceEntry& b) { return a.name < b.name; });
  return entries;
}

bool HoldsTheProgram(const std::vector<SourceEntry>& entries) {
  return std::any_of(entries.begin(), entries.end(), [](const SourceEntry& entry) {
    return !entry.file.empty() && SameFileName(entry.name, kProgramFile);
  });
}

} // namespace install
