// The installer's run in the test's own process.
#include "install/copy_files.h"
#include "install/install_folders.h"
#include "install/run_install.h"
#include "support/scripted_machine.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using install_testing::SmallDistribution;
using install_testing::TempFolder;
using testing_support::ScriptedMachine;

// Each run keeps its own report: a second run in the same process starts it
// at the top of its screen again.
TEST(InstallRun, EachRunsReportStartsAtTheTop) {
  const SmallDistribution source;
  for (int run = 1; run <= 2; ++run) {
    const TempFolder home("home");
    install::DriveMap drives;
    drives.Map('A', source.folder.path());
    drives.Map('C', home.path());
    ScriptedMachine pc;
    pc.Key(platform::key::kEsc).Key(platform::KeyOfChar('i'));
    EXPECT_EQ(RunInstall(pc.machine(), drives), 0);
    EXPECT_EQ(pc.TextAt(1, 1, 30), "Quelldateien werden gelesen...") << "run " << run;
    EXPECT_EQ(pc.TextAt(6, 1, 19), "3 Datei(en) kopiert") << "run " << run;
  }
}

// A folder the installer may not search, on the way a link inside the drive
// leads, with the drive's folder named through a link: no access, said so,
// not taken for a link out of the drive.
TEST(InstallWalk, AFolderThatMayNotBeSearchedIsNoAccess) {
  const SmallDistribution source;
  const TempFolder x("drive-x");
  fs::create_directories(x.path() / "echt" / "zu" / "innen");
  fs::permissions(x.path() / "echt" / "zu", fs::perms::owner_all);
  fs::create_symlink("zu/innen", x.path() / "echt" / "weg");
  fs::create_symlink("echt", x.path() / "laufwerk");
  fs::permissions(x.path() / "echt", fs::perms::all);
  install::DriveMap drives;
  drives.Map('A', source.folder.path());
  drives.Map('X', x.path() / "laufwerk");
  std::string report;
  const bool asRoot = ::geteuid() == 0;
  constexpr uid_t kNobody = 65534; // root may search every folder
  ASSERT_TRUE(!asRoot || ::seteuid(kNobody) == 0);
  const install::CopyOutcome outcome = install::InstallDistribution(
      drives, "x:\\weg\\px", [&](const std::string& line) { report += line + "\n"; },
      [] { return false; });
  ASSERT_TRUE(!asRoot || ::seteuid(0) == 0);
  EXPECT_EQ(outcome, install::CopyOutcome::Failed);
  EXPECT_NE(report.find("Das Verzeichnis x:\\weg\\px\\ (" +
                        (x.path() / "laufwerk" / "weg" / "px").string() +
                        ") kann nicht angelegt werden: Zugriff verweigert.\n"),
            std::string::npos)
      << report;
}

} // namespace
