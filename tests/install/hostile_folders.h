// The installer in a shared folder that others have prepared, as a play
// run: A: with a file and the program, the target drive X:, and a victim
// beside them that nothing may touch.
#pragma once

#include "install/install_folders.h"
#include "support/play_run.h"

#include <gtest/gtest.h>
#include <string>

namespace install_testing {

class Hostile : public testing::Test {
protected:
  Hostile() {
    fs::create_directories(A());
    fs::create_directories(Base() / "cwd");
    fs::create_directories(Base() / "home");
    WriteBytes(A() / "a.txt", "neu");
    WriteBytes(A() / "px10", "#!/bin/sh\n");
    fs::create_directories(Target());
    WriteBytes(Victim(), "ORIGINAL");
    fs::permissions(Victim(), fs::perms::owner_read | fs::perms::owner_write);
  }
  // Two levels below the test's own folder, so that a ".." too many stays in it.
  fs::path Base() const { return place.path() / "in"; }
  fs::path A() const { return Base() / "src"; }
  fs::path X() const { return Base() / "tgt"; }
  fs::path Target() const { return X() / "ziel"; }
  fs::path Victim() const { return Base() / "victim"; }

  testing_support::PlayResult Run(const std::string& targetDir = "x:\\ziel") {
    // A hang must end the test, not the suite.
    using testing_support::ShellQuoted;
    return testing_support::Play(
        testing_support::PlayCommand{testing_support::ProgramPath("install"),
                                     "--drive A=" + ShellQuoted(A().string()) +
                                         " --drive X=" + ShellQuoted(X().string()) +
                                         " --drive C=" + ShellQuoted((Base() / "home").string()),
                                     "timeout -k 2 20", (Base() / "cwd").string()},
        InstallInto(targetDir));
  }
  void ExpectVictimUntouched() {
    EXPECT_FALSE(fs::is_symlink(Victim()));
    EXPECT_EQ(ReadBytes(Victim()), "ORIGINAL");
    EXPECT_EQ(fs::status(Victim()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  }
  TempFolder place{"hostile"};
};

} // namespace install_testing
