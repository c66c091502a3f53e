#include "platform/codepage.h"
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
    ASSERT_EQ(byte.size(), 1u);
    EXPECT_EQ(platform::PrinterUtf8(static_cast<unsigned char>(byte[0])), text);
  }
}

} // namespace
