// The installer of the build tree copying from a small drive A: into a
// fresh home as C:, run on play scripts.
#pragma once

#include "install/install_folders.h"
#include "support/play_run.h"

#include <gtest/gtest.h>
#include <string>

namespace install_testing {

// Installs into targetDir, then snaps the report.
inline std::string InstallScript(const std::string& targetDir) {
  return InstallInto(targetDir) + "snap report\n";
}

// The installer of the build tree with a small drive A: and a fresh home as C:.
class InstallCopy : public testing::Test {
public:
  fs::path Home() const { return home.path(); }
  fs::path Cwd() const { return cwd.path(); }
  fs::path DriveD() const { return driveD.path(); }

protected:
  testing_support::PlayResult Run(const std::string& script, const std::string& moreArgs = "",
                                  const std::string& prefix = "") {
    return testing_support::Play(
        testing_support::PlayCommand{
            testing_support::ProgramPath("install"),
            "--drive A=" + testing_support::ShellQuoted(source.folder.str()) +
                " --drive C=" + testing_support::ShellQuoted(home.str()) + " " + moreArgs,
            prefix, cwd.str()},
        script);
  }
  void ExpectAllCopiedInto(const fs::path& folder) {
    EXPECT_EQ(NamesIn(folder), InstalledNames(SmallDistribution::kFiles));
    for (const char* name : SmallDistribution::kFiles) {
      ExpectCopied(source.folder.path(), folder, name);
    }
  }
  SmallDistribution source;
  TempFolder home{"home"};
  TempFolder cwd{"cwd"};
  TempFolder driveD{"drive-d"};
};

} // namespace install_testing
