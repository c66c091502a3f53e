/*
 * Checks the solver for ax³ + bx² + cx + d = 0 through the text it leaves in screen rows 27 and
 * 28. The coefficients go through SolveCubic and CubicZeroRows into ShowResultRows, and the rows
 * recorded by the scripted machine are compared with the expected ones. Typed cases pin the
 * wording and layout, while a sweep builds cubics from known zeros and reads the zeros back out of
 * row 28.
 */
#include "display/run_time_error.h"
#include "extras/solve_cubic.h"
#include "screen/colours.h"
#include "screen/screen_routines.h"
#include "support/case_name.h"
#include "support/recorded_text.h"
#include "support/scripted_machine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace {

using testing_support::RecordedRow;

const std::string kOneZero = "   Die Funktion besitzt nur eine reelle Nullstelle !";
const std::string kThreeZeros = "   Die Funktion hat 3 reelle Nullstellen (Casus irreducibilis) !";
const std::string kTwoZeros = "   Die Funktion hat 2 reelle Nullstellen !";
const std::string kTripleZero = "   Die Funktion hat eine dreifache Nullstelle !";

// The row of three zeros, each from its column.
std::string ThreeZeros(const std::string& xo1, const std::string& xo2, const std::string& xo3) {
  // Pads label, value and one blank to 18 characters, so that xo2 starts at column 22 and xo3 at
  // column 40. x may have at most 12 characters: with a longer one the unsigned count of blanks
  // would wrap round.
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

// GoogleTest picks this overload by its argument type and names a failing case by its description
// instead of dumping the struct's bytes.
void PrintTo(const CubicCase& c, std::ostream* os) {
  *os << c.what;
}

// Serves the typed cases and the plain TEST_F tests alike; GetParam() has a value only in the
// TEST_P body.
class Zeros : public testing::TestWithParam<CubicCase> {
protected:
  void SetUp() override { SetScreen(pc.machine(), kGraphicsMode, kWhite, kGreen); }
  testing_support::ScriptedMachine pc;
};

TEST_P(Zeros, AreShownInRows27And28) {
  const CubicCase& c = GetParam();
  ResultTexts sheet;
  ShowResultRows(pc.machine(), sheet, CubicZeroRows(SolveCubic(c.a, c.b, c.c, c.d)));
  EXPECT_EQ(RecordedRow(pc.machine(), 27), c.row27);
  EXPECT_EQ(RecordedRow(pc.machine(), 28), c.row28);
}

// With two zeros x1 is the simple one and x2 the double one, whichever is larger. With three, xo1
// is the largest, xo2 the smallest and xo3 the middle one: x³ - 6x² + 11x - 6 gives 3, 1, 2. A
// number that is not negative keeps a blank in its sign place.
INSTANTIATE_TEST_SUITE_P(
    All, Zeros,
    testing::Values(
        CubicCase{"x cubed: p, q and D are 0, a triple zero", 1, 0, 0, 0, kTripleZero,
                  "   x0 =  0 (dreifach)"},
        CubicCase{"a triple zero away from 0", 2, -6, 6, -2, kTripleZero, "   x0 =  1 (dreifach)"},
        CubicCase{"D is 0: the double zero 1 beside -2", 1, 0, -3, 2, kTwoZeros,
                  "   x1 = -2   x2 =  1 (doppelt)"},
        CubicCase{"the double zero 1 beside -.5", 2, -3, 0, 1, kTwoZeros,
                  "   x1 = -.5   x2 =  1 (doppelt)"},
        CubicCase{"the double zero -2 beside 1", 1, 3, 0, -4, kTwoZeros,
                  "   x1 =  1   x2 = -2 (doppelt)"},
        CubicCase{"D below 0 only through rounding: the double zero 3 beside -1", 1, -5, 3, 9,
                  kTwoZeros, "   x1 = -1   x2 =  3 (doppelt)"},
        CubicCase{"a double zero from typed decimals", 1, -0.5, 0.07, -0.003, kTwoZeros,
                  "   x1 =  .3   x2 =  .1 (doppelt)"},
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

// The zeros row 28 shows, each with its multiplicity, in ascending order.
std::vector<std::pair<double, int>> ShownZeros(const std::string& row) {
  // Group 2 is the number and group 4 the word in brackets, empty when there is none. "x1 = -2
  // x2 =  1 (doppelt)" gives {-2, 1} and {1, 2}.
  static const std::regex zero(
      R"((x0 =|x1 =|x2 =|xo1=|xo2=|xo3=) *(-?[0-9.]+)( \((doppelt|dreifach)\))?)");
  std::vector<std::pair<double, int>> zeros;
  for (auto it = std::sregex_iterator(row.begin(), row.end(), zero); it != std::sregex_iterator();
       ++it) {
    const std::string named = (*it)[4];
    zeros.emplace_back(std::stod((*it)[2]), named == "doppelt" ? 2 : named == "dreifach" ? 3 : 1);
  }
  // The row lists zeros in the solver's order, the expected list is ascending; sorting makes the
  // two comparable.
  std::sort(zeros.begin(), zeros.end());
  return zeros;
}

// a(x - r1)(x - r2)(x - r3) with r1 <= r2 <= r3.
struct WholeZeroCubic {
  double a;
  std::array<int, 3> r;
};

// Keeping r1 <= r2 <= r3 yields every set of zeros once for each a. From -4 to 4 that is 165 sets,
// 495 cubics with the three values of a.
std::vector<WholeZeroCubic> WholeZeroCubics(int from, int to) {
  std::vector<WholeZeroCubic> cubics;
  for (const double a : {1.0, -1.0, 2.0}) {
    for (int r1 = from; r1 <= to; ++r1) {
      for (int r2 = r1; r2 <= to; ++r2) {
        for (int r3 = r2; r3 <= to; ++r3) {
          cubics.push_back({a, {r1, r2, r3}});
        }
      }
    }
  }
  return cubics;
}

// Every cubic with whole zeros from -4 to 4: row 27 says how many distinct
// zeros there are, row 28 shows each once, exactly to 4 decimals, a double or
// triple one named as such.
TEST_F(Zeros, OfEveryCubicWithWholeZerosAreTheExactOnes) {
  for (const auto& [a, r] : WholeZeroCubics(-4, 4)) {
    std::vector<std::pair<double, int>> exact;
    for (const int zero : r) {
      // Equal zeros are neighbours because r is ascending, so comparing with the last entry is
      // enough: -1, 2, 2 becomes {-1, 1}, {2, 2}.
      if (!exact.empty() && exact.back().first == zero) {
        ++exact.back().second;
      } else {
        exact.emplace_back(zero, 1);
      }
    }
    // The product multiplied out. For a = 2 and zeros -1, 2, 2 this gives b = -6, c = 0, d = 8,
    // whole numbers that a double holds exactly.
    const double b = -a * (r[0] + r[1] + r[2]);
    const double c = a * (r[0] * r[1] + r[0] * r[2] + r[1] * r[2]);
    const double d = -a * r[0] * r[1] * r[2];
    // One test body runs all the cubics, so the screen is set anew to keep the previous cubic's
    // rows out of this check.
    SetScreen(pc.machine(), kGraphicsMode, kWhite, kGreen);
    ResultTexts sheet;
    ShowResultRows(pc.machine(), sheet, CubicZeroRows(SolveCubic(a, b, c, d)));
    const std::string cubic = testing::PrintToString(a) + "(x - " + std::to_string(r[0]) +
                              ")(x - " + std::to_string(r[1]) + ")(x - " + std::to_string(r[2]) +
                              ")";
    // All three zeros are real here, so a single distinct zero means a triple one and kOneZero
    // cannot be expected.
    const std::string& count = exact.size() == 3   ? kThreeZeros
                               : exact.size() == 2 ? kTwoZeros
                                                   : kTripleZero;
    EXPECT_EQ(RecordedRow(pc.machine(), 27), count) << cubic;
    EXPECT_EQ(ShownZeros(RecordedRow(pc.machine(), 28)), exact) << cubic;
  }
}

// b/a beyond the range of a double: r² overflows before anything is shown.
TEST_F(Zeros, AnOverflowIsError6) {
  // b/a is 1e300, which a double still holds, but its square would be 1e600, past the limit of
  // about 1.8e308. The catch, unlike EXPECT_THROW, gives access to the error number.
  try {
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
  // The doubles next to 1 on either side, the smallest possible steps over and under the limit.
  const double above = std::nextafter(1.0, 2.0);
  const double below = std::nextafter(1.0, 0.0);
  const struct {
    double q, R, cosPhi;
  } cases[] = {
      {-2 * above, 1, 1},     {2 * above, 1, -1}, {-2, 1, 1}, {2, 1, -1}, {-2 * below, 1, below},
      {2 * below, 1, -below}, {-1, 2, 0.25},      {0, 3, 0},  {-6, 1, 1},
  };
  // The expected values follow -q / (2R), held between -1 and 1: q = -1, R = 2 gives .25, while q
  // = -6, R = 1 gives 3 and is kept at 1. Doubling is exact in binary, so the comparison can be
  // exact too.
  for (const auto& c : cases) {
    EXPECT_EQ(CosPhi(c.q, c.R), c.cosPhi) << c.q << " / " << c.R;
  }
}

} // namespace
