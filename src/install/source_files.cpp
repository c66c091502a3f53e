/*
 * Lists a folder's root as entries that are either files to copy or names with a reason for
 * leaving them out. EntriesIn classifies each entry through EntryOf and sorts the result;
 * HoldsTheProgram then searches that list.
 */
#include "install/source_files.h"

#include "install/path_within.h"
#include "install/target_folder.h"
#include "platform/file_names.h"

#include <algorithm>

namespace install {

namespace fs = std::filesystem;

namespace {

const std::string kSourceDriveName = "Laufwerk A:";

SourceEntry EntryOf(const fs::directory_entry& entry, const fs::path& root) {
  const std::string name = platform::Utf8OfPath(entry.path().filename());
  if (SameFileName(name, kListName)) { // a copy of an installed folder: its list is its own
    return {name, {}, "die Liste einer früheren Installation."};
  }
  std::error_code error;
  const fs::file_status status = entry.symlink_status(error);
  fs::path file = entry.path();
  fs::file_status target = status;
  if (fs::is_symlink(status)) {
    // Resolves the whole chain of links, so the check against root sees the final file and not a
    // link in between.
    file = fs::canonical(entry.path(), error);
    if (error) {
      return {name, {}, "eine Verknüpfung ohne Ziel."};
    }
    if (!IsWithin(file, root)) {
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

// A fault ends the loop and leaves the entries read so far in the result, so error must be checked
// before they are used.
std::vector<SourceEntry> EntriesIn(const fs::path& folder, std::error_code& error) {
  std::vector<SourceEntry> entries;
  const fs::path& root = folder;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    entries.push_back(EntryOf(*it, root));
  }
  // The system gives no fixed order; sorting makes it the same for each run.
  std::sort(entries.begin(), entries.end(),
            [](const SourceEntry& a, const SourceEntry& b) { return a.name < b.name; });
  return entries;
}

bool HoldsTheProgram(const std::vector<SourceEntry>& entries) {
  return std::any_of(entries.begin(), entries.end(), [](const SourceEntry& entry) {
    // An entry left out has an empty file, so a folder named like the program does not count.
    return !entry.file.empty() && SameFileName(entry.name, kProgramFile);
  });
}

} // namespace install
