/*
 * Checks how signed numbers are fitted into the text of an equation. SignedTerm puts one of two
 * pieces before a number depending on its sign, SignVariant turns the signs of two numbers into a
 * row index, and SignVariantLine sets two numbers between the pieces of such a row.
 */
#include "display/equation_text.h"
#include "platform/codepage.h"
#include "support/case_name.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// For 3 the piece " + " meets the number's own sign blank, hence two blanks before the 3; for -1
// the piece is a single blank and the minus comes from the number.
TEST(SignedTerm, TheNumberBringsItsSignOrTheBlankAfterThePlus) {
  const std::string line =
      "(x" + SignedTerm(3, " + ", " ") + std::string(")²"_cp) + SignedTerm(-1, " + ", " ");
  EXPECT_EQ(line, "(x +  3)² -1"_cp);
  EXPECT_EQ(SignedTerm(-2.5, "x + ", "x "), "x -2.5");
}

TEST(SignedTerm, ZeroTakesThePlusPiece) {
  EXPECT_EQ(SignedTerm(0, "+", ""), "+ 0");
  EXPECT_EQ(SignedTerm(-0.0, "+", ""), "+ 0");
}

struct VariantCase {
  double first;
  double second;
  int variant;
};

class SignVariantCases : public testing::TestWithParam<VariantCase> {};

TEST_P(SignVariantCases, PicksTheRowOfTheTable) {
  EXPECT_EQ(SignVariant(GetParam().first, GetParam().second), GetParam().variant)
      << GetParam().first << ", " << GetParam().second;
}

// The index is 2 for a negative first number plus 1 for a negative second one. Zero of either sign
// counts as not negative, so -0.5 and 0 give 2, while even -1e-300 counts as negative.
INSTANTIATE_TEST_SUITE_P(AllSigns, SignVariantCases,
                         testing::Values(VariantCase{3, 2, 0}, VariantCase{0, -0.0, 0},
                                         VariantCase{3, -1, 1}, VariantCase{-0.5, 0, 2},
                                         VariantCase{-1, -1e-300, 3}),
                         testing_support::ByField<&VariantCase::first>{});

TEST(SignVariantLine, TheVariantsRowFramesTheTwoNumbers) {
  constexpr SignVariantTable kTable = {{{"a", "b"}, {"c", "d"}, {"e", "f"}, {"g", "h"}}};
  EXPECT_EQ(SignVariantLine(kTable, 0, 1, 2), "a 1b 2");
  EXPECT_EQ(SignVariantLine(kTable, 3, -1, -0.5), "g-1h-.5");
}

} // namespace
