/*
 * Starts the two programs px10 and install as separate processes with scripts and options and
 * checks their exit status, error text and snapshot files. Status 0 stands for a run that went
 * through and 2 for an argument or script that is refused before the program starts. Play runs a
 * script text; the PlayArguments fixture builds its own command line for the shell, with a script
 * file and a folder that last for one test.
 */
#include "platform/headless/png_file.h"
#include "support/case_name.h"
#include "support/play_run.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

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
    // The first line of some scripts is valid, yet no snapshot may be there: the whole script is
    // checked before its first command is carried out.
    EXPECT_TRUE(run.snaps.empty()) << program;
    const auto colon = run.errors.find(':');
    ASSERT_NE(colon, std::string::npos) << run.errors;
    // Whatever stands before the script's file name, such as its folder, is left out of the
    // comparison.
    EXPECT_EQ(run.errors.substr(run.errors.rfind("script.txt:")),
              std::string("script.txt:") + GetParam().message + "\n");
  }
}

INSTANTIATE_TEST_SUITE_P(
    All, ScriptErrors,
    testing::Values(ScriptErrorCase{"snap a\nfly 3\n", "2: unknown command 'fly'"},
                    ScriptErrorCase{"key Return\n", "1: unknown key name 'Return'"},
                    ScriptErrorCase{"\n# c\nclick 0 1\n", "3: bad row '0'"},
                    ScriptErrorCase{"key Enter\nsnap ../escaped\n",
                                    "2: bad snapshot name '../escaped': letters, digits, '-', '_' "
                                    "and '.' (not first), at most 100 characters"}),
    testing_support::ByField<&ScriptErrorCase::script>{});

// Runs a program with arguments in a shell; its status and standard error.
struct Outcome {
  int status = -1;
  std::string errors;
};

class PlayArguments : public testing::Test {
protected:
  void SetUp() override {
    // The process number keeps test programs that run at the same time out of each other's folder.
    dir = std::filesystem::temp_directory_path() / ("px10-args-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    script = (dir / "script.txt").string();
    // The unnamed stream closes at the end of this statement, so the script is complete on disk
    // before a program reads it.
    std::ofstream(script) << "snap title\n";
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // args goes to the shell as it is, so callers put their own quotes round paths and empty values.
  // Standard error is caught in a file inside dir.
  Outcome Run(const std::string& program, const std::string& args) const {
    const std::string errors = (dir / "errors").string();
    const std::string command = "'" + testing_support::ProgramPath(program) + "' " + args +
                                " >/dev/null 2>'" + errors + "'";
    const int raw = std::system(command.c_str());
    std::ifstream in(errors);
    std::ostringstream text;
    text << in.rdbuf();
    // std::system gives a wait status, not an exit code; -1 marks a run without one, for example
    // after a signal.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, text.str()};
  }

  std::filesystem::path dir;
  std::string script;
};

TEST_F(PlayArguments, UnusableScriptsAndOutFoldersStopBeforeTheStart) {
  const std::string file = (dir / "a-file").string();
  std::ofstream(file) << "x";
  const std::string folder = dir.string();
  struct Case {
    std::string args;
    std::string message;
  };
  const Case cases[] = {
      {"--play '" + folder + "'", folder + ":0: cannot read the script\n"},
      {"--play /dev/zero", "/dev/zero:0: the script is longer than 16 MB\n"},
      {"--play '" + script + "' --out '" + file + "'", ": --out '" + file + "' is not a folder\n"},
      {"--play '" + script + "' --out ''", ": --out needs a folder name\n"},
      {"--play '" + script + "' --out '" + file + "/sub'",
       ": cannot create the folder '" + file + "/sub': Not a directory\n"},
      // Not even root may create files there.
      {"--play '" + script + "' --out /proc", ": cannot write into the folder '/proc'\n"},
  };
  for (const char* program : {"px10", "install"}) {
    for (const Case& c : cases) {
      const Outcome outcome = Run(program, c.args);
      EXPECT_EQ(outcome.status, 2) << program << " " << c.args;
      // Only the end of the error text is compared; this check keeps the subtraction below from
      // wrapping round when the text is too short.
      ASSERT_GE(outcome.errors.size(), c.message.size()) << program << " " << c.args;
      EXPECT_EQ(outcome.errors.substr(outcome.errors.size() - c.message.size()), c.message)
          << program << " " << c.args;
    }
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "title.txt"));
}

TEST_F(PlayArguments, MissingOutFolderIsCreated) {
  const auto out = dir / "new" / "deeper";
  EXPECT_EQ(Run("px10", "--play '" + script + "' --out '" + out.string() + "'").status, 0);
  EXPECT_TRUE(std::filesystem::exists(out / "title.txt"));
  EXPECT_TRUE(std::filesystem::exists(out / "title.png"));
  // A default iterator is the end, so this counts the entries: the text and the picture and
  // nothing else.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out), {}), 2) << "no probe left";
}

TEST(PlayInterface, SnapshotPictureIsTheTextScreen) {
  const auto run = Play("px10", "snap title\n", "", testing_support::Pictures::Read);
  ASSERT_EQ(run.status, 0) << run.errors;
  const platform::Picture& picture = run.PictureOf("title");
  // 80 by 25 cells of 8 by 16 pixels make 640 by 400.
  EXPECT_EQ(picture.width, 640);
  EXPECT_EQ(picture.height, 400);
  EXPECT_EQ(picture.At(0, 0), (platform::Rgb{0x00, 0x00, 0xAA}));     // menu bar: blue
  EXPECT_EQ(picture.At(320, 200), (platform::Rgb{0x00, 0xAA, 0xAA})); // cyan screen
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

// --scale takes a whole step of the window, 1 to 10, and nothing else; a
// headless run takes it and shows nothing of it.
TEST_F(PlayArguments, ScaleTakesAWholeStepFrom1To10) {
  for (const char* program : {"px10", "install"}) {
    for (const char* step : {"1", "2", "10"}) {
      EXPECT_EQ(Run(program, std::string("--scale ") + step + " --play '" + script + "' --out '" +
                                 dir.string() + "'")
                    .status,
                0)
          << program << " --scale " << step;
    }
    for (const char* step : {"0", "11", "-1", "2.5", "x", ""}) {
      // --version would end the run with status 0, so a 2 can only come from the step. The quotes
      // keep the empty step an argument of its own; without them --scale would take --version for
      // its value.
      const Outcome outcome = Run(program, std::string("--scale '") + step + "' --version");
      EXPECT_EQ(outcome.status, 2) << program << " --scale '" << step << "'";
      EXPECT_NE(outcome.errors.find("unknown or incomplete option '--scale'"), std::string::npos)
          << outcome.errors;
    }
  }
}

TEST(PlayInterface, EndsWithStatusZeroWhenTheScriptIsUsedUp) {
  EXPECT_EQ(Play("px10", "").status, 0);
  // The script runs out while the program still waits for input, which is a regular end too.
  EXPECT_EQ(Play("px10", "key Right 3\n").status, 0);
  EXPECT_EQ(Play("install", "").status, 0);
}

} // namespace
