// The installer in a shared folder that others have prepared: links, FIFOs
// and folders in the way, ".." in the path, entries of A: that are no files.
// Nothing may be written outside the target, followed or waited on.
#include "install/hostile_folders.h"
#include "support/case_name.h"
#include "support/play_run.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using install_testing::Hostile;
using install_testing::ReadBytes;
using install_testing::WriteBytes;

struct PlantCase {
  const char* what;
  std::function<void(const fs::path& target, const fs::path& victim)> plant;
};

void PrintTo(const PlantCase& c, std::ostream* os) {
  *os << c.what;
}

class Planted : public Hostile, public testing::WithParamInterface<PlantCase> {};

TEST_P(Planted, IsNeitherFollowedNorWaitedOn) {
  GetParam().plant(Target(), Victim());
  const auto run = Run();
  ASSERT_EQ(run.status, 0) << run.errors << run.output;
  ExpectVictimUntouched();
  EXPECT_FALSE(fs::is_symlink(Target() / "a.txt"));
  ASSERT_TRUE(fs::is_regular_file(Target() / "a.txt"));
  EXPECT_EQ(ReadBytes(Target() / "a.txt"), "neu");
  EXPECT_NE(run.output.find("2 Datei(en) kopiert"), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    All, Planted,
    testing::Values(PlantCase{"a link at the old temporary's name",
                              [](const fs::path& target, const fs::path&) {
                                fs::create_symlink("../../victim", target / ".a.txt.teil");
                              }},
                    PlantCase{"a FIFO at the old temporary's name",
                              [](const fs::path& target, const fs::path&) {
                                ASSERT_EQ(::mkfifo((target / ".a.txt.teil").c_str(), 0644), 0);
                              }},
                    PlantCase{"a link at the file's name",
                              [](const fs::path& target, const fs::path& victim) {
                                fs::create_symlink(victim, target / "a.txt");
                              }},
                    PlantCase{"a FIFO at the file's name",
                              [](const fs::path& target, const fs::path&) {
                                ASSERT_EQ(::mkfifo((target / "a.txt").c_str(), 0644), 0);
                              }},
                    PlantCase{
                        "links at every name the temporary could have",
                        [](const fs::path& target, const fs::path& victim) {
                          for (const char* name : {".install-", ".a.txt.tmp", ".a.txt.teil~"}) {
                            fs::create_symlink(victim, target / name);
                          }
                        }}),
    testing_support::ByWhat());

struct DotsCase {
  const char* what;
  std::string targetDir;
  std::string folder; // below Base()
};

void PrintTo(const DotsCase& c, std::ostream* os) {
  *os << c.what;
}

class Dots : public Hostile, public testing::WithParamInterface<DotsCase> {};

// ".." stops at the folder a drive letter stands for, as at a DOS drive's
// root; without a drive letter at the current folder.
TEST_P(Dots, NeverLeaveTheFolderThePathStartsIn) {
  const auto run = Run(GetParam().targetDir);
  ASSERT_EQ(run.status, 0) << run.errors << run.output;
  EXPECT_EQ(ReadBytes(Base() / GetParam().folder / "a.txt"), "neu") << run.output;
  EXPECT_FALSE(fs::exists(place.path() / "escaped"));
}

INSTANTIATE_TEST_SUITE_P(
    All, Dots,
    testing::Values(DotsCase{"above a drive's folder", "x:\\..\\..\\escaped", "tgt/escaped"},
                    DotsCase{"above C:", "c:\\..\\..\\escaped", "home/escaped"},
                    DotsCase{"up and down again", "x:\\ziel\\..\\a\\.\\b\\..\\c", "tgt/a/c"},
                    DotsCase{"above the current folder", "..\\..\\escaped", "cwd/escaped"}),
    testing_support::ByWhat());

// Only regular files are copied; a link counts by the file it leads to when
// that lies on A:. Everything left out is named in the report with its reason.
TEST_F(Hostile, LeavesOutWhatIsNoFileOfA) {
  fs::create_directories(A() / "sub");
  ASSERT_EQ(::mkfifo((A() / "fifo").c_str(), 0644), 0);
  fs::create_symlink("/proc/self/status", A() / "proc");
  fs::create_symlink(Victim(), A() / "outside");
  fs::create_symlink("nowhere", A() / "dangling");
  fs::create_symlink("a.txt", A() / "inner");
  fs::create_symlink("sub", A() / "folder");
  const auto run = Run();
  ASSERT_EQ(run.status, 0) << run.errors << run.output;
  EXPECT_EQ(run.output, "Quelldateien werden gelesen...\n"
                        "A:\\a.txt\n"
                        "A:\\dangling wird nicht kopiert: eine Verknüpfung ohne Ziel.\n"
                        "A:\\fifo wird nicht kopiert: keine gewöhnliche Datei.\n"
                        "A:\\folder wird nicht kopiert: ein Verzeichnis.\n"
                        "A:\\inner\n"
                        "A:\\outside wird nicht kopiert: eine Verknüpfung aus Laufwerk A: hinaus.\n"
                        "A:\\proc wird nicht kopiert: eine Verknüpfung aus Laufwerk A: hinaus.\n"
                        "A:\\px10\n"
                        "A:\\sub wird nicht kopiert: ein Verzeichnis.\n"
                        "3 Datei(en) kopiert\n"
                        "Parabolix 1.0 ist jetzt im Verzeichnis x:\\ziel\\ (" +
                            Target().string() + ") installiert.\n");
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(Target())) {
    names.push_back(entry.path().filename().string());
    EXPECT_TRUE(entry.is_regular_file() && !entry.is_symlink()) << entry.path();
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{".px10-install", "a.txt", "inner", "px10"}));
  EXPECT_EQ(ReadBytes(Target() / "inner"), "neu");
  ExpectVictimUntouched();
}

// A folder in the way is named as such; the clean-up removes only what the
// installer made, not a folder of the user that bears a temporary's name.
TEST_F(Hostile, AFolderInTheWayIsNamedAndTheUsersFoldersStay) {
  fs::create_directories(Target() / "a.txt");
  fs::create_directories(Target() / ".a.txt.teil");
  const auto run = Run();
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("A:\\a.txt kann nicht nach x:\\ziel\\ kopiert werden: Dort liegt ein "
                            "Verzeichnis gleichen Namens."),
            std::string::npos)
      << run.output;
  EXPECT_TRUE(fs::is_directory(Target() / "a.txt"));
  EXPECT_TRUE(fs::is_directory(Target() / ".a.txt.teil"));
  std::size_t entries = 0;
  for (const auto& entry : fs::directory_iterator(Target())) {
    EXPECT_TRUE(entry.is_directory()) << entry.path();
    ++entries;
  }
  EXPECT_EQ(entries, 2u);
}

// The longest names a folder takes are installed: the temporary adds nothing to them.
TEST_F(Hostile, TheLongestNamesAreInstalled) {
  const std::string longest(255, 'n');
  WriteBytes(A() / longest, "lang");
  const auto run = Run();
  ASSERT_EQ(run.status, 0) << run.errors << run.output;
  EXPECT_EQ(ReadBytes(Target() / longest), "lang");
  EXPECT_EQ(ReadBytes(Target() / "a.txt"), "neu");
}

// A folder on the way that is a link out of its drive is not followed; a
// link that stays inside the drive is.
TEST_F(Hostile, ALinkOutOfTheDriveOnTheWayIsRefused) {
  fs::create_directories(Base() / "elsewhere");
  fs::create_symlink(Base() / "elsewhere", X() / "weg");
  fs::create_symlink("ziel", X() / "hier");
  const auto refused = Run("x:\\weg\\px");
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.output.find("liegt hinter einer Verknüpfung außerhalb seines Laufwerks"),
            std::string::npos)
      << refused.output;
  EXPECT_TRUE(fs::is_empty(Base() / "elsewhere"));
  const auto inside = Run("x:\\hier\\px");
  ASSERT_EQ(inside.status, 0) << inside.output;
  EXPECT_EQ(ReadBytes(Target() / "px" / "a.txt"), "neu");
}

} // namespace
