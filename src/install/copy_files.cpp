/*
 * Copies the files of drive A: into a DOS target folder in stages: resolve both places, read and
 * check the source, open and lock the target, write all files as temporaries, and only then commit
 * them under their names one by one. A failure or stop while the temporaries are written thus
 * comes before any file is replaced. A list of names and stamps kept in the target tells later
 * runs which files came from an earlier one. Every outcome is reported as lines of text, with the
 * number of files copied.
 */
#include "install/copy_files.h"

#include "install/german_reason.h"
#include "install/install_error.h"
#include "install/install_list.h"
#include "install/source_files.h"
#include "platform/file_names.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace install {

namespace fs = std::filesystem;

namespace {

constexpr char kSourceDrive = 'A';
const std::string kSourceDriveName = "Laufwerk A:";
const std::string kSourceRoot = "A:\\";

std::string Shown(const fs::path& path) {
  // An absolute path is shown as it is. If a relative one cannot be made absolute, it is shown as
  // given, so a message never fails over its own path.
  std::error_code error;
  const fs::path absolute = path.is_absolute() ? path : fs::absolute(path, error);
  return "(" + platform::Utf8OfPath(error ? path : absolute) + ")";
}

// Named as the copy command would have named it: the typed path and a backslash.
std::string TargetName(std::string_view target) {
  const bool closed = !target.empty() && (target.back() == '\\' || target.back() == '/');
  return std::string(target) + (closed ? "" : "\\");
}

std::string Unmapped(char letter) {
  const std::string drive = std::string(1, letter) + ":";
  return "Laufwerk " + drive + " ist keinem Ordner zugeordnet (--drive " + letter + "=ORDNER).";
}

class Copy {
public:
  Copy(const ReportLine& report, const StopRequested& stop, std::string_view target)
      : report_(report), stop_(stop), targetName_(TargetName(target)) {}

  // Each check returns with its own message before the next one starts, and the target folder is
  // not opened until the source has proved complete enough to install.
  CopyOutcome Run(const DriveMap& drives, std::string_view target) {
    report_("Quelldateien werden gelesen...");
    const auto source = drives.Folder(kSourceDrive);
    if (!source) {
      return Fail(Unmapped(kSourceDrive));
    }
    const auto resolved = ResolveDosPath(drives, target);
    if (const auto* unmapped = std::get_if<UnmappedDrive>(&resolved)) {
      return Fail(Unmapped(unmapped->letter));
    }
    if (std::holds_alternative<NoNetworkPath>(resolved)) {
      return Fail("Das Verzeichnis " + targetName_ +
                  " liegt im Netzwerk; verbinde die Freigabe bitte zuerst mit einem "
                  "Laufwerksbuchstaben.");
    }
    const auto& dos = std::get<DosFolder>(resolved);
    const auto entries = ReadSource(*source);
    // ReadSource has already reported the reason and the count, so another Fail here would print
    // them twice.
    if (!entries) {
      return CopyOutcome::Failed;
    }
    std::error_code error;
    // The source goes along because a target inside it is refused; Refusal words that case and a
    // target outside its drive separately.
    const auto folder = TargetFolder::Open(dos.root, dos.names, *source, error);
    if (!folder) {
      return Fail(Refusal(dos.Folder(), error));
    }
    return Install(*folder, *entries, dos.Folder());
  }

private:
  std::optional<std::vector<SourceEntry>> ReadSource(const fs::path& from) {
    std::error_code error;
    // The overload with an error code does not throw; a folder that cannot be queried counts as
    // not present.
    if (!fs::is_directory(from, error)) {
      Fail(kSourceDriveName + " " + Shown(from) + " ist nicht vorhanden.");
      return std::nullopt;
    }
    auto entries = EntriesIn(from, error);
    if (error) {
      Fail(kSourceDriveName + " " + Shown(from) +
           " kann nicht gelesen werden: " + GermanReason(error));
      return std::nullopt;
    }
    // An entry with an empty file path is one that is not copied and carries a reason instead. A
    // source with nothing but such entries counts as having no files.
    if (std::none_of(entries.begin(), entries.end(),
                     [](const SourceEntry& entry) { return !entry.file.empty(); })) {
      Fail("Auf " + kSourceDriveName + " " + Shown(from) + " liegen keine Dateien.");
      return std::nullopt;
    }
    if (!HoldsTheProgram(entries)) {
      Fail("Auf " + kSourceDriveName + " " + Shown(from) + " fehlt das Programm " +
           std::string(kProgramFile) + ". " + std::string(kUnpackFirst));
      return std::nullopt;
    }
    return entries;
  }

  std::string Refusal(const fs::path& to, const std::error_code& error) const {
    const std::string folder = "Das Verzeichnis " + targetName_ + " " + Shown(to);
    if (error == InstallError::InsideSource) {
      return folder + " liegt auf " + kSourceDriveName +
             " selbst; ein Verzeichnis wird nicht in sich kopiert.";
    }
    if (error == InstallError::OutOfDrive) {
      return folder + " liegt hinter einer Verknüpfung außerhalb seines Laufwerks; "
                      "es wird nicht angelegt.";
    }
    return folder + " kann nicht angelegt werden: " + GermanReason(error);
  }

  // The order matters: lock first, then look for obstacles, then write temporaries, then commit.
  // Up to the first commit, the files under their final names are untouched.
  CopyOutcome Install(TargetFolder& folder, const std::vector<SourceEntry>& entries,
                      const fs::path& to) {
    std::error_code error;
    if (!folder.Lock(error)) {
      const std::string shown = targetName_ + " " + Shown(to);
      return Fail(folder, error == InstallError::Busy
                              ? "In das Verzeichnis " + shown +
                                    " kopiert gerade ein anderes Install-Programm; versuche es "
                                    "bitte später noch einmal."
                              : "Das Verzeichnis " + shown +
                                    " kann nicht beschrieben werden: " + GermanReason(error));
    }
    // A folder with the name of a file would make its commit fail halfway through, so all names
    // are checked before anything is written.
    for (const SourceEntry& entry : entries) {
      if (!entry.file.empty() && folder.Entry(entry.name).kind == TargetEntry::Kind::Folder) {
        return Fail(folder, NotCopied(entry, std::make_error_code(std::errc::is_a_directory)));
      }
    }
    // One slot per entry, so that both loops use the same index; the slots of entries that are not
    // copied stay unused.
    std::vector<Temporary> temporaries(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (!entries[i].file.empty() &&
          !folder.WriteTemporary(entries[i].file, stop_, temporaries[i], error)) {
        // A stop request is passed to the writing of temporaries and ends the run here, while Stop
        // can still say that the folder is as it was.
        if (error == InstallError::Stopped) {
          return Stop(folder);
        }
        return Fail(folder, NotCopied(entries[i], error));
      }
    }
    // Read before the commits, as the reports below compare the replaced files with what the
    // earlier run left.
    const InstallList before = InstallList::Parse(folder.ReadList());
    InstallList after;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const SourceEntry& entry = entries[i];
      const std::string shown = kSourceRoot + entry.name;
      if (entry.file.empty()) {
        report_(shown + " wird nicht kopiert: " + entry.reason);
        continue;
      }
      // Taken before the commit, which puts the new file in place of the one described here.
      const TargetEntry old = folder.Entry(entry.name);
      if (!folder.Commit(temporaries[i], entry.name, error)) {
        return Fail(folder, NotCopied(entry, error));
      }
      report_(shown);
      ReportReplaced(entry.name, old, before);
      // The stamp of the temporary is what the next run compares with the file it finds, to know
      // whether it is still the one installed.
      after.Put(entry.name, temporaries[i].stamp);
      ++copied_;
    }
    KeepListed(folder, before, after);
    Count();
    report_("Parabolix 1.0 ist jetzt im Verzeichnis " + targetName_ + " " + Shown(to) +
            " installiert.");
    // The commits do not ask for a stop, so that the folder is not left with a mix of old and new
    // files. A request made meanwhile shows in the outcome alone, after all files are in place.
    return stop_() ? CopyOutcome::Stopped : CopyOutcome::Copied;
  }

  std::string NotCopied(const SourceEntry& entry, const std::error_code& error) const {
    return kSourceRoot + entry.name + " kann nicht nach " + targetName_ +
           " kopiert werden: " + GermanReason(error);
  }

  void ReportReplaced(const std::string& name, const TargetEntry& old, const InstallList& list) {
    // The name alone is not enough: a file changed since the earlier run has another stamp than
    // the list and counts as foreign.
    const bool ours = old.kind == TargetEntry::Kind::File && list.Holds(name, old.stamp);
    // Replacing an own, writable file is the normal update and needs no line; a read-only one is
    // reported even if it is listed.
    if (old.kind == TargetEntry::Kind::Absent || (ours && !old.readOnly)) {
      return;
    }
    report_(std::string("  Die ") + (old.readOnly ? "schreibgeschützte " : "") + "Datei " +
            targetName_ + name + (ours ? "" : " war nicht von Parabolix und") + " wurde ersetzt.");
  }

  // The files an earlier run listed stay listed while they are as it left them.
  static void KeepListed(TargetFolder& folder, const InstallList& before, InstallList& after) {
    // Names copied in this run already have their new stamps and are skipped. Of the others, a
    // file deleted or changed since drops off the list, so that a later run replacing it reports
    // it as foreign.
    for (const auto& [name, stamp] : before.Files()) {
      const TargetEntry entry = folder.Entry(name);
      if (!after.Files().contains(name) && entry.kind == TargetEntry::Kind::File &&
          entry.stamp == stamp) {
        after.Put(name, stamp);
      }
    }
    // Without the list a later run only says that it replaced these files.
    folder.WriteList(after.Text());
  }

  CopyOutcome Stop(TargetFolder& folder) {
    // Abandoned before the report, so that the line already holds when it is read.
    folder.Abandon();
    report_("Das Install-Programm wurde abgebrochen; im Verzeichnis " + targetName_ +
            " bleibt alles, wie es war.");
    Count();
    return CopyOutcome::Stopped;
  }

  // For failures once the target is open: what was begun there is given up first, then the message
  // goes out as for any other failure.
  CopyOutcome Fail(TargetFolder& folder, const std::string& message) {
    folder.Abandon();
    return Fail(message);
  }

  CopyOutcome Fail(const std::string& message) {
    report_(message);
    Count();
    return CopyOutcome::Failed;
  }

  // Also called after a failure or a stop. The number rises with each commit, so a failure at the
  // third file reports 2.
  void Count() { report_(std::to_string(copied_) + " Datei(en) kopiert"); }

  // Held by reference: the object lives just for the one call in InstallDistribution, whose
  // arguments outlast it.
  const ReportLine& report_;
  const StopRequested& stop_;
  std::string targetName_;
  int copied_ = 0;
};

} // namespace

CopyOutcome InstallDistribution(const DriveMap& drives, std::string_view target,
                                const ReportLine& report, const StopRequested& stop) {
  return Copy(report, stop, target).Run(drives, target);
}

} // namespace install
