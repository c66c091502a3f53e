/*
 * Checks reading a number from the start of a text. ReadNumber takes the longest beginning that
 * forms a number and ignores the rest, gives 0 when there is none, and stays within the finite
 * doubles when the value is out of range. The tables run through one parameterized test that
 * compares the doubles exactly.
 */
#include "display/number_text.h"
#include "support/case_name.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

struct ReadCase {
  const char* text;
  double value;
};

class ReadNumberCases : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumberCases, ReadsTheReadableBeginning) {
  EXPECT_EQ(ReadNumber(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

// The exponent letter may be E or D in either case, so "1D3" is 1000. Blanks, tabs and line feeds
// before the number are skipped.
INSTANTIATE_TEST_SUITE_P(Numbers, ReadNumberCases,
                         testing::Values(ReadCase{"7", 7}, ReadCase{"+4", 4}, ReadCase{"-.5", -0.5},
                                         ReadCase{"5.", 5}, ReadCase{"0.1", 0.1},
                                         ReadCase{"-12.75", -12.75}, ReadCase{" \t\n7", 7},
                                         ReadCase{"1e2", 100}, ReadCase{"2.5E-3", 0.0025},
                                         ReadCase{"1D3", 1000}, ReadCase{"1d-2", 0.01},
                                         ReadCase{"-3e+1", -30}, ReadCase{"0000.0625", 0.0625},
                                         ReadCase{"12345678901234567890", 12345678901234567890.0},
                                         ReadCase{"4.94065645841247E-324", 4.94065645841247E-324}),
                         testing_support::ByField<&ReadCase::text>{});

// An exponent counts only if digits follow it: "1.5e+" falls back to 1.5. A comma or a blank ends
// the number, so "1 000" is 1, and an exponent takes no fraction, so "1e2.5" is 100.
INSTANTIATE_TEST_SUITE_P(StopsWhereThePatternEnds, ReadNumberCases,
                         testing::Values(ReadCase{" 2,5", 2}, ReadCase{"1,5", 1}, ReadCase{"3x", 3},
                                         ReadCase{"12.5.3", 12.5}, ReadCase{"1 000", 1},
                                         ReadCase{"1.5e", 1.5}, ReadCase{"1.5e+", 1.5},
                                         ReadCase{"2E-x", 2}, ReadCase{"1e2.5", 100}),
                         testing_support::ByField<&ReadCase::text>{});

// A carriage return is not among the skipped characters, and a sign must be followed directly by
// the number, so both "\r5" and "- 5" give 0.
INSTANTIATE_TEST_SUITE_P(NoDigits, ReadNumberCases,
                         testing::Values(ReadCase{"", 0}, ReadCase{"abc", 0}, ReadCase{"e5", 0},
                                         ReadCase{".", 0}, ReadCase{"-", 0}, ReadCase{"- 5", 0},
                                         ReadCase{"\r5", 0}, ReadCase{"++1", 0}),
                         testing_support::ByField<&ReadCase::text>{});

// Too large gives the largest double with the sign kept, too small gives 0. The long exponent does
// not fit a signed 64-bit integer, so gathering its digits must not wrap around. 12345e-330 is
// about 1.2e-326, below half the smallest subnormal.
INSTANTIATE_TEST_SUITE_P(BeyondTheRange, ReadNumberCases,
                         testing::Values(ReadCase{"1e999", std::numeric_limits<double>::max()},
                                         ReadCase{"-1D400", -std::numeric_limits<double>::max()},
                                         ReadCase{"0.001e99999999999999999999",
                                                  std::numeric_limits<double>::max()},
                                         ReadCase{"1e-999", 0}, ReadCase{"12345e-330", 0}),
                         testing_support::ByField<&ReadCase::text>{});

} // namespace
