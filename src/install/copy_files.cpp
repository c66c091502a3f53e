#include "install/copy_files.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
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
  switch (error.value()) {
  case ENOSPC:
  case EDQUOT:
    return "Der Datenträger ist voll.";
  case EACCES:
  case EPERM:
    return "Zugriff verweigert.";
  case EROFS:
    return "Der Datenträger ist schreibgeschützt.";
  case ENOENT:
    return "Datei oder Verzeichnis nicht gefunden.";
  case ENOTDIR:
  case EEXIST:
    return "Ein Teil des Pfades ist kein Verzeichnis.";
  case ENAMETOOLONG:
    return "Der Name ist zu lang.";
  case EIO:
    return "Lese- oder Schreibfehler auf dem Datenträger.";
  default:
    return "Fehler Nr. " + std::to_string(error.value()) + ".";
  }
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

class Descriptor {
public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) {
      ::close(fd_);
    }
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Closes now, so that a fault the close reports is seen.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

private:
  int fd_;
};

std::error_code LastError() {
  return {errno, std::generic_category()};
}

bool WriteAll(int fd, const char* bytes, ssize_t count) {
  while (count > 0) {
    const ssize_t written = ::write(fd, bytes, static_cast<std::size_t>(count));
    if (written < 0 && errno != EINTR) {
      return false;
    }
    if (written > 0) {
      bytes += written;
      count -= written;
    }
  }
  return true;
}

// The bytes and the permission bits of from into a new file to; the error is
// the system's own (a full disk stays a full disk).
bool CopyContents(const fs::path& from, const fs::path& to, std::error_code& error) {
  Descriptor in(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat info {};
  if (in.get() < 0 || ::fstat(in.get(), &info) != 0) {
    error = LastError();
    return false;
  }
  const mode_t permissions = info.st_mode & 07777;
  Descriptor out(::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, permissions));
  if (out.get() < 0 || ::fchmod(out.get(), permissions) != 0) {
    error = LastError();
    return false;
  }
  std::vector<char> buffer(1 << 16);
  for (;;) {
    const ssize_t got = ::read(in.get(), buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got < 0 || !WriteAll(out.get(), buffer.data(), got)) {
      error = LastError();
      return false;
    }
    if (got == 0) {
      break;
    }
  }
  if (!out.Close()) {
    error = LastError();
    return false;
  }
  return true;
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
