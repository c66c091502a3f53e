/*
 * Checks the zeros of a cubic from its four coefficients to the text on the screen. SolveCubic
 * works out one or three zeros, CubicZeroRows turns them into rows, and the test reads rows 27 and
 * 28 back from a machine in graphics mode. CosPhi, the cosine used for three zeros, is also tested
 * alone, because its limits are hard to reach through coefficients.
 */
#include "display/run_time_error.h"
#include "extras/solve_cubic.h"
#include "screen/colours.h"
#include "screen/screen_routines.h"
#include "support/case_name.h"
#include "support/recorded_text.h"
#include "support/scripted_machine.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

using testing_support::RecordedRow;

const std::string kOneZero = "   Die Funktion besitzt nur eine reelle Nullstelle !";
const std::string kThreeZeros = "   Die Funktion hat 3 reelle Nullstellen (Casus irreducibilis) !";

// The row of three zeros, each from its column.
std::string ThreeZeros(const std::string& xo1, const std::string& xo2, const std::string& xo3) {
  // Each cell is padded to 18 columns, so the labels start in columns 4, 22 and 40. For " 1" the
  // text has 5 + 2 + 1 = 8 characters and gets 10 blanks. The text must not be longer than 18, or
  // the unsigned subtraction would wrap around.
  const auto cell = [](const std::string& label, const std::string& x) {
    std::string text = label + x + " ";
    return text + std::string(18 - text.size(), ' ');
  };
  std::string row = "   " + cell("xo1= ", xo1) + cell("xo2= ", xo2) + "xo3= " + xo3;
  return row;
}

struct CubicCase {
  const char* what;
  double a, b, c, d;
  std::string row27;
  std::string row28;
};

void PrintTo(const CubicCase& c, std::ostream* os) {
  *os << c.what;
}

class Zeros : public testing::TestWithParam<CubicCase> {
protected:
  void SetUp() override { SetScreen(pc.machine(), kGraphicsMode, kWhite, kGreen); }
  testing_support::ScriptedMachine pc;
};

// Row 27 tells how many zeros there are and row 28 gives their values.
TEST_P(Zeros, AreShownInRows27And28) {
  const CubicCase& c = GetParam();
  ResultTexts sheet;
  ShowResultRows(pc.machine(), sheet, CubicZeroRows(SolveCubic(c.a, c.b, c.c, c.d)));
  EXPECT_EQ(RecordedRow(pc.machine(), 27), c.row27);
  EXPECT_EQ(RecordedRow(pc.machine(), 28), c.row28);
}

// Three zeros stand in the order largest, smallest, middle, as in 4, 1, 2 and -1, -4, -2, so
// sorting them would break these rows. The coefficients 1, 0, -3, 2 are those of (x-1)²(x+2), of
// which just -2 is shown.
INSTANTIATE_TEST_SUITE_P(
    All, Zeros,
    testing::Values(
        CubicCase{"x cubed: p, q and D are 0", 1, 0, 0, 0, kOneZero, "   x0 =  0"},
        CubicCase{"double zero 1 is not reported", 1, 0, -3, 2, kOneZero, "   x0 = -2"},
        CubicCase{"x cubed minus 8", 1, 0, 0, -8, kOneZero, "   x0 =  2"},
        CubicCase{"negative a", -1, 0, 0, 8, kOneZero, "   x0 =  2"},
        CubicCase{"an irrational zero to 4 decimals", 1, 0, 1, 1, kOneZero, "   x0 = -.6823"},
        CubicCase{"cosPhi 0: zeros 1, -1 and a tiny 0", 1, 0, -1, 0, kThreeZeros,
                  ThreeZeros(" 1", "-1", " 0")},
        CubicCase{"zeros 1, 2, 3 in the order of the angles", 1, -6, 11, -6, kThreeZeros,
                  ThreeZeros(" 3", " 1", " 2")},
        CubicCase{"cosPhi above 0", 1, -7, 14, -8, kThreeZeros, ThreeZeros(" 4", " 1", " 2")},
        CubicCase{"cosPhi below 0", 1, 7, 14, 8, kThreeZeros, ThreeZeros("-1", "-4", "-2")},
        CubicCase{"a fraction among the zeros", 2, -3, -3, 2, kThreeZeros,
                  ThreeZeros(" 2", "-1", " .5")}),
    testing_support::ByWhat{});

// b/a beyond the range of a double: r² overflows before anything is shown.
TEST_F(Zeros, AnOverflowIsError6) {
  try {
    // b/a is 1e300, whose square would be 1e600.
    SolveCubic(1e-300, 1, 0, 0);
    FAIL() << "no error";
  } catch (const RunTimeError& error) {
    EXPECT_EQ(error.number, kErrorOverflow);
  }
  EXPECT_EQ(RecordedRow(pc.machine(), 27), "");
}

// Rounding can push the cosine a hair beyond ±1 when the discriminant is
// negative only through rounding; it is kept at ±1, where the arc cosine is
// 0 or π, instead of the square root of a negative number.
TEST(CosPhi, StaysWithinMinusOneAndOne) {
  const double above = std::nextafter(1.0, 2.0);
  const double below = std::nextafter(1.0, 0.0);
  const struct {
    // The expected value is -q/(2R), cut off at ±1: q = -1 and R = 2 give 0.25, while q = -6 and R
    // = 1 would give 3 and are held at 1. The neighbours of 1 show that a value just inside the
    // limits passes through unchanged, since doubling and halving a double here loses no digits.
    double q, R, cosPhi;
  } cases[] = {
      {-2 * above, 1, 1},     {2 * above, 1, -1}, {-2, 1, 1}, {2, 1, -1}, {-2 * below, 1, below},
      {2 * below, 1, -below}, {-1, 2, 0.25},      {0, 3, 0},  {-6, 1, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CosPhi(c.q, c.R), c.cosPhi) << c.q << " / " << c.R;
  }
}

} // namespace
