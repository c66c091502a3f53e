// Printer faults from the graph screen end on the error screen and lead back
// to the menu.
#include "platform/codepage.h"
#include "print/task_sheets.h"
#include "support/case_name.h"
#include "support/play_run.h"

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <poll.h>
#include <regex>
#include <sstream>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using testing_support::Play;
using testing_support::Snapshot;

// Zeros 1 and 3, then "d".
const std::string kPrintFromZeros =
    "key Right\nkey Down\nkey Enter\ntype 1\nkey Tab\ntype 3\nkey PgDn\nkey d\n";

// The error is the number that the error screen must show for this printer path.
struct FaultCase {
  const char* what;
  const char* printer;
  int error;
};

// The line number in the message may be any positive one, so these tests need no change when
// statements move. The pattern has to cover a whole screen row, hence the leading spaces and the
// open end.
std::regex ErrorLine(int error) {
  return std::regex("   Es ist der Fehler Nr\\. " + std::to_string(error) +
                    " in der Zeile [1-9][0-9]*  aufgetreten !.*");
}

// GoogleTest finds this by the argument's type and shows the case's name in its messages instead
// of raw bytes.
void PrintTo(const FaultCase& c, std::ostream* out) {
  *out << c.what;
}

class PrinterFaultScreen : public testing::TestWithParam<FaultCase> {};

TEST_P(PrinterFaultScreen, ShowsTheErrorAndWReturnsToTheMenu) {
  // Capital W and Enter must leave the error screen up, which the snapshot "waiting" proves; then
  // small w goes to the menu.
  const auto run = Play(
      "px10", kPrintFromZeros + "snap error\nkey W\nkey Enter\nsnap waiting\nkey w\nsnap menu\n",
      std::string("--printer '") + GetParam().printer + "'");
  ASSERT_EQ(run.status, 0) << run.errors;
  const Snapshot& error = run.Snap("error");
  EXPECT_EQ(error.mode, "mode 12");
  EXPECT_TRUE(std::regex_match(error.Row(28), ErrorLine(GetParam().error))) << error.Row(28);
  // Zeros 1 and 3 give (x - 1)(x - 3) = x² - 4x + 3, the function still to be read above the
  // error.
  EXPECT_NE(error.Row(24).find("x² + -4x +  3"), std::string::npos) << "the graph screen stays";
  EXPECT_EQ(run.Snap("waiting").text, error.text);
  const Snapshot& menu = run.Snap("menu");
  EXPECT_EQ(menu.mode, "mode 0");
  EXPECT_EQ(menu.TextAt(19, 16, 25), "            Parabolix 1.0");
}

// The first two paths cannot be opened for writing, which counts as no printer. /dev/full opens,
// but its writes fail for lack of space, so it gives 27 instead.
INSTANTIATE_TEST_SUITE_P(All, PrinterFaultScreen,
                         testing::Values(FaultCase{"NoSuchDevice", "/nonexistent/usb/lp0", 24},
                                         FaultCase{"Directory", "/", 24},
                                         FaultCase{"DeviceFull", "/dev/full", 27}),
                         testing_support::ByWhat());

// Printers that fail partway through: a device that is full after some bytes,
// a reader that goes away after some bytes, a reader that stops reading.
enum class MidSheet { DeviceFull, ReaderGone, ReaderSilent };

struct MidSheetCase {
  const char* what;
  MidSheet kind;
  int error;
};

void PrintTo(const MidSheetCase& c, std::ostream* out) {
  *out << c.what;
}

class PrinterFaultMidSheet : public testing::TestWithParam<MidSheetCase> {
protected:
  static constexpr int kPresses = 20;       // sheets enough to fill a small pipe
  static constexpr std::size_t kKept = 300; // bytes a fault comes after
  // The file starts with 1048576 - 300 = 1048276 filler bytes, so exactly kKept more fit under the
  // limit.
  static constexpr std::size_t kFileLimit = 1 << 20;
  static constexpr int kPipeSize = 4096;

  // The process number and the case name in the folder's name keep test processes running side by
  // side apart.
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("px10-midsheet-" + std::to_string(::getpid()) + "-" + GetParam().what);
    std::filesystem::create_directories(dir);
    printer = dir / "lp";
    // The printer gets code-page bytes, so the expected text is converted before it is compared
    // with what arrived.
    const std::string sheet =
        platform::FromUtf8(testing_support::TaskSheets().front().sheet).value();
    for (int i = 0; i < kPresses; ++i) {
      sheets += sheet;
    }
    // With 4396 bytes or fewer, the pipe could take everything left after the first 300 bytes, and
    // px10 would never be stopped in mid-sheet.
    ASSERT_GT(sheets.size(), kKept + kPipeSize);
  }
  void TearDown() override {
    if (reader >= 0) {
      ::close(reader);
    }
    std::filesystem::remove_all(dir);
  }

  // The read end is opened before px10 starts, and without blocking, as a plain open would wait
  // for a writer. If px10 inherited it, the pipe would still have a reader after the test closes
  // its own, and the write would not fail.
  void OpenPipe() {
    ASSERT_EQ(::mkfifo(printer.c_str(), 0600), 0);
    reader = ::open(printer.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); // px10 must not hold it
    ASSERT_GE(reader, 0);
    // The call returns the size really set, which the kernel may round up; the checks count on
    // exactly 4096.
    ASSERT_EQ(::fcntl(reader, F_SETPIPE_SZ, kPipeSize), kPipeSize);
  }

  // Reads up to count bytes as they come, for at most the time a run may take.
  std::string ReadFromPipe(std::size_t count) const {
    std::string got;
    char buffer[512];
    pollfd ready{reader, POLLIN, 0};
    // Linux reports no hangup on a pipe that no writer has opened yet, so this also waits for px10
    // to start.
    while (got.size() < count && ::poll(&ready, 1, 30000) > 0) {
      // Never takes more than is still wanted, so that the caller gets exactly kKept bytes even if
      // whole sheets are waiting.
      const ssize_t n = ::read(reader, buffer, std::min(sizeof buffer, count - got.size()));
      if (n <= 0) {
        break;
      }
      got.append(buffer, static_cast<std::size_t>(n));
    }
    return got;
  }

  // Then px10 waits in the middle of a sheet: the reader going away now is a
  // failed write, not a printer missing at the start of the next sheet.
  void WaitUntilThePipeIsFull() const {
    // Gives up after 3000 waits of 10 ms, about 30 seconds, so a px10 that ended early cannot hang
    // the test.
    for (int tries = 0; tries < 3000; ++tries) {
      int waiting = 0;
      // FIONREAD gives the bytes not yet read; from 4096 - 300 = 3796 on the pipe counts as full.
      if (::ioctl(reader, FIONREAD, &waiting) != 0 ||
          waiting >= kPipeSize - static_cast<int>(kKept)) {
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  std::filesystem::path dir;
  std::filesystem::path printer;
  std::string sheets; // what the printer would get without a fault
  // Is -1 while no pipe is open. The reader thread closes it and puts -1 back, so TearDown, which
  // runs after the join, does not close it twice.
  int reader = -1;
};

// Presses d often enough to run into the fault, then leaves the error screen and does the same
// task again, to show that the fault left nothing behind in the program.
TEST_P(PrinterFaultMidSheet, KeepsTheBytesBeforeAndTheProgramGoesOn) {
  const auto& task = testing_support::TaskSheets().front();
  const std::string script = task.keys + "snap graph\nkey d " + std::to_string(kPresses) +
                             "\nsnap error\nkey w\nsnap menu\n" + task.keys + "snap again\n";
  std::string args = "--printer '" + printer.string() + "'";
  std::string launcher;
  std::string received;
  std::thread pipeReader;
  switch (GetParam().kind) {
  case MidSheet::DeviceFull:
    // A file at its size limit stands for a device that is full.
    std::ofstream(printer, std::ios::binary) << std::string(kFileLimit - kKept, '#');
    // The limit holds for px10 only, as prlimit starts it; the test itself stays free to write.
    launcher = "prlimit --fsize=" + std::to_string(kFileLimit);
    break;
  case MidSheet::ReaderGone:
    // Must come before the thread starts and before Play, since both need the pipe to exist.
    OpenPipe();
    pipeReader = std::thread([&] {
      received = ReadFromPipe(kKept);
      WaitUntilThePipeIsFull();
      ::close(std::exchange(reader, -1));
    });
    break;
  case MidSheet::ReaderSilent:
    OpenPipe();
    // Nobody reads during the run, so px10 has to give up by itself; the short wait keeps the test
    // quick.
    args += " --printer-timeout 0.2";
    break;
  }
  const auto run = Play({testing_support::ProgramPath("px10"), args, launcher, ""}, script);
  // Joined before received is read and before an assertion can leave the test: destroying a thread
  // that is still joinable ends the whole process.
  if (pipeReader.joinable()) {
    pipeReader.join();
  }
  if (GetParam().kind == MidSheet::DeviceFull) {
    std::ifstream in(printer, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // Cuts off the filler, leaving only what px10 appended.
    received = bytes.str().substr(kFileLimit - kKept);
  } else if (GetParam().kind == MidSheet::ReaderSilent) {
    // The test's open read end keeps the bytes in the pipe after px10 has ended. Asking for more
    // than it can hold reads up to its end.
    received = ReadFromPipe(sheets.size());
    EXPECT_EQ(received.size(), static_cast<std::size_t>(kPipeSize)) << "a full pipe";
  }

  ASSERT_EQ(run.status, 0) << run.errors;
  const Snapshot& error = run.Snap("error");
  EXPECT_TRUE(std::regex_match(error.Row(28), ErrorLine(GetParam().error))) << error.Row(28);
  if (GetParam().kind != MidSheet::ReaderSilent) {
    // A silent reader is left out because there the whole pipe of 4096 bytes was filled, as
    // checked above.
    EXPECT_EQ(received.size(), kKept);
  }
  EXPECT_EQ(received, sheets.substr(0, received.size())) << "the bytes before the fault";
  EXPECT_EQ(run.Snap("menu").TextAt(19, 16, 25), "            Parabolix 1.0");
  EXPECT_EQ(run.Snap("again").text, run.Snap("graph").text);
}

// Lack of space gives 27, a reader that is gone 57, and a wait that runs out 24.
INSTANTIATE_TEST_SUITE_P(All, PrinterFaultMidSheet,
                         testing::Values(MidSheetCase{"DeviceFull", MidSheet::DeviceFull, 27},
                                         MidSheetCase{"ReaderGone", MidSheet::ReaderGone, 57},
                                         MidSheetCase{"ReaderSilent", MidSheet::ReaderSilent, 24}),
                         testing_support::ByWhat());

// With --version an accepted command line ends with 0 without starting a session, so the status
// tells only whether the options were taken; 2 means refused.
TEST(PrinterOption, OnlyThePrintingProgramTakesIt) {
  const auto run = [](const std::string& program, const std::string& args) {
    const std::string command =
        "'" + testing_support::ProgramPath(program) + "' " + args + " >/dev/null 2>&1";
    return WEXITSTATUS(std::system(command.c_str()));
  };
  EXPECT_EQ(run("px10", "--printer /dev/null --version"), 0);
  EXPECT_EQ(run("px10", "--printer"), 2);
  EXPECT_EQ(run("install", "--printer /dev/null --version"), 2);
  EXPECT_EQ(run("px10", "--printer-timeout 0.5 --version"), 0);
  // Zero, a negative number, a word, a far too large number and an empty value are all refused.
  for (const char* bad : {"0", "-1", "x", "1e9", ""}) {
    EXPECT_EQ(run("px10", std::string("--printer-timeout '") + bad + "' --version"), 2) << bad;
  }
  EXPECT_EQ(run("install", "--printer-timeout 1 --version"), 2);
}

} // namespace
