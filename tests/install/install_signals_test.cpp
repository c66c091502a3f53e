// The installer stopped while it copies, by a signal or a source cut short,
// and its report lost: the target keeps its old set whole, and nothing of
// the installer is left behind for good.
#include "install/install_process.h"
#include "support/case_name.h"

#include <gtest/gtest.h>
#include <ostream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using install_testing::Installer;
using install_testing::InstallInto;
using install_testing::Listing;
using install_testing::ReadBytes;
using install_testing::TempFolder;
using install_testing::TemporariesIn;
using install_testing::WriteBytes;

constexpr std::uintmax_t kLargeFile = 64 << 20; // long enough for the copy to be caught at it

// An old version installed in X:\ziel; A: the new one with a large file
// that is copied first.
class Interrupted : public testing::Test {
protected:
  Interrupted() {
    for (const fs::path& folder : {Old(), New(), X()}) {
      fs::create_directories(folder);
    }
    WriteBytes(Old() / "gross.dat", "alt");
    WriteBytes(Old() / "px10", "alt");
    WriteBytes(New() / "px10", "neu");
    MakeLargeFile();
    Installer old(InstallInto("x:\\ziel"), Args(Old()));
    EXPECT_EQ(old.Wait(), 0) << old.Report();
    oldSet = Listing(Target());
  }
  fs::path Old() const { return base.path() / "alt"; }
  fs::path New() const { return base.path() / "neu"; }
  fs::path X() const { return base.path() / "x"; }
  fs::path Target() const { return X() / "ziel"; }
  std::vector<std::string> Args(const fs::path& a) const {
    return {"--drive", "A=" + a.string(), "--drive", "X=" + X().string()};
  }
  // Sparse, so that making it costs nothing.
  void MakeLargeFile() const {
    WriteBytes(New() / "gross.dat", "");
    fs::resize_file(New() / "gross.dat", kLargeFile);
  }
  void ExpectOldSetWhole() const {
    EXPECT_EQ(Listing(Target()), oldSet);
    EXPECT_TRUE(TemporariesIn(X()).empty());
  }
  TempFolder base{"interrupted"};
  std::vector<std::string> oldSet;
};

struct SignalCase {
  const char* what;
  int signal;
};

void PrintTo(const SignalCase& c, std::ostream* os) {
  *os << c.what;
}

class StopSignal : public Interrupted, public testing::WithParamInterface<SignalCase> {};

// TERM, INT and HUP in the middle of the copy: the installer removes its
// temporaries, says so and ends with status 1, the old set whole. Again and
// again, and a later run installs as if nothing had been.
TEST_P(StopSignal, EndsTheCopyLeavingTheOldSetWhole) {
  for (int round = 0; round < 3; ++round) {
    Installer installer(InstallInto("x:\\ziel"), Args(New()));
    ASSERT_TRUE(installer.HoldWhileWriting(X(), kLargeFile)) << installer.Report();
    installer.Signal(GetParam().signal);
    installer.Signal(SIGCONT);
    EXPECT_EQ(installer.Wait(), 1) << installer.Report();
    EXPECT_NE(
        installer.Report().find("Das Install-Programm wurde abgebrochen; im Verzeichnis "
                                "x:\\ziel\\ bleibt alles, wie es war.\n0 Datei(en) kopiert\n"),
        std::string::npos)
        << installer.Report();
    ExpectOldSetWhole();
  }
  Installer again(InstallInto("x:\\ziel"), Args(New()));
  EXPECT_EQ(again.Wait(), 0) << again.Report();
  EXPECT_EQ(ReadBytes(Target() / "px10"), "neu");
}

INSTANTIATE_TEST_SUITE_P(All, StopSignal,
                         testing::Values(SignalCase{"TERM", SIGTERM}, SignalCase{"INT", SIGINT},
                                         SignalCase{"HUP", SIGHUP}),
                         testing_support::ByWhat());

// A KILL cannot be answered: its temporary stays, but only until the next
// run, which removes the installer's own temporaries it finds.
TEST_F(Interrupted, AfterAKillTheNextRunRemovesTheTemporaries) {
  for (int round = 0; round < 3; ++round) {
    Installer killed(InstallInto("x:\\ziel"), Args(New()));
    ASSERT_TRUE(killed.HoldWhileWriting(X(), kLargeFile)) << killed.Report();
    killed.Signal(SIGKILL);
    EXPECT_EQ(killed.Wait(), 128 + SIGKILL);
    EXPECT_FALSE(TemporariesIn(Target()).empty());
    EXPECT_EQ(ReadBytes(Target() / "px10"), "alt");
  }
  const fs::path others = Target() / ".install-nicht"; // not one of the installer's names
  WriteBytes(others, "bleibt");
  Installer next(InstallInto("x:\\ziel"), Args(New()));
  EXPECT_EQ(next.Wait(), 0) << next.Report();
  EXPECT_EQ(TemporariesIn(Target()), std::vector<fs::path>{others});
  EXPECT_EQ(ReadBytes(Target() / "px10"), "neu");
  EXPECT_EQ(fs::file_size(Target() / "gross.dat"), kLargeFile);
}

// A file of A: cut short while it is read (the installer held still for it)
// is a fault, not a torn copy under its name.
TEST_F(Interrupted, ASourceCutShortIsAFault) {
  for (int round = 0; round < 3; ++round) {
    MakeLargeFile();
    Installer installer(InstallInto("x:\\ziel"), Args(New()));
    ASSERT_TRUE(installer.HoldWhileWriting(X(), kLargeFile)) << installer.Report();
    fs::resize_file(New() / "gross.dat", 1000);
    installer.Signal(SIGCONT);
    EXPECT_EQ(installer.Wait(), 1) << installer.Report();
    EXPECT_NE(installer.Report().find("A:\\gross.dat kann nicht nach x:\\ziel\\ kopiert werden: "
                                      "Die Datei wurde während des Kopierens verändert.\n"),
              std::string::npos)
        << installer.Report();
    ExpectOldSetWhole();
  }
}

// The report to a pipe nobody reads and to a full device: the copy is made
// all the same, and the lost report is a failing status.
TEST_F(Interrupted, ALostReportIsAFailingStatusButTheCopyIsMade) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  ::close(ends[0]);
  Installer toClosedPipe(InstallInto("x:\\pipe"), Args(New()), "", ends[1]);
  ::close(ends[1]);
  EXPECT_EQ(toClosedPipe.Wait(), 1);
  Installer toFullDevice(InstallInto("x:\\voll"), Args(New()), "/dev/full");
  EXPECT_EQ(toFullDevice.Wait(), 1);
  for (const char* folder : {"pipe", "voll"}) {
    EXPECT_EQ(ReadBytes(X() / folder / "px10"), "neu") << folder;
    EXPECT_EQ(fs::file_size(X() / folder / "gross.dat"), kLargeFile);
  }
}

} // namespace
