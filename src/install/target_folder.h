// The target folder as the system holds it. On Linux it is reached one
// folder at a time from its drive's folder, each opened without following a
// link, so that nothing on the way is looked up twice, and every file is
// made and renamed inside the folder held open; a folder swapped for a link
// while the copy runs leads nowhere else.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace install {

// The installer's own file in a target: its lock, and the list of the files
// it put there (name, size and time of change).
constexpr const char* kListName = ".px10-install";

// Whether a signal asked the copy to stop.
using StopRequested = std::function<bool()>;

struct FileStamp {
  std::uint64_t size = 0;
  std::int64_t modified = 0; // the system's count of its time of change
  bool operator==(const FileStamp&) const = default;
};

// What a name in the target holds, not following a link.
struct TargetEntry {
  enum class Kind { Absent, File, Folder, Other } kind = Kind::Absent;
  bool readOnly = false;
  FileStamp stamp; // of a File
};

// A complete copy under a name of its own, not yet in its place.
struct Temporary {
  std::string name;
  FileStamp stamp;
};

class TargetFolder {
public:
  // Walks from root (the drive's folder) through names (UTF-8), making the
  // folders that are missing. A link on the way is followed only while it
  // stays in root. The errors beyond the system's: OutOfDrive, and
  // InsideSource for a folder that is source or lies in it.
  static std::unique_ptr<TargetFolder> Open(const std::filesystem::path& root,
                                            const std::vector<std::string>& names,
                                            const std::filesystem::path& source,
                                            std::error_code& error);
  ~TargetFolder();
  TargetFolder(const TargetFolder&) = delete;
  TargetFolder& operator=(const TargetFolder&) = delete;

  // The lock, held until the folder is closed; Busy while another installer
  // holds it. Then removes what an installer that was killed left behind.
  bool Lock(std::error_code& error);
  std::string ReadList() const;
  bool WriteList(const std::string& text);

  TargetEntry Entry(const std::string& name) const;
  // Copies the regular file from into a new file of its own (a program 0755,
  // any other file 0644, less the umask), checking that it did not change
  // while it was read. Nothing is left of it after a fault.
  bool WriteTemporary(const std::filesystem::path& from, const StopRequested& stop,
                      Temporary& temporary, std::error_code& error);
  // The temporary takes the name, replacing whatever bears it (not a folder).
  bool Commit(const Temporary& temporary, const std::string& name, std::error_code& error);
  // After a fault: removes the temporaries not yet committed, and the folders
  // this run made while they hold nothing else (with the list file).
  void Abandon();

  struct System;

private:
  explicit TargetFolder(std::unique_ptr<System> system);
  std::unique_ptr<System> system_;
};

} // namespace install
