// The zeros of the analysis tasks, computed without any screen.
#include "support/case_name.h"
#include "tasks/analysis/analysis_shared.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

struct ZerosCase {
  const char* what;
  double centre, discriminant;
  int digits;
  std::optional<Zeros> zeros;
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of ZerosCase;
// failures then show the case's name.
void PrintTo(const ZerosCase& c, std::ostream* os) {
  *os << c.what;
}

class ZerosOfTheForm : public testing::TestWithParam<ZerosCase> {};

TEST_P(ZerosOfTheForm, AreCentrePlusAndMinusTheRootRounded) {
  const ZerosCase& c = GetParam();
  const std::optional<Zeros> zeros = ZerosOf(c.centre, c.discriminant, c.digits);
  // Stops on a mismatch, so that inside the if below c.zeros is known to hold a value too.
  ASSERT_EQ(zeros.has_value(), c.zeros.has_value());
  if (zeros) {
    EXPECT_DOUBLE_EQ(zeros->x01, c.zeros->x01);
    EXPECT_DOUBLE_EQ(zeros->x02, c.zeros->x02);
  }
}

// x01 takes the plus sign: 1 ± √4 gives 3 and then -1. A discriminant of 0 still fills both zeros,
// with the same number.
INSTANTIATE_TEST_SUITE_P(
    All, ZerosOfTheForm,
    testing::Values(ZerosCase{"TwoWhole", 1, 4, 3, Zeros{3, -1}},
                    ZerosCase{"OneDouble", -2, 0, 3, Zeros{-2, -2}},
                    ZerosCase{"NoneBelowZero", 0, -0.001, 3, std::nullopt},
                    ZerosCase{"RoundedToDigits", 0, 2, 3, Zeros{1.414, -1.414}},
                    ZerosCase{"RoundedToFour", 0, 2, 4, Zeros{1.4142, -1.4142}}),
    testing_support::ByWhat());

} // namespace
