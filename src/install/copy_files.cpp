#include "install/copy_files.h"

#include "install/file_copy.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace install {

namespace fs = std::filesystem;

namespace {

constexpr char kSourceDrive = 'A';
const std::string kSourceDriveName = "Laufwerk A:";
const std::string kSourceRoot = "A:\\";

std::string Shown(const fs::path& path) {
  std::error_code error;
  const fs::path absolute = fs::absolute(path, error);
  return "(" + (error ? path : absolute).string() + ")";
}

std::string GermanReason(const std::error_code& error) {
  using std::errc;
  if (error == errc::no_space_on_device || IsQuotaExceeded(error)) {
    return "Der Datenträger ist voll.";
  }
  if (error == errc::permission_denied || error == errc::operation_not_permitted) {
    return "Zugriff verweigert.";
  }
  if (error == errc::read_only_file_system) {
    return "Der Datenträger ist schreibgeschützt.";
  }
  if (error == errc::no_such_file_or_directory) {
    return "Datei oder Verzeichnis nicht gefunden.";
  }
  if (error == errc::not_a_directory || error == errc::file_exists) {
    return "Ein Teil des Pfades ist kein Verzeichnis.";
  }
  if (error == errc::filename_too_long) {
    return "Der Name ist zu lang.";
  }
  if (error == errc::is_a_directory) {
    return "Dort liegt ein Verzeichnis gleichen Namens.";
  }
  if (error == errc::not_supported) {
    return "Das ist keine gewöhnliche Datei.";
  }
  if (error == errc::too_many_symbolic_link_levels) {
    return "Einer Verknüpfung wird nicht gefolgt.";
  }
  if (error == errc::io_error) {
    return "Lese- oder Schreibfehler auf dem Datenträger.";
  }
  return "Fehler Nr. " + std::to_string(error.value()) + ".";
}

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

// What the root of A: holds, by name: the regular files to copy (a link
// inside A: by the file it leads to) and, for everything else, why not.
struct SourceEntry {
  std::string name;
  fs::path file;      // empty: left out
  std::string reason; // why it is left out
};

SourceEntry EntryOf(const fs::directory_entry& entry, const fs::path& root) {
  const std::string name = entry.path().filename().string();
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

// A file the user may not write to, which the copy replaces all the same, as
// a school installs over its old copy.
bool ReadOnlyFile(const fs::path& path) {
  std::error_code error;
  const fs::file_status status = fs::symlink_status(path, error);
  return !error && fs::is_regular_file(status) &&
         (status.permissions() & fs::perms::owner_write) == fs::perms::none;
}

// Copies into a new file beside the final name first, so that a fault never
// leaves half a file under it and a program running from the target can
// still be replaced; the rename puts the file in place of whatever bears
// the name, a link too, and never writes through it.
bool CopyOne(const fs::path& from, const fs::path& to, std::error_code& error) {
  fs::path partial;
  error.clear();
  if (!CopyToNewFile(from, to.parent_path(), partial, error)) {
    return false;
  }
  fs::rename(partial, to, error);
  if (error) {
    std::error_code ignored;
    fs::remove(partial, ignored); // the installer's own new file
    return false;
  }
  return true;
}

// The folder with its parents. A drive that is not there is named so: the
// library's own walk up to it reports a name too long on Windows.
void CreateFolders(const fs::path& folder, std::error_code& error) {
  if (folder.has_root_path() && !fs::is_directory(folder.root_path(), error)) {
    error = std::make_error_code(std::errc::no_such_file_or_directory);
    return;
  }
  fs::create_directories(folder, error);
}

class Copy {
public:
  Copy(const ReportLine& report, std::string targetName)
      : report_(report), targetName_(std::move(targetName)) {}

  bool Run(const DriveMap& drives, std::string_view target) {
    report_("Quelldateien werden gelesen...");
    const auto source = drives.Folder(kSourceDrive);
    if (!source) {
      return Fail(Unmapped(kSourceDrive));
    }
    const auto resolved = ResolveDosPath(drives, target);
    if (const auto* unmapped = std::get_if<UnmappedDrive>(&resolved)) {
      return Fail(Unmapped(unmapped->letter));
    }
    return CopyAll(*source, std::get<DosFolder>(resolved));
  }

private:
  static std::string Unmapped(char letter) {
    const std::string drive = std::string(1, letter) + ":";
    return "Laufwerk " + drive + " ist keinem Ordner zugeordnet (--drive " + letter + "=ORDNER).";
  }

  bool CopyAll(const fs::path& from, const DosFolder& target) {
    const fs::path& to = target.folder;
    std::error_code error;
    if (!fs::is_directory(from, error)) {
      return Fail(kSourceDriveName + " " + Shown(from) + " ist nicht vorhanden.");
    }
    const std::vector<SourceEntry> entries = EntriesIn(from, error);
    if (error) {
      return Fail(kSourceDriveName + " " + Shown(from) +
                  " kann nicht gelesen werden: " + GermanReason(error));
    }
    if (std::none_of(entries.begin(), entries.end(),
                     [](const SourceEntry& entry) { return !entry.file.empty(); })) {
      return Fail("Auf " + kSourceDriveName + " " + Shown(from) + " liegen keine Dateien.");
    }
    if (Inside(to, from)) {
      return Fail("Das Verzeichnis " + targetName_ + " " + Shown(to) + " liegt auf " +
                  kSourceDriveName + " selbst; ein Verzeichnis wird nicht in sich kopiert.");
    }
    if (!Inside(to, target.root)) {
      return Fail("Das Verzeichnis " + targetName_ + " " + Shown(to) +
                  " liegt hinter einer Verknüpfung außerhalb seines Laufwerks; "
                  "es wird nicht angelegt.");
    }
    CreateFolders(to, error);
    if (error || !fs::is_directory(to, error)) {
      return Fail("Das Verzeichnis " + targetName_ + " " + Shown(to) +
                  " kann nicht angelegt werden: " +
                  GermanReason(error ? error : std::make_error_code(std::errc::not_a_directory)));
    }
    for (const SourceEntry& entry : entries) {
      const std::string shown = kSourceRoot + entry.name;
      if (entry.file.empty()) {
        report_(shown + " wird nicht kopiert: " + entry.reason);
        continue;
      }
      const fs::path file = to / entry.name;
      const bool readOnly = ReadOnlyFile(file);
      if (!CopyOne(entry.file, file, error)) {
        return Fail(shown + " kann nicht nach " + targetName_ +
                    " kopiert werden: " + GermanReason(error));
      }
      report_(shown);
      if (readOnly) {
        report_("  Die schreibgeschützte Datei " + targetName_ + entry.name + " wurde ersetzt.");
      }
      ++copied_;
    }
    Count();
    return true;
  }

  bool Fail(const std::string& message) {
    report_(message);
    Count();
    return false;
  }

  void Count() { report_(std::to_string(copied_) + " Datei(en) kopiert"); }

  const ReportLine& report_;
  std::string targetName_;
  int copied_ = 0;
};

} // namespace

bool InstallDistribution(const DriveMap& drives, std::string_view target,
                         const ReportLine& report) {
  // Named as the copy command would have named it: the typed path and a backslash.
  return Copy(report, std::string(target) + "\\").Run(drives, target);
}

} // namespace install
