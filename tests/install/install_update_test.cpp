// The set the installer puts into a target: its files' modes, an update on a
// disk too small for both sets, the names its report shows, network paths.
#include "install/install_copy.h"
#include "support/case_name.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <ostream>

namespace {

namespace fs = std::filesystem;
using install_testing::InstallCopy;
using install_testing::InstallScript;
using install_testing::TempFolder;

struct ModeCase {
  const char* what;
  fs::perms source;
  bool program;
};

void PrintTo(const ModeCase& c, std::ostream* os) {
  *os << c.what;
}

class Modes : public InstallCopy, public testing::WithParamInterface<ModeCase> {};

// A file installed is its own: a program 0755, any other file 0644, less
// the installer's umask, whatever the modes on A:, and never setuid,
// setgid or sticky, so that a pupil's file never becomes a set-user program
// of root's.
TEST_P(Modes, AreAProgramsOrAFilesLessTheUmask) {
  const fs::path file = source.folder.path() / "datei";
  install_testing::WriteBytes(file, "x");
  fs::permissions(file, GetParam().source);
  for (const mode_t umask : {mode_t{022}, mode_t{077}, mode_t{002}}) {
    const fs::path target = Home() / ("ziel" + std::to_string(umask));
    char prefix[32];
    std::snprintf(prefix, sizeof prefix, "umask %03o &&", umask);
    const auto run = Run(InstallScript("c:\\" + target.filename().string()), "", prefix);
    ASSERT_EQ(run.status, 0) << run.output;
    const mode_t expected = (GetParam().program ? 0755 : 0644) & ~umask;
    EXPECT_EQ(fs::status(target / "datei").permissions(), static_cast<fs::perms>(expected))
        << std::oct << umask;
  }
}

INSTANTIATE_TEST_SUITE_P(
    All, Modes,
    testing::Values(ModeCase{"a program for all", fs::perms::all, true},
                    ModeCase{"a file for all", static_cast<fs::perms>(0666), false},
                    ModeCase{"a program of its owner only", fs::perms::owner_all, true},
                    ModeCase{"setuid", static_cast<fs::perms>(04755), true},
                    ModeCase{"setgid", static_cast<fs::perms>(02755), true},
                    ModeCase{"sticky", static_cast<fs::perms>(01644), false}),
    testing_support::ByWhat());

// An update on a disk too small for both sets: the new files are all written
// before any takes its name, so the disk fills up before one old file is
// replaced; the old set stays whole (the new installer never loads an old
// window module).
TEST_F(InstallCopy, AFullDiskDuringAnUpdateLeavesTheOldSetWhole) {
  const TempFolder old("old");
  const TempFolder seen("seen");
  const std::vector<std::pair<const char*, int>> files = {
      {"README.txt", 50}, {"install", 200}, {"px10", 300}, {"px10-window.so", 300}};
  for (const auto& [name, kilobytes] : files) {
    install_testing::WriteBytes(old.path() / name, std::string(kilobytes * 1024, 'a'));
    install_testing::WriteBytes(source.folder.path() / name,
                                std::string(kilobytes * 1536, 'n')); // half as large again
  }
  fs::create_directories(Home() / "ziel");
  const auto prefix =
      install_testing::MountPrefix(Home() / "ziel", "size=1500k", seen.path(), old.path());
  if (!prefix) {
    GTEST_SKIP() << "no way to mount a small disk here";
  }
  const auto run = Run(InstallScript("c:\\ziel"), "", *prefix);
  EXPECT_EQ(run.status, 1) << run.errors;
  EXPECT_NE(run.output.find("kopiert werden: Der Datenträger ist voll.\n0 Datei(en) kopiert\n"),
            std::string::npos)
      << run.output;
  EXPECT_EQ(install_testing::Listing(seen.path()), install_testing::Listing(old.path()));
}

// Names the report cannot show as they are: bytes that are no UTF-8 and a
// line break each show as one '?', the file itself keeps its name. The
// report names the target folder, with one backslash after a drive's root.
TEST_F(InstallCopy, TheReportShowsEveryNameOnItsOwnLine) {
  const std::string latin1 = "M\xFCller.txt";
  const std::string twoLines = "zwei\nZeilen";
  install_testing::WriteBytes(source.folder.path() / latin1, "1");
  install_testing::WriteBytes(source.folder.path() / twoLines, "2");
  fs::create_directories(Home() / "px");
  const auto run = Run("key Backspace 11\ntype c:\\\nkey Esc\nkey i\nsnap report\n");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("\nA:\\M?ller.txt\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("\nA:\\zwei?Zeilen\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("\nParabolix 1.0 ist jetzt im Verzeichnis c:\\ (" + Home().string() +
                            ") installiert.\n"),
            std::string::npos)
      << run.output;
  const testing_support::Snapshot& report = run.Snap("report");
  EXPECT_EQ(report.TextAt(3, 1, 13), "A:\\M?ller.txt");
  EXPECT_EQ(report.TextAt(7, 1, 14), "A:\\zwei?Zeilen");
  EXPECT_EQ(install_testing::ReadBytes(Home() / latin1), "1");
  EXPECT_EQ(install_testing::ReadBytes(Home() / twoLines), "2");
}

// A network path is refused, not put below C:; a share has a drive letter.
TEST_F(InstallCopy, ANetworkPathIsRefused) {
  const auto run = Run(InstallScript("\\\\server\\share\\px"));
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("Das Verzeichnis \\\\server\\share\\px\\ liegt im Netzwerk; verbinde "
                            "die Freigabe bitte zuerst mit einem Laufwerksbuchstaben.\n"),
            std::string::npos)
      << run.output;
  EXPECT_TRUE(fs::is_empty(Home()));
}

} // namespace
