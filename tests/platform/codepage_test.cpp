#include "platform/codepage.h"

#include <gtest/gtest.h>

namespace {

TEST(CodePage, LiteralsBecomeDosBytes) {
  EXPECT_EQ("für"_cp, std::string_view("f\x81r"));
  EXPECT_EQ("ƒ²·│°ß"_cp, std::string_view("\x9F\xFD\xFA\xB3\xF8\xE1"));
  EXPECT_EQ("³"_cp, std::string_view("\xFC"));
  EXPECT_EQ("ⁿ"_cp, "³"_cp);
  EXPECT_EQ(""_cp.size(), 0u);
}

TEST(CodePage, RoundTripsThroughUtf8) {
  const std::string utf8 = "Lernprogramm für Schüler ÄÖÜ äöü ß ƒ(x) x² ╔═╗";
  const auto bytes = platform::FromUtf8(utf8);
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(platform::ToUtf8(*bytes), utf8);
}

TEST(CodePage, RejectsCharactersWithoutByte) {
  EXPECT_FALSE(platform::FromUtf8("€").has_value());
  EXPECT_FALSE(platform::FromUtf8("\xC3").has_value());
}

TEST(CodePage, ZeroByteShowsAsBlank) {
  EXPECT_EQ(platform::ToUtf8(std::string(1, '\0')), " ");
}

} // namespace
