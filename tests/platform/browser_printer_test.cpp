/*
 * Checks the printer port that gathers bytes between BeginDocument and EndDocument and then passes
 * title and text to a callback in one call. The port hands over UTF-8 with plain line feeds,
 * although it is fed code page bytes and CR LF line ends.
 */
#include "platform/web/printer.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using Sheets = std::vector<std::pair<std::string, std::string>>;

void SendAll(platform::PrinterPort& port, std::string_view bytes) {
  for (const char byte : bytes) {
    EXPECT_EQ(port.Send(static_cast<unsigned char>(byte)), std::nullopt);
  }
}

TEST(BrowserPrinter, HandsOverEachDocumentWholeAsTextLines) {
  Sheets sheets;
  const auto port = platform::MakeBrowserPrinter(
      [&](const std::string& title, const std::string& text) { sheets.emplace_back(title, text); });

  EXPECT_EQ(port->BeginDocument("Ergebnisausdruck"), std::nullopt);
  // Byte 0xFD must arrive as ² and 0x84 below as ä, each two bytes long in UTF-8.
  SendAll(*port, "y = x\xFD - 2\r\n");
  EXPECT_TRUE(sheets.empty()) << "nothing before the document ends";
  SendAll(*port, "Nullstellen : x01 = \x84\r\n\r\n");
  EXPECT_EQ(port->EndDocument(), std::nullopt);

  EXPECT_EQ(port->BeginDocument("Zwei"), std::nullopt);
  SendAll(*port, "S(-1 ;-2 )\r\n");
  EXPECT_EQ(port->EndDocument(), std::nullopt);

  EXPECT_EQ(sheets, (Sheets{{"Ergebnisausdruck", "y = x² - 2\nNullstellen : x01 = ä\n\n"},
                            {"Zwei", "S(-1 ;-2 )\n"}}));
}

TEST(BrowserPrinter, AnEndWithoutABeginningHandsOverNothing) {
  int handedOver = 0;
  const auto port =
      platform::MakeBrowserPrinter([&](const std::string&, const std::string&) { ++handedOver; });
  // An end with no open document still reports success but must not reach the callback; the
  // repeated end below is the same case after a real document, hence a count of 1.
  EXPECT_EQ(port->EndDocument(), std::nullopt);
  EXPECT_EQ(port->BeginDocument("Ergebnisausdruck"), std::nullopt);
  SendAll(*port, "a\r\n");
  EXPECT_EQ(port->EndDocument(), std::nullopt);
  EXPECT_EQ(port->EndDocument(), std::nullopt);
  EXPECT_EQ(handedOver, 1);
}

} // namespace
