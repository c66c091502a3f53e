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
  if (error == errc::io_error) {
    return "Lese- oder Schreibfehler auf dem Datenträger.";
  }
  return "Fehler Nr. " + std::to_string(error.value()) + ".";
}

// The regular files in the root of folder, by name.
std::vector<fs::path> FilesIn(const fs::path& folder, std::error_code& error) {
  std::vector<fs::path> files;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::error_code ignored;
    if (it->is_regular_file(ignored)) {
      files.push_back(it->path());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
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

// Copies beside the final name first, so that a fault never leaves half a file
// under it and a program running from the target can still be replaced.
bool CopyOne(const fs::path& from, const fs::path& to, std::error_code& error) {
  const fs::path partial = to.parent_path() / ("." + to.filename().string() + ".teil");
  error.clear();
  if (CopyContents(from, partial, error)) {
    fs::rename(partial, to, error);
  }
  if (error) {
    std::error_code ignored;
    fs::remove(partial, ignored);
    return false;
  }
  return true;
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
    return CopyAll(*source, std::get<fs::path>(resolved));
  }

private:
  static std::string Unmapped(char letter) {
    const std::string drive = std::string(1, letter) + ":";
    return "Laufwerk " + drive + " ist keinem Ordner zugeordnet (--drive " + letter + "=ORDNER).";
  }

  bool CopyAll(const fs::path& from, const fs::path& to) {
    std::error_code error;
    if (!fs::is_directory(from, error)) {
      return Fail(kSourceDriveName + " " + Shown(from) + " ist nicht vorhanden.");
    }
    const std::vector<fs::path> files = FilesIn(from, error);
    if (error) {
      return Fail(kSourceDriveName + " " + Shown(from) +
                  " kann nicht gelesen werden: " + GermanReason(error));
    }
    if (files.empty()) {
      return Fail("Auf " + kSourceDriveName + " " + Shown(from) + " liegen keine Dateien.");
    }
    if (Inside(to, from)) {
      return Fail("Das Verzeichnis " + targetName_ + " " + Shown(to) + " liegt auf " +
                  kSourceDriveName + " selbst; ein Verzeichnis wird nicht in sich kopiert.");
    }
    fs::create_directories(to, error);
    if (error || !fs::is_directory(to, error)) {
      return Fail("Das Verzeichnis " + targetName_ + " " + Shown(to) +
                  " kann nicht angelegt werden: " +
                  GermanReason(error ? error : std::make_error_code(std::errc::not_a_directory)));
    }
    for (const fs::path& file : files) {
      const std::string shown = kSourceRoot + file.filename().string();
      if (!CopyOne(file, to / file.filename(), error)) {
        return Fail(shown + " kann nicht nach " + targetName_ +
                    " kopiert werden: " + GermanReason(error));
      }
      report_(shown);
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
