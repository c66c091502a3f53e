#include "platform/png_file.h"
#include "support/case_name.h"
#include "support/play_run.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <sys/wait.h>

namespace {

using testing_support::Play;

struct ScriptErrorCase {
  const char* script;
  const char* message;
};

class ScriptErrors : public testing::TestWithParam<ScriptErrorCase> {};

TEST_P(ScriptErrors, StopBeforeTheProgramStarts) {
  for (const char* program : {"px10", "install"}) {
    const auto run = Play(program, GetParam().script);
    EXPECT_EQ(run.status, 2) << program;
    EXPECT_TRUE(run.snaps.empty()) << program;
    const auto colon = run.errors.find(':');
    ASSERT_NE(colon, std::string::npos) << run.errors;
    EXPECT_EQ(run.errors.substr(run.errors.rfind("script.txt:")),
              std::string("script.txt:") + GetParam().message + "\n");
  }
}

INSTANTIATE_TEST_SUITE_P(
    All, ScriptErrors,
    testing::Values(ScriptErrorCase{"snap a\nfly 3\n", "2: unknown command 'fly'"},
                    ScriptErrorCase{"key Return\n", "1: unknown key name 'Return'"},
                    ScriptErrorCase{"\n# c\nclick 0 1\n", "3: bad row '0'"}),
    testing_support::ByIndex());

TEST(PlayInterface, SnapshotPictureIsTheTextScreen) {
  const auto run = Play("px10", "snap title\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  // Play() removes its folder; write one of our own to look at the picture.
  const std::string dir = testing::TempDir() + "px10-picture";
  std::system(("mkdir -p '" + dir + "' && printf 'snap title\\n' > '" + dir + "/s.txt'").c_str());
  const std::string command = "'" + testing_support::ProgramPath("px10") + "' --play '" + dir +
                              "/s.txt' --out '" + dir + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const auto picture = platform::ReadPng(dir + "/title.png");
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->width, 640);
  EXPECT_EQ(picture->height, 400);
  EXPECT_EQ(picture->At(0, 0), (platform::Rgb{0x00, 0x00, 0xAA}));     // menu bar: blue
  EXPECT_EQ(picture->At(320, 200), (platform::Rgb{0x00, 0xAA, 0xAA})); // cyan screen
}

TEST(PlayInterface, HelpAndVersionAnswerForBothPrograms) {
  for (const char* program : {"px10", "install"}) {
    for (const char* option : {"--help", "--version"}) {
      const std::string command =
          "'" + testing_support::ProgramPath(program) + "' " + option + " >/dev/null";
      EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 0) << program << option;
    }
    const std::string bad = "'" + testing_support::ProgramPath(program) + "' --bogus 2>/dev/null";
    EXPECT_EQ(WEXITSTATUS(std::system(bad.c_str())), 2) << program;
  }
}

TEST(PlayInterface, EndsWithStatusZeroWhenTheScriptIsUsedUp) {
  EXPECT_EQ(Play("px10", "").status, 0);
  EXPECT_EQ(Play("px10", "key Right 3\n").status, 0);
  EXPECT_EQ(Play("install", "").status, 0);
}

} // namespace
