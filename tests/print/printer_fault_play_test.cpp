// Printer faults from the graph screen end on the error screen and lead back
// to the menu.
#include "support/case_name.h"
#include "support/play_run.h"

#include <gtest/gtest.h>
#include <regex>
#include <sys/wait.h>

namespace {

using testing_support::Play;
using testing_support::Snapshot;

// Zeros 1 and 3, then "d".
const std::string kPrintFromZeros =
    "key Right\nkey Down\nkey Enter\ntype 1\nkey Tab\ntype 3\nkey PgDn\nkey d\n";

struct FaultCase {
  const char* what;
  const char* printer;
  int error;
};

void PrintTo(const FaultCase& c, std::ostream* out) {
  *out << c.what;
}

class PrinterFaultScreen : public testing::TestWithParam<FaultCase> {};

TEST_P(PrinterFaultScreen, ShowsTheErrorAndWReturnsToTheMenu) {
  const auto run = Play(
      "px10", kPrintFromZeros + "snap error\nkey W\nkey Enter\nsnap waiting\nkey w\nsnap menu\n",
      std::string("--printer '") + GetParam().printer + "'");
  ASSERT_EQ(run.status, 0) << run.errors;
  const Snapshot& error = run.Snap("error");
  EXPECT_EQ(error.mode, "mode 12");
  const std::regex line("   Es ist der Fehler Nr\\. " + std::to_string(GetParam().error) +
                        " in der Zeile [1-9][0-9]*  aufgetreten !.*");
  EXPECT_TRUE(std::regex_match(error.Row(28), line)) << error.Row(28);
  EXPECT_NE(error.Row(24).find("x² + -4x +  3"), std::string::npos) << "the graph screen stays";
  EXPECT_EQ(run.Snap("waiting").text, error.text);
  const Snapshot& menu = run.Snap("menu");
  EXPECT_EQ(menu.mode, "mode 0");
  EXPECT_EQ(menu.TextAt(19, 16, 25), "            Parabolix 1.0");
}

INSTANTIATE_TEST_SUITE_P(All, PrinterFaultScreen,
                         testing::Values(FaultCase{"NoSuchDevice", "/nonexistent/usb/lp0", 24},
                                         FaultCase{"Directory", "/", 24},
                                         FaultCase{"DeviceFull", "/dev/full", 27}),
                         testing_support::ByWhat());

TEST(PrinterOption, OnlyThePrintingProgramTakesIt) {
  const auto run = [](const std::string& program, const std::string& args) {
    const std::string command =
        "'" + testing_support::ProgramPath(program) + "' " + args + " >/dev/null 2>&1";
    return WEXITSTATUS(std::system(command.c_str()));
  };
  EXPECT_EQ(run("px10", "--printer /dev/null --version"), 0);
  EXPECT_EQ(run("px10", "--printer"), 2);
  EXPECT_EQ(run("install", "--printer /dev/null --version"), 2);
}

} // namespace
