#include "platform/codepage.h"
#include "platform/machine.h"
#include "platform/printer_port.h"

#include <gtest/gtest.h>

namespace {

TEST(PrinterUtf8, KeepsControlBytesAndShowsEveryOtherAsOnScreen) {
  EXPECT_EQ(platform::PrinterUtf8('\r'), "\r");
  EXPECT_EQ(platform::PrinterUtf8('\n'), "\n");
  EXPECT_EQ(platform::PrinterUtf8('A'), "A");
  EXPECT_EQ(platform::PrinterUtf8(' '), " ");
  for (const char* text : {"ƒ", "²", "ü", "ß", "·", "│", "°"}) {
    const auto byte = platform::FromUtf8(text).value();
    // A sample such as ƒ takes two bytes in UTF-8 but must be one in the code page; otherwise
    // byte[0] below would test just a part of it.
    ASSERT_EQ(byte.size(), 1u);
    EXPECT_EQ(platform::PrinterUtf8(static_cast<unsigned char>(byte[0])), text);
  }
}

// A machine with no printer connected has one that never answers, as a
// printer switched off: the sheet is the error of a printer not answering.
TEST(Machine, WithoutAPrinterConnectedHasOneThatNeverAnswers) {
  struct NoInput : platform::Backend {
    void AwaitInput(platform::Machine&) override {}
    void Beep(platform::Machine&) override {}
  } backend;
  platform::Machine machine(backend);
  platform::PrinterPort& printer = machine.Printer();
  EXPECT_EQ(printer.BeginDocument("Ergebnisausdruck"), platform::PrinterFault::NotAnswering);
  EXPECT_EQ(printer.Send('E'), platform::PrinterFault::NotAnswering);
  EXPECT_EQ(printer.EndDocument(), std::nullopt);
}

} // namespace
