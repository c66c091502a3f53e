#include "platform/codepage.h"
#include "platform/printer_port.h"

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::PrinterFault;
namespace fs = std::filesystem;

TEST(PrinterUtf8, KeepsControlBytesAndShowsEveryOtherAsOnScreen) {
  EXPECT_EQ(platform::PrinterUtf8('\r'), "\r");
  EXPECT_EQ(platform::PrinterUtf8('\n'), "\n");
  EXPECT_EQ(platform::PrinterUtf8('A'), "A");
  EXPECT_EQ(platform::PrinterUtf8(' '), " ");
  for (const char* text : {"ƒ", "²", "ü", "ß", "·", "│", "°"}) {
    const auto byte = platform::FromUtf8(text).value();
    ASSERT_EQ(byte.size(), 1u);
    EXPECT_EQ(platform::PrinterUtf8(static_cast<unsigned char>(byte[0])), text);
  }
}

class FilePrinter : public testing::Test {
protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("px10-printer-" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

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
  std::ofstream(path) << "before\n";
  const auto port = platform::MakeFilePrinter(path.string());
  for (const std::string_view sheet : {"\x9F\xFD\r\n", "two\r\n"}) {
    EXPECT_EQ(port->BeginDocument("sheet"), std::nullopt);
    EXPECT_EQ(SendAll(*port, sheet), std::nullopt);
    EXPECT_EQ(port->EndDocument(), std::nullopt);
  }
  EXPECT_EQ(Contents(path), "before\n\x9F\xFD\r\ntwo\r\n");
}

TEST_F(FilePrinter, PathThatCannotBeOpenedIsNoPrinter) {
  for (const fs::path& path : {dir / "missing" / "lp0", dir}) {
    const auto port = platform::MakeFilePrinter(path.string());
    EXPECT_EQ(port->BeginDocument("sheet"), PrinterFault::NotAnswering) << path;
    EXPECT_EQ(port->EndDocument(), std::nullopt);
  }
}

TEST_F(FilePrinter, FullDeviceIsOutOfPaper) {
  const auto port = platform::MakeFilePrinter("/dev/full");
  ASSERT_EQ(port->BeginDocument("sheet"), std::nullopt);
  EXPECT_EQ(port->Send('E'), PrinterFault::OutOfPaper);
  port->EndDocument();
}

// A pipe stands for a printer that may not be listening.
TEST_F(FilePrinter, PipeWithoutReaderDoesNotHangOrEndTheProgram) {
  const fs::path fifo = dir / "lp";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const auto port = platform::MakeFilePrinter(fifo.string());
  EXPECT_EQ(port->BeginDocument("sheet"), PrinterFault::NotAnswering);

  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  ASSERT_EQ(port->BeginDocument("sheet"), std::nullopt);
  EXPECT_EQ(port->Send('E'), std::nullopt);
  char received = 0;
  EXPECT_EQ(::read(reader, &received, 1), 1);
  EXPECT_EQ(received, 'E');
  ::close(reader);
  EXPECT_EQ(port->Send('r'), PrinterFault::WriteFailed);
  port->EndDocument();
}

} // namespace
