// The Linux printers: the file or device named by --printer, the CUPS queue.
#include "platform/backend.h"
#include "platform/printers/printers.h"
#include "support/silent_print_server.h"

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using platform::PrinterFault;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

class FilePrinter : public testing::Test {
protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("px10-printer-" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Sends byte by byte and stops at the first fault, as a caller would. The cast keeps bytes above
  // 0x7F from turning negative.
  static std::optional<PrinterFault> SendAll(platform::PrinterPort& port, std::string_view text) {
    for (const char c : text) {
      if (const auto fault = port.Send(static_cast<unsigned char>(c))) {
        return fault;
      }
    }
    return std::nullopt;
  }
  static std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  fs::path dir;
};

TEST_F(FilePrinter, AppendsEachDocumentRaw) {
  const fs::path path = dir / "printer.out";
  // Text that is there before printing shows whether the printer appends or empties the file.
  std::ofstream(path) << "before\n";
  const auto port = platform::MakeFilePrinter(path.string());
  // The bytes 0x9F and 0xFD must arrive unchanged, not turned into UTF-8. The second round reuses
  // the port, so it has to work again after EndDocument.
  for (const std::string_view sheet : {"\x9F\xFD\r\n", "two\r\n"}) {
    EXPECT_EQ(port->BeginDocument("sheet"), std::nullopt);
    EXPECT_EQ(SendAll(*port, sheet), std::nullopt);
    EXPECT_EQ(port->EndDocument(), std::nullopt);
  }
  EXPECT_EQ(Contents(path), "before\n\x9F\xFD\r\ntwo\r\n");
}

TEST_F(FilePrinter, PathThatCannotBeOpenedIsNoPrinter) {
  // The first path lacks its parent folder, and the second is itself a folder that cannot be
  // written. Ending a document that never began is no fault.
  for (const fs::path& path : {dir / "missing" / "lp0", dir}) {
    const auto port = platform::MakeFilePrinter(path.string());
    EXPECT_EQ(port->BeginDocument("sheet"), PrinterFault::NotAnswering) << path;
    EXPECT_EQ(port->EndDocument(), std::nullopt);
  }
}

TEST_F(FilePrinter, FullDeviceIsOutOfPaper) {
  const auto port = platform::MakeFilePrinter("/dev/full");
  ASSERT_EQ(port->BeginDocument("sheet"), std::nullopt);
  // /dev/full opens normally and fails every write with "no space left". The fault comes back from
  // the very first byte, so Send may not hold bytes back until the document ends.
  EXPECT_EQ(port->Send('E'), PrinterFault::OutOfPaper);
  port->EndDocument();
}

// A pipe stands for a printer that may not be listening.
TEST_F(FilePrinter, PipeWithoutReaderDoesNotHangOrEndTheProgram) {
  const fs::path fifo = dir / "lp";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const auto port = platform::MakeFilePrinter(fifo.string());
  // An ordinary open for writing blocks until somebody reads the pipe. The printer has to notice
  // the missing reader and return.
  EXPECT_EQ(port->BeginDocument("sheet"), PrinterFault::NotAnswering);

  // Without O_NONBLOCK this open would in turn wait for a writer, and there is none yet.
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  ASSERT_EQ(port->BeginDocument("sheet"), std::nullopt);
  EXPECT_EQ(port->Send('E'), std::nullopt);
  char received = 0;
  // The byte can be read before EndDocument, so it was passed on at once.
  EXPECT_EQ(::read(reader, &received, 1), 1);
  EXPECT_EQ(received, 'E');
  ::close(reader);
  // Writing to a pipe whose reader is gone raises SIGPIPE, which by default ends the process. The
  // test going on at all is part of what is checked.
  EXPECT_EQ(port->Send('r'), PrinterFault::WriteFailed);
  port->EndDocument();
}

// A reader that stops reading: the pipe fills, then the printer does not answer.
TEST_F(FilePrinter, SilentReaderIsNoPrinterAfterTheWait) {
  const fs::path fifo = dir / "lp";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  // A small pipe fills quickly. The kernel may round the size up and returns what it really set,
  // so later checks use that number instead of 4096.
  const int capacity = ::fcntl(reader, F_SETPIPE_SZ, 4096);
  ASSERT_GT(capacity, 0);
  int waits = 0;
  // The printer gets the longest time to wait and a function to call while it waits.
  const auto port = platform::MakeFilePrinter(fifo.string(), {100ms, [&] { ++waits; }});
  ASSERT_EQ(port->BeginDocument("sheet"), std::nullopt);
  std::size_t sent = 0;
  std::optional<PrinterFault> fault;
  const auto start = std::chrono::steady_clock::now();
  // A byte is counted after it was accepted, so the one that meets the full pipe is left out. The
  // upper bound ends the loop if no fault ever comes.
  while (!(fault = port->Send(static_cast<unsigned char>('a' + sent % 26))) && sent < 1000000) {
    ++sent;
  }
  EXPECT_EQ(fault, PrinterFault::NotAnswering);
  // Checks the lower bound alone, since a busy computer may take longer.
  EXPECT_GE(std::chrono::steady_clock::now() - start, 100ms);
  EXPECT_GT(waits, 0) << "the program keeps answering while it waits";
  EXPECT_EQ(sent, static_cast<std::size_t>(capacity));
  // The buffer has room for one byte more than was sent, so a surplus byte would show in the
  // number read.
  std::string received(sent + 1, '\0');
  EXPECT_EQ(::read(reader, received.data(), received.size()), static_cast<ssize_t>(sent));
  EXPECT_EQ(received.substr(0, 3), "abc") << "what was sent stays sent";
  port->EndDocument();
  ::close(reader);
}

// Closing the window while the printer waits ends the program from inside Send.
TEST_F(FilePrinter, WhatTheWaitThrowsEndsTheWait) {
  const fs::path fifo = dir / "lp";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  // The limit of 60 seconds is far beyond the 30 checked below, so a quick end can come from the
  // exception alone.
  const auto port =
      platform::MakeFilePrinter(fifo.string(), {60s, [] { throw platform::ProgramExit{0}; }});
  ASSERT_EQ(port->BeginDocument("sheet"), std::nullopt);
  const auto start = std::chrono::steady_clock::now();
  // Nobody reads, and a million bytes are more than a pipe holds by default, so one of the calls
  // to Send must start to wait.
  EXPECT_THROW(
      {
        for (int i = 0; i < 1000000; ++i) {
          port->Send('x');
        }
      },
      platform::ProgramExit);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 30s) << "ended by the throw, not the wait";
  ::close(reader);
}

TEST(QueuePrinter, MissingPrintServerLibraryIsNoPrinter) {
  const auto port = platform::MakeQueuePrinter({}, "libpx10-no-such-library.so.2");
  // Capturing starts after the port was made, so the message has to come from BeginDocument: a
  // missing library is reported when printing starts.
  testing::internal::CaptureStderr();
  const auto fault = port->BeginDocument("sheet");
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_EQ(fault, PrinterFault::NotAnswering);
  EXPECT_NE(errors.find("cannot load the print server's library: libpx10-no-such-library.so.2"),
            std::string::npos)
      << errors;
  // After a failed start, Send keeps reporting the fault and EndDocument has nothing to finish.
  EXPECT_EQ(port->Send('x'), PrinterFault::NotAnswering);
  EXPECT_EQ(port->EndDocument(), std::nullopt);
}

// A print server that takes the connection and never answers; closing the
// window while the program waits for it ends the program from inside.
TEST(QueuePrinter, WhatTheWaitThrowsPassesOutOfTheServerWait) {
  // Declared before the port, so the server is still there when the port is destroyed. The
  // variables below lead the CUPS library to its socket and keep the user's own settings and
  // default queue out of the test.
  const testing_support::SilentPrintServer server;
  ::setenv("CUPS_SERVER", server.Socket().c_str(), 1);
  ::setenv("HOME", server.Folder().c_str(), 1);
  ::unsetenv("LPDEST");
  ::unsetenv("PRINTER");
  int waits = 0;
  const auto port = platform::MakeQueuePrinter({60s, [&] {
                                                  // Throwing on the third call shows that the wait
                                                  // calls the function repeatedly. The exception must
                                                  // leave BeginDocument as it is, not be turned into a
                                                  // printer fault.
                                                  if (++waits == 3) {
                                                    throw platform::ProgramExit{0};
                                                  }
                                                }});
  const auto start = std::chrono::steady_clock::now();
  EXPECT_THROW(port->BeginDocument("sheet"), platform::ProgramExit);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 30s) << "ended by the throw, not the wait";
  // Exactly three calls: after the exception the function is not called again.
  EXPECT_EQ(waits, 3);
}

} // namespace
