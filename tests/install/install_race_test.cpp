// The installer while others work in the target drive at the same time: a
// pupil who swaps a folder on the way for a link to a folder of root's, a
// second installer into the same folder.
#include "install/install_process.h"
#include "support/swapper.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using install_testing::Installer;
using install_testing::InstallInto;
using install_testing::Listing;
using install_testing::TempFolder;
using install_testing::WriteBytes;
using testing_support::Swapper;

class Race : public testing::Test {
protected:
  Race() {
    for (const fs::path& folder : {A() / "1", A() / "2", X() / "klasse", Secret() / "px"}) {
      fs::create_directories(folder);
    }
    for (const char* name : {"px10", "install", "README.txt"}) {
      WriteBytes(A() / name, std::string("neu ") + name);
    }
    WriteBytes(Secret() / "px" / "install", "ROOTS OWN");
    fs::create_symlink(Secret(), X() / "link");
  }
  fs::path A() const { return base.path() / "a"; }
  fs::path X() const { return base.path() / "x"; }
  fs::path Secret() const { return base.path() / "secret"; } // a folder only root may write
  std::vector<std::string> DriveArgs(const fs::path& a) const {
    return {"--drive", "A=" + a.string(), "--drive", "X=" + X().string()};
  }
  TempFolder base{"race"};
};

// The way to the target is walked one folder at a time, never through a
// link out of the drive: however the names are swapped, root's folder stays
// as it was and no temporary is left anywhere.
TEST_F(Race, AFolderSwappedForALinkSendsNothingOutOfTheDrive) {
  const auto secretBefore = Listing(Secret());
  int installed = 0;
  int refused = 0;
  {
    const Swapper swapper(X() / "klasse", X() / "link");
    for (int run = 0; run < 100; ++run) {
      Installer installer(InstallInto("x:\\klasse\\px"), DriveArgs(A()));
      const int status = installer.Wait();
      ASSERT_TRUE(status == 0 || status == 1) << status << installer.Report();
      ASSERT_EQ(Listing(Secret()), secretBefore) << "run " << run << ":\n" << installer.Report();
      (status == 0 ? installed : refused) += 1;
    }
  }
  EXPECT_TRUE(install_testing::TemporariesIn(base.path()).empty());
  std::cout << installed << " runs installed, " << refused << " refused the link\n";
}

// Two installers at once into one folder: one copies, the other refuses in
// German while the first holds the folder; the folder never holds a mix.
TEST_F(Race, TwoInstallersAtOnceLeaveOneVersion) {
  const std::string big(4 << 20, 'v');
  for (const char* version : {"1", "2"}) {
    for (const char* name : {"px10", "daten", "README.txt"}) {
      WriteBytes(A() / version / name, std::string(version) + big);
    }
  }
  const fs::path target = X() / "klasse" / "px";
  int refused = 0;
  for (int pair = 0; pair < 40; ++pair) {
    Installer first(InstallInto("x:\\klasse\\px"), DriveArgs(A() / "1"));
    Installer second(InstallInto("x:\\klasse\\px"), DriveArgs(A() / "2"));
    for (Installer* installer : {&first, &second}) {
      const int status = installer->Wait();
      ASSERT_TRUE(status == 0 || status == 1) << status << installer->Report();
      if (status == 1) {
        ASSERT_NE(installer->Report().find(" kopiert gerade ein anderes Install-Programm; versuche "
                                           "es bitte später noch einmal."),
                  std::string::npos)
            << installer->Report();
        ++refused;
      }
    }
    const char version = install_testing::ReadBytes(target / "px10").front();
    for (const char* name : {"daten", "README.txt"}) {
      ASSERT_EQ(install_testing::ReadBytes(target / name).front(), version)
          << "pair " << pair << ": " << name << " of another version";
    }
  }
  EXPECT_TRUE(install_testing::TemporariesIn(base.path()).empty());
  std::cout << refused << " of 40 second installers refused\n";
}

} // namespace
