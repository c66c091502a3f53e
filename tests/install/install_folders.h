// Folders the installer tests copy from and into, removed after each test.
#pragma once

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>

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

inline std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

inline void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A small distribution: a text, a program with its run bit and a larger file,
// sorted by name in that order, and a subfolder that is not copied.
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

// Expects name copied from one folder into the other, bytes and permissions alike.
inline void ExpectCopied(const fs::path& from, const fs::path& to, const std::string& name) {
  ASSERT_TRUE(fs::is_regular_file(to / name)) << to / name;
  EXPECT_EQ(ReadBytes(to / name), ReadBytes(from / name)) << name;
  EXPECT_EQ(fs::status(to / name).permissions(), fs::status(from / name).permissions()) << name;
}

} // namespace install_testing
