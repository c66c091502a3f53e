/*
 * Runs the installer on play scripts and compares exit status, report and target folder with what
 * an install should leave behind. The first test uses the dist folder of the build; most others
 * take the small drive A: of the shared fixture, with temporary folders as C:, D: and current
 * folder. Two tables drive one test body each: path spellings that must end in a given folder, and
 * faults that must end with status 1. For a fault, the case's setUp changes the fixture first and
 * hands back the arguments and command prefix that the body passes to Run.
 */
#include "install/install_copy.h"
#include "install/install_folders.h"
#include "support/case_name.h"
#include "support/play_run.h"

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <set>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using install_testing::ExpectCopied;
using install_testing::InstallCopy;
using install_testing::InstalledNames;
using install_testing::InstallScript;
using install_testing::NamesIn;
using install_testing::SmallDistribution;
using install_testing::TempFolder;
using testing_support::Play;
using testing_support::PlayCommand;
using testing_support::ShellQuoted;

// Without PX10_BUILD_DIR the current folder counts as the build folder, so dist is then looked for
// right below it.
std::string BuildDir() {
  const char* build = std::getenv("PX10_BUILD_DIR");
  return build ? build : ".";
}

// No --drive is given, so the installer has to find its files and C: by itself. The dist folder
// must be flat: a subfolder would count as a name here and fail ExpectCopied.
TEST(InstallDistribution, InstallsARunnablePx10IntoTheHomeFolder) {
  const fs::path dist = BuildDir() + "/dist";
  TempFolder home("home");
  TempFolder elsewhere("cwd");
  // HOME stands in the prefix, where the shell sets it for this one command. The working folder is
  // neither dist nor home, so the files cannot be found through it.
  const auto run = Play(PlayCommand{(dist / "install").string(), "",
                                    "HOME=" + ShellQuoted(home.str()), elsewhere.str()},
                        "key Esc\nkey i\n");
  ASSERT_EQ(run.status, 0) << run.errors << run.output;
  const fs::path installed = home.path() / "parabolx";
  EXPECT_EQ(NamesIn(installed), InstalledNames(NamesIn(dist)));
  for (const std::string& name : NamesIn(dist)) {
    ExpectCopied(dist, installed, name);
  }
  // The list file is not counted: the number is that of the files in dist, one less than the names
  // in the installed folder.
  EXPECT_NE(run.output.find(std::to_string(NamesIn(dist).size()) + " Datei(en) kopiert\n"),
            std::string::npos)
      << run.output;

  // Starts the installed copy itself, which needs its run bit and must work away from dist.
  const auto started =
      Play(PlayCommand{(installed / "px10").string(), "", "", elsewhere.str()}, "snap title\n");
  ASSERT_EQ(started.status, 0) << started.errors;
  EXPECT_EQ(started.Snap("title").TextAt(19, 16, 25), "            Parabolix 1.0");
}

TEST_F(InstallCopy, ATypedPathIsANameAndNothingRuns) {
  // Quotes, separators, a glob and two command substitutions: had a shell read the name, touch x
  // could leave a file in the current folder, which is why that must be empty at the end.
  const std::string name = "a b\"c'd;e&f|g*$(touch x)`y`";
  const auto run = Run(InstallScript("c:\\" + name));
  ASSERT_EQ(run.status, 0) << run.errors << run.output;
  EXPECT_EQ(NamesIn(home.path()), std::set<std::string>{name});
  ExpectAllCopiedInto(home.path() / name);
  EXPECT_TRUE(fs::is_empty(cwd.path()));
}

TEST_F(InstallCopy, OverwritesOldCopiesAndLeavesOtherFiles) {
  const fs::path target = Home() / "parabolx";
  fs::create_directories(target);
  install_testing::WriteBytes(target / "px10", "alt");
  // The old program cannot be opened for writing by an ordinary user, yet it must be replaced and
  // end with the permissions of a fresh install.
  fs::permissions(target / "px10", fs::perms::owner_read);
  install_testing::WriteBytes(target / "eigen.txt", "meins");
  const auto run = Run("key Esc\nkey i\n");
  ASSERT_EQ(run.status, 0) << run.errors << run.output;
  // ExpectAllCopiedInto would fail here, since it wants exactly the installed names and eigen.txt
  // is one more.
  for (const char* name : SmallDistribution::kFiles) {
    ExpectCopied(source.folder.path(), target, name);
  }
  EXPECT_EQ(install_testing::ReadBytes(target / "eigen.txt"), "meins");
}

struct PathCase {
  const char* what;
  std::string targetDir;
  // A function rather than a path, because the table is built before any fixture and its temporary
  // folders exist.
  std::function<fs::path(const InstallCopy&)> folder;
};

// GoogleTest finds this through the namespace of PathCase and prints the case by its words instead
// of its bytes.
void PrintTo(const PathCase& c, std::ostream* os) {
  *os << c.what;
}

class TargetPaths : public InstallCopy, public testing::WithParamInterface<PathCase> {};

// The drive is mapped as a small d while its case types D:, so the letter has to match in either
// case.
TEST_P(TargetPaths, LeadIntoTheirFolder) {
  const auto run =
      Run(InstallScript(GetParam().targetDir), "--drive d=" + ShellQuoted(driveD.str()));
  ASSERT_EQ(run.status, 0) << run.errors << run.output;
  ExpectAllCopiedInto(GetParam().folder(*this));
}

// In "c:\px.  \neu. ." each part loses its trailing dots and blanks: "px.  " becomes px and "neu.
// ." becomes neu, which gives px/neu below home. The bare "c:" case can compare exact names only
// because home starts empty.
INSTANTIATE_TEST_SUITE_P(
    All, TargetPaths,
    testing::Values(
        PathCase{"a trailing backslash", "c:\\parabolx\\",
                 [](const InstallCopy& t) { return t.Home() / "parabolx"; }},
        PathCase{"parents created", "C:\\Schule\\Mathe\\px",
                 [](const InstallCopy& t) { return t.Home() / "Schule" / "Mathe" / "px"; }},
        PathCase{"c: is the root of C:", "c:", [](const InstallCopy& t) { return t.Home(); }},
        PathCase{"trailing dots and blanks go", "c:\\px.  \\neu. .",
                 [](const InstallCopy& t) { return t.Home() / "px" / "neu"; }},
        PathCase{"a leading backslash starts at C:", "\\px",
                 [](const InstallCopy& t) { return t.Home() / "px"; }},
        PathCase{"no drive letter is the current folder", "lernen\\px",
                 [](const InstallCopy& t) { return t.Cwd() / "lernen" / "px"; }},
        PathCase{"another mapped drive", "D:\\px",
                 [](const InstallCopy& t) { return t.DriveD() / "px"; }}),
    testing_support::ByWhat());

// Declared ahead because FaultCase takes a Faults& in setUp while Faults takes FaultCase as its
// parameter.
class Faults;
using Setting = std::optional<std::pair<std::string, std::string>>;

struct FaultCase {
  const char* what;
  std::string targetDir;
  // Prepares the fault; returns the extra arguments and the prefix, or nullopt to skip.
  std::function<Setting(Faults&)> setUp;
  // Looked for anywhere in the output, so it may be a piece of a sentence that leaves out the
  // changing folder names.
  std::string message;
};

void PrintTo(const FaultCase& c, std::ostream* os) {
  *os << c.what;
}

class Faults : public InstallCopy, public testing::WithParamInterface<FaultCase> {
public:
  fs::path Source() const { return source.folder.path(); }
  // What the target held after the run.
  fs::path Seen() const { return seen.path(); }

private:
  // A tmpfs vanishes with the mount namespace of the run, so the prefix copies its contents here
  // first. Without a mount it stays empty.
  TempFolder seen{"seen"};
};

// After a fault nothing is copied, and the target is left as it was: no
// temporary, no list, no folder made for it.
TEST_P(Faults, AreReportedInGermanAndEndNonZeroLeavingAllAsItWas) {
  const FaultCase& c = GetParam();
  const auto setting = c.setUp(*this);
  if (!setting) {
    GTEST_SKIP() << "no way to make this fault here";
  }
  // Taken after setUp, so that what the case itself put into home belongs to the state to be kept.
  const auto homeBefore = install_testing::Listing(Home());
  const auto run = Run(InstallScript(c.targetDir), setting->first, setting->second);
  EXPECT_EQ(run.status, 1) << run.errors;
  EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
  const std::string count = "0 Datei(en) kopiert\n";
  // Guards the subtraction below, which would wrap around on a shorter output and make substr
  // throw.
  ASSERT_GE(run.output.size(), count.size());
  EXPECT_EQ(run.output.substr(run.output.size() - count.size()), count) << run.output;
  EXPECT_EQ(run.Snap("report").TextAt(1, 1, 30), "Quelldateien werden gelesen...");
  EXPECT_EQ(install_testing::Listing(Home()), homeBefore);
  // The name is read only when the check fails, and then there is at least one.
  EXPECT_TRUE(fs::is_empty(Seen())) << *NamesIn(Seen()).begin();
}

Setting NothingToPrepare(Faults&) {
  // Two empty strings still are a setting and let the test run; nullopt would skip it.
  return Setting{{"", ""}};
}

// ~/ziel as a fresh tmpfs of the options.
Setting MountedTarget(Faults& t, const std::string& options) {
  // The mount needs an existing folder, and it stays even when no mount is possible, which the
  // fallback of one case builds on.
  fs::create_directories(t.Home() / "ziel");
  if (const auto prefix = install_testing::MountPrefix(t.Home() / "ziel", options, t.Seen())) {
    return Setting{{"", *prefix}};
  }
  return std::nullopt;
}

// With size=64k the first two files, a few bytes each, fit, and zahlen.dat with 300 * 1024 =
// 307200 bytes does not. The fault thus comes after files were already written, and these must be
// gone again, as must neu and px in the last case.
INSTANTIATE_TEST_SUITE_P(
    All, Faults,
    testing::Values(
        FaultCase{"a drive letter without a folder", "x:\\ziel", NothingToPrepare,
                  "Laufwerk X: ist keinem Ordner zugeordnet"},
        FaultCase{"A: missing", "c:\\ziel",
                  [](Faults& t) {
                    // Run has already mapped A: to the source; this later --drive A= has to win
                    // over it.
                    return Setting{{"--drive A=" + ShellQuoted((t.Cwd() / "fehlt").string()), ""}};
                  },
                  "ist nicht vorhanden."},
        FaultCase{"A: empty", "c:\\ziel",
                  [](Faults& t) {
                    return Setting{{"--drive A=" + ShellQuoted(t.DriveD().string()), ""}};
                  },
                  "liegen keine Dateien."},
        FaultCase{"the target inside A:", "a:\\ziel", NothingToPrepare,
                  "ein Verzeichnis wird nicht in sich kopiert."},
        FaultCase{"a file in the way", "c:\\datei\\ziel",
                  [](Faults& t) {
                    install_testing::WriteBytes(t.Home() / "datei", "x");
                    return NothingToPrepare(t);
                  },
                  "kann nicht angelegt werden: Ein Teil des Pfades ist kein Verzeichnis."},
        FaultCase{"a target that cannot be created", "c:\\ziel\\px",
                  [](Faults& t) -> Setting {
                    if (auto mounted = MountedTarget(t, "ro")) {
                      return mounted;
                    }
                    // Permission bits do not stop root, so without a mount there is no fault to
                    // make.
                    if (::geteuid() == 0) {
                      return std::nullopt;
                    }
                    // No write permission, so px cannot be made inside. The folder stays empty,
                    // and the cleanup can still remove it.
                    fs::permissions(t.Home() / "ziel",
                                    fs::perms::owner_read | fs::perms::owner_exec);
                    return NothingToPrepare(t);
                  },
                  "kann nicht angelegt werden:"},
        FaultCase{"A: without the program", "c:\\ziel",
                  [](Faults& t) {
                    // One file keeps A: from counting as empty, so the missing px10 is what gets
                    // reported.
                    install_testing::WriteBytes(t.DriveD() / "INSTALL.EXE", "MZ");
                    return Setting{{"--drive A=" + ShellQuoted(t.DriveD().string()), ""}};
                  },
                  "fehlt das Programm px10. Bitte entpacke zuerst das ganze Archiv und starte "
                  "install aus dem entpackten Ordner."},
        FaultCase{"a read-only target", "c:\\ziel",
                  [](Faults& t) { return MountedTarget(t, "ro"); },
                  ") kann nicht beschrieben werden: Der Datenträger ist schreibgeschützt."},
        FaultCase{"a full target", "c:\\ziel",
                  [](Faults& t) { return MountedTarget(t, "size=64k"); },
                  "A:\\zahlen.dat kann nicht nach c:\\ziel\\ kopiert werden: "
                  "Der Datenträger ist voll."},
        FaultCase{"a full target below folders made for it", "c:\\ziel\\neu\\px",
                  [](Faults& t) { return MountedTarget(t, "size=64k"); },
                  "A:\\zahlen.dat kann nicht nach c:\\ziel\\neu\\px\\ kopiert werden: "
                  "Der Datenträger ist voll."}),
    testing_support::ByWhat());

TEST(InstallOptions, AMalformedDriveIsAUsageError) {
  // In turn: no equals sign, no folder, a digit for the letter, two letters, a colon for the
  // equals sign.
  for (const char* option : {"D", "D=", "1=/tmp", "DD=/tmp", "D:/tmp"}) {
    const std::string command = ShellQuoted(testing_support::ProgramPath("install")) + " --drive " +
                                ShellQuoted(option) + " --help >/dev/null 2>&1";
    // std::system returns a wait status, from which the exit status must be taken. A usage error
    // is 2, apart from the 1 of a failed install.
    EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 2) << option;
  }
}

} // namespace
