/*
 * Checks the conversion between UTF-8 and the DOS code page in both directions, and that FromUtf8
 * gives no value for text it cannot convert completely.
 */
#include "platform/codepage.h"

#include <gtest/gtest.h>

namespace {

TEST(CodePage, LiteralsBecomeDosBytes) {
  EXPECT_EQ("für"_cp, std::string_view("f\x81r"));
  EXPECT_EQ("ƒ²·│°ß"_cp, std::string_view("\x9F\xFD\xFA\xB3\xF8\xE1"));
  EXPECT_EQ("³"_cp, std::string_view("\xFC"));
  // Two characters share the byte 0xFC, so converting back cannot tell them apart.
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

// Only the shortest form of a character is one: "\xC0\xAF" is no "/".
TEST(CodePage, RejectsOverlongFormsAndStrayBytes) {
  // In order: overlong forms of two, three and four bytes, a lead byte followed by a plain "A", a
  // surrogate, a value above U+10FFFF, and a byte UTF-8 never uses.
  for (const char* bad : {"\xC0\xAF", "\xC1\x9C", "\xE0\x80\xAF", "\xF0\x80\x80\xAF", "\xC3\x41",
                          "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
    EXPECT_FALSE(platform::FromUtf8(bad).has_value()) << testing::PrintToString(bad);
  }
  EXPECT_EQ(platform::FromUtf8("/\xC3\xBC"), std::optional<std::string>("/\x81"));
}

TEST(CodePage, ZeroByteShowsAsBlank) {
  EXPECT_EQ(platform::ToUtf8(std::string(1, '\0')), " ");
}

} // namespace
