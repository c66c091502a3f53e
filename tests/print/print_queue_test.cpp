// Printing without --printer: PX10 printing on a print server of the test's
// own.
#include "print/print_server.h"
#include "print/task_sheets.h"
#include "support/play_run.h"
#include "support/silent_print_server.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using print_testing::kPrintingWait;
using print_testing::PrintServer;
using print_testing::ReadFile;
using testing_support::Play;

// Stops at the graph without pressing d, so one script can reach the graph without printing, and
// kPrintFromZeros differs from it by that key alone.
const std::string kToZerosGraph =
    "key Right\nkey Down\nkey Enter\ntype 1\nkey Tab\ntype 3\nkey PgDn\n";
const std::string kPrintFromZeros = kToZerosGraph + "key d\n";

// Each job titled after its task, as a print queue lists it.
TEST_F(PrintServer, EachSheetIsOneJobOfUtf8TextOnTheDefaultQueue) {
  // SetUp has cleared LPDEST and PRINTER and moved HOME, so the server's default is what leads
  // px10 to this queue.
  AddQueue(true);
  std::string script;
  std::vector<std::pair<std::string, std::string>> sheets; // title, text
  for (const auto& task : testing_support::TaskSheets()) {
    script += task.keys + "key d\nkey m\n";
    sheets.emplace_back(task.title, task.sheet);
  }
  const auto& first = testing_support::TaskSheets().front();
  // Two presses of d at one graph must give two jobs with equal title and text, not one merged
  // job.
  script += first.keys + "key d\nkey d\nsnap graph\n";
  sheets.insert(sheets.end(), 2, sheets.front());
  const auto run = Play("px10", script, kPrintingWait);
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.Snap("graph").TextAt(28, 50, 25), ">Weiter nach Tastendruck<");
  std::vector<std::pair<std::string, std::string>> jobs;
  // Jobs sorts by job number, so the comparison also checks the order; if jobs are still absent at
  // its deadline, it returns fewer and the comparison fails.
  for (const auto& job : Jobs(sheets.size())) {
    jobs.emplace_back(job.title, ReadFile(job.document));
  }
  EXPECT_EQ(jobs, sheets);
}

TEST_F(PrintServer, NoDefaultQueueIsNoPrinter) {
  // The queue exists but is not the default, so px10 must not pick it merely because it is there.
  AddQueue(false);
  const auto run = Play("px10", kPrintFromZeros + "snap error\nkey w\nsnap menu\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.Snap("error").TextAt(28, 4, 25), "Es ist der Fehler Nr. 24 ");
  EXPECT_EQ(run.Snap("menu").TextAt(19, 16, 25), "            Parabolix 1.0");
  // The backend writes a job's title file first, so even a half-stored job would leave something
  // in this folder.
  EXPECT_TRUE(fs::is_empty(base / "jobs"));
}

// A headless run loads the print server's library only when it prints.
TEST_F(PrintServer, TheLibraryIsLoadedWithTheFirstSheet) {
  AddQueue(true);
  // LD_DEBUG=files makes the dynamic loader report the files it loads on standard error, which the
  // checks below search in run.errors.
  const testing_support::PlayCommand showLoading{testing_support::ProgramPath("px10"),
                                                 kPrintingWait, "env LD_DEBUG=files", ""};
  const auto idle = Play(showLoading, kToZerosGraph + "snap graph\n");
  ASSERT_EQ(idle.status, 0) << idle.errors;
  EXPECT_EQ(idle.errors.find("libcups"), std::string::npos);
  const auto printing = Play(showLoading, kPrintFromZeros + "snap graph\n");
  ASSERT_EQ(printing.status, 0) << printing.errors;
  EXPECT_NE(printing.errors.find("file=libcups.so.2"), std::string::npos);
  EXPECT_EQ(Jobs(1).size(), 1u);
}

// A server that takes the connection but never answers.
TEST(SilentPrintServer, IsNoPrinterAfterTheWait) {
  const testing_support::SilentPrintServer server;
  // This test has no PrintServer fixture to set up the environment, so the launcher drops the
  // user's own queue choices for px10 alone.
  const std::string env = "env -u LPDEST -u PRINTER HOME='" + server.Folder().string() +
                          "' CUPS_SERVER='" + server.Socket().string() + "'";
  const auto run = Play({testing_support::ProgramPath("px10"), "--printer-timeout 0.3", env, ""},
                        kPrintFromZeros + "snap error\nkey w\nsnap menu\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.Snap("error").TextAt(28, 4, 25), "Es ist der Fehler Nr. 24 ");
  EXPECT_EQ(run.Snap("menu").TextAt(19, 16, 25), "            Parabolix 1.0");
}

} // namespace
