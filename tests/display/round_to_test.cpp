/*
 * Checks rounding to a number of decimals, where exact ties go to the even neighbour and huge
 * values come back unchanged. RoundToNonZero is tested next to it: it rounds alike, except where
 * the result would be 0. One test passes the rounded values on to NumberText to see the final
 * text.
 */
#include "display/number_text.h"
#include "support/case_name.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

struct RoundCase {
  double value;
  int decimals;
  double rounded;
};

class RoundToCases : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundToCases, GivesTheNearestWithTiesToEven) {
  const auto& c = GetParam();
  // An exact comparison, so the result must be the very double that the decimal literal in the
  // table stands for. Only the sign of a zero goes unnoticed.
  EXPECT_EQ(RoundTo(c.value, c.decimals), c.rounded) << c.value << " to " << c.decimals;
}

// These values are exact in binary, so the scaled numbers are true ties: 0.125 gives 12.5 and goes
// to 12, 0.375 gives 37.5 and goes to 38, and -0.0625 at three decimals gives -62.5 and goes to
// -62.
INSTANTIATE_TEST_SUITE_P(ExactTies, RoundToCases,
                         testing::Values(RoundCase{0.125, 2, 0.12}, RoundCase{0.375, 2, 0.38},
                                         RoundCase{2.5, 0, 2}, RoundCase{-2.5, 0, -2},
                                         RoundCase{3.5, 0, 4}, RoundCase{0.0625, 3, 0.062},
                                         RoundCase{-0.0625, 3, -0.062}),
                         testing_support::ByField<&RoundCase::value>{});

// 0.000004 at five decimals is 0.4 of the last place and becomes 0. With 18 decimals 7 scales to
// 7e18, past the range where doubles hold every whole number, and must still come back as 7.
INSTANTIATE_TEST_SUITE_P(Ordinary, RoundToCases,
                         testing::Values(RoundCase{1.23456, 4, 1.2346}, RoundCase{-1.99999, 3, -2},
                                         RoundCase{2.5, 3, 2.5},
                                         RoundCase{0.3333333333333333, 6, 0.333333},
                                         RoundCase{1234.5678, 0, 1235}, RoundCase{0.000004, 5, 0},
                                         RoundCase{7, 18, 7}),
                         testing_support::ByField<&RoundCase::value>{});

// Values whose product would overflow, or that are whole at this many decimals, stay as they are.
INSTANTIATE_TEST_SUITE_P(Huge, RoundToCases,
                         testing::Values(RoundCase{1e300, 6, 1e300},
                                         RoundCase{std::numeric_limits<double>::max(), 18,
                                                   std::numeric_limits<double>::max()},
                                         RoundCase{-4503599627370497, 2, -4503599627370497},
                                         RoundCase{374703.6457986198, 15, 374703.6457986198}),
                         testing_support::ByField<&RoundCase::value>{});

TEST(RoundTo, TextsLoseTrailingZerosAndNegativeZero) {
  EXPECT_EQ(NumberText(RoundTo(2.5, 3)), " 2.5");
  EXPECT_EQ(NumberText(RoundTo(-1.99999, 3)), "-2");
  // Rounding -0.4 gives a zero that may carry a minus sign; the text must not show it.
  EXPECT_EQ(NumberText(RoundTo(-0.4, 0)), " 0");
}

// A value that the rounding would show as 0 keeps its digits; 0 stays 0.
TEST(RoundToNonZero, RoundsUnlessThatGivesZero) {
  // 0.000004 survives six decimals as it is, but at five it would vanish, so -0.000004 is returned
  // unrounded. 0.0000051 is 0.51 of the fifth place and rounds up to 0.00001, so there the rounded
  // value is used.
  const RoundCase cases[] = {
      {6.283185308e-15, 6, 6.283185308e-15},
      {-0.000004, 5, -0.000004},
      {0.000004, 6, 0.000004},
      {1.23456, 4, 1.2346},
      {0.0000051, 5, 0.00001},
      {0, 5, 0},
  };
  for (const RoundCase& c : cases) {
    EXPECT_EQ(RoundToNonZero(c.value, c.decimals), c.rounded) << c.value << " to " << c.decimals;
  }
}

} // namespace
