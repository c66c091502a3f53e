// Folders the installer tests copy from and into, removed after each test.
#pragma once

#include "support/play_run.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace install_testing {

namespace fs = std::filesystem;

class TempFolder {
public:
  explicit TempFolder(const std::string& name)
      : path_(fs::temp_directory_path() / ("px10-" + name + "-" + std::to_string(::getpid()) + "-" +
                                           std::to_string(counter_++))) {
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const fs::path& path() const { return path_; }
  std::string str() const { return path_.string(); }

private:
  static inline int counter_ = 0;
  fs::path path_;
};

// The script that types target over the dialog's default path, leaves the
// dialog and installs.
inline std::string InstallInto(const std::string& target) {
  return "key Backspace 30\ntype " + target + "\nkey Esc\nkey i\n";
}

inline std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

inline void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The installer's own file in a target, its lock and the list of the files it put there.
constexpr const char* kListFile = ".px10-install";

// A small distribution: a text, the program with its run bit and a larger
// file, sorted by name in that order, and a subfolder that is not copied.
struct SmallDistribution {
  TempFolder folder{"drive-a"};
  SmallDistribution() {
    WriteBytes(folder.path() / "LIESMICH.TXT", "Hallo\r\n");
    WriteBytes(folder.path() / "px10", "#!/bin/sh\necho px10\n");
    fs::permissions(folder.path() / "px10", fs::perms::owner_exec | fs::perms::group_exec,
                    fs::perm_options::add);
    WriteBytes(folder.path() / "zahlen.dat", std::string(300 * 1024, 'z'));
    fs::create_directories(folder.path() / "unterordner");
    WriteBytes(folder.path() / "unterordner" / "nicht.txt", "nein");
  }
  static constexpr const char* kFiles[] = {"LIESMICH.TXT", "px10", "zahlen.dat"};
};

inline mode_t CurrentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// What an installed file's permissions are: a program's 0755, any other
// file's 0644, less the umask (the installer's, by default the test's).
inline fs::perms InstalledPermissions(const fs::path& source, mode_t umask = CurrentUmask()) {
  const bool program =
      (fs::status(source).permissions() & fs::perms::owner_exec) != fs::perms::none;
  return static_cast<fs::perms>((program ? 0755 : 0644) & ~umask);
}

// Expects name copied from one folder into the other, its bytes and the
// permissions an installed file gets.
inline void ExpectCopied(const fs::path& from, const fs::path& to, const std::string& name) {
  ASSERT_TRUE(fs::is_regular_file(to / name)) << to / name;
  EXPECT_EQ(ReadBytes(to / name), ReadBytes(from / name)) << name;
  EXPECT_EQ(fs::status(to / name).permissions(), InstalledPermissions(from / name)) << name;
}

// The names in a folder, its own list file among them.
inline std::set<std::string> NamesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// The names an install leaves: the files and the list.
template <typename Names> std::set<std::string> InstalledNames(const Names& files) {
  std::set<std::string> names(std::begin(files), std::end(files));
  names.insert(kListFile);
  return names;
}

// Every entry below folder with its kind, permissions and bytes, sorted.
inline std::vector<std::string> Listing(const fs::path& folder) {
  std::vector<std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const fs::file_status status = entry.symlink_status();
    std::string line = fs::relative(entry.path(), folder).string() + " " +
                       std::to_string(static_cast<int>(status.type())) + " " +
                       std::to_string(static_cast<unsigned>(status.permissions()));
    if (fs::is_regular_file(status)) {
      line += " " + ReadBytes(entry.path());
    }
    entries.push_back(line);
  }
  std::sort(entries.begin(), entries.end());
  return entries;
}

// Shell words that run a program with a fresh tmpfs of the given options
// mounted on folder (in a mount namespace of its own, so that a user may),
// holding a copy of what fill holds, and copy what it holds afterwards into
// seen; nullopt where the system allows no such namespace.
inline std::optional<std::string> MountPrefix(const fs::path& folder, const std::string& options,
                                              const fs::path& seen, const fs::path& fill = {}) {
  static const bool canMount =
      std::system("unshare --mount --map-root-user true >/dev/null 2>&1") == 0;
  if (!canMount) {
    return std::nullopt;
  }
  return "unshare --mount --map-root-user sh -c 'mount -t tmpfs -o " + options +
         " none \"$1\" || exit 99; d=\"$1\"; o=\"$2\"; f=\"$3\"; shift 3; "
         "if [ -n \"$f\" ]; then cp -a \"$f\"/. \"$d\" || exit 98; fi; \"$@\"; s=$?; "
         "cp -a \"$d\"/. \"$o\"; exit $s' mount " +
         testing_support::ShellQuoted(folder.string()) + " " +
         testing_support::ShellQuoted(seen.string()) + " " +
         testing_support::ShellQuoted(fill.string());
}

} // namespace install_testing
