// What the Extras tasks work out from their entries, without any screen: the
// zero of the line, the values of the power, exponential and cubic tables
// and plots, the tangent's pole and period, the power's kind of function,
// the sine's and cosine's zeros.
#include "display/run_time_error.h"
#include "extras/cubic_function.h"
#include "extras/exponential_function.h"
#include "extras/linear_function.h"
#include "extras/power_function.h"
#include "extras/sine_cosine.h"
#include "extras/tangent_function.h"
#include "screen/colours.h"
#include "screen/screen_routines.h"
#include "support/case_name.h"
#include "support/error_raised.h"
#include "support/recorded_text.h"
#include "support/scripted_session.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using testing_support::ErrorRaised;

// The zero -n/m to 3 decimals; none for a line parallel to the x axis.
TEST(LinearFunction, ZeroIsMinusNOverMTo3Decimals) {
  // Worked values: 2x - 3 gives 3/2 = 1.5, and 3x + 1 gives -1/3, rounded to -0.333. For m = 1e6
  // the zero -0.000001 rounds to nothing; the comparison takes 0 and -0 as equal, so the sign
  // there is not tested.
  const struct {
    linear_function::Entries line;
    std::optional<double> zero;
  } cases[] = {
      {{0, 5}, std::nullopt}, {{0, 0}, std::nullopt}, {{2, -3}, 1.5},
      {{-0.5, 1}, 2},         {{3, 1}, -0.333},       {{1e6, 1}, -0.0},
  };
  for (const auto& c : cases) {
    const linear_function::Result r = linear_function::Compute(c.line);
    // Both sides must agree on whether there is a zero before *r.zero is read, since reading an
    // empty optional is undefined. A mismatch ends the whole test, not just this case.
    ASSERT_EQ(r.zero.has_value(), c.zero.has_value()) << c.line.m << " " << c.line.n;
    if (c.zero) {
      EXPECT_DOUBLE_EQ(*r.zero, *c.zero) << c.line.m << " " << c.line.n;
    }
  }
  // The quotient 1e300 / 1e-300 would be 1e600, beyond the range of a double, and must raise the
  // overflow error instead of giving an infinite zero.
  EXPECT_EQ(ErrorRaised([] { linear_function::Compute({1e-300, 1e300}); }), kErrorOverflow);
}

struct ValueCase {
  const char* what;
  // A function, so that the value is computed inside the test and not while the table of cases is
  // built; it also lets tasks with different entries share one table.
  std::function<std::optional<double>()> y;
  std::optional<double> expected; // none: left out of table and plot
};

void PrintTo(const ValueCase& c, std::ostream* os) {
  *os << c.what;
}

class FunctionValue : public testing::TestWithParam<ValueCase> {};

TEST_P(FunctionValue, IsTheTasksY) {
  const ValueCase& c = GetParam();
  const std::optional<double> y = c.y();
  // Checked first because a missing value is a valid result: with both sides empty the test passes
  // without comparing numbers.
  ASSERT_EQ(y.has_value(), c.expected.has_value());
  if (y) {
    EXPECT_DOUBLE_EQ(*y, *c.expected);
  }
}

std::function<std::optional<double>()> Power(double a, double n, double x) {
  // Captures by copy, as the parameters are gone by the time the test calls the function.
  return [=] { return power_function::Entries{a, n}.At(x); };
}

std::function<std::optional<double>()> Exponential(double c, double a, double x) {
  return [=] { return exponential_function::Entries{c, a}.At(x); };
}

std::function<std::optional<double>()> Cubic(cubic_function::Entries f, double x) {
  // The cubic's At gives a plain number, so it is wrapped to fit the common signature; a cubic
  // case therefore cannot expect a gap.
  return [=] { return std::optional<double>(f.At(x)); };
}

// The overflow cases differ in where the range is left. 1e10^99 is already too large as a power,
// while 10^20 is harmless and only its product with 1e300, 1e320, is not; both must give no value,
// not an error. "every term" has four nonzero coefficients: at x = -1 they give -2 - 1 - 3 + 1 =
// -5, so a swapped or lost one shows.
INSTANTIATE_TEST_SUITE_P(
    All, FunctionValue,
    testing::Values(
        ValueCase{"square", Power(1, 2, -3), 9},
        ValueCase{"odd power of a negative x", Power(2, 3, -2), -16},
        ValueCase{"square root left of 0", Power(1, 0.5, -1), std::nullopt},
        ValueCase{"square root", Power(1, 0.5, 4), 2},
        ValueCase{"exponent 0 at 0", Power(1, 0, 0), std::nullopt},
        ValueCase{"exponent 0 elsewhere", Power(1, 0, -2), 1},
        ValueCase{"hyperbola at 0", Power(1, -1, 0), std::nullopt},
        ValueCase{"hyperbola", Power(1, -1, -2), -0.5},
        ValueCase{"negative factor", Power(-1, 2, 3), -9}, ValueCase{"factor 0", Power(0, 2, 3), 0},
        ValueCase{"power too large to be computed", Power(1, 99, 1e10), std::nullopt},
        ValueCase{"factor times a power beyond a double", Power(1e300, 99, 4), std::nullopt},
        ValueCase{"tenth power below 1", Exponential(1, 10, -3), 0.001},
        ValueCase{"tenth power", Exponential(1, 10, 4), 10000},
        ValueCase{"factor times power", Exponential(2, 3, 2), 18},
        ValueCase{"falling with a negative factor", Exponential(-1, 0.5, -1), -2},
        ValueCase{"exponential too large to be computed", Exponential(1, 1e300, 4), std::nullopt},
        ValueCase{"factor times an exponential beyond a double", Exponential(1e300, 10, 20),
                  std::nullopt},
        ValueCase{"cube of a negative x", Cubic({1, 0, 0, 0}, -2), -8},
        ValueCase{"every term", Cubic({2, -1, 3, 1}, -1), -5},
        ValueCase{"zero of the cubic", Cubic({1, -6, 11, -6}, 2), 0}),
    testing_support::ByWhat());

// The task solves its own entries, a to d in their order.
TEST(CubicFunction, ZerosAreThoseOfTheEntries) {
  const cubic_function::Result one = cubic_function::Compute({1, 0, 0, -8});
  EXPECT_EQ(one.zeros.kind, CubicZeros::Kind::OneSimple);
  EXPECT_NEAR(one.zeros.x[0], 2, 1e-12);
  // This is 2(x - 1)(x - 2)(x - 3), so the leading 2 must be divided out. The zeros are compared
  // by position, in the same order 3, 1, 2 as on the panel, and with a wider tolerance than the
  // single zero above.
  const cubic_function::Result three = cubic_function::Compute({2, -12, 22, -12});
  ASSERT_EQ(three.zeros.kind, CubicZeros::Kind::ThreeSimple);
  EXPECT_NEAR(three.zeros.x[0], 3, 1e-8);
  EXPECT_NEAR(three.zeros.x[1], 1, 1e-8);
  EXPECT_NEAR(three.zeros.x[2], 2, 1e-8);
}

struct TangentCase {
  const char* what;
  tangent_function::Entries f;
  double pole, period;
};

void PrintTo(const TangentCase& c, std::ostream* os) {
  *os << c.what;
}

class Tangent : public testing::TestWithParam<TangentCase> {};

// π is 3.141592654; the pole π/(2b) stays exact, the period π/b is rounded
// to 5 decimals unless that makes it 0.
TEST_P(Tangent, PoleAndPeriodFollowB) {
  const TangentCase& c = GetParam();
  const tangent_function::Result t = tangent_function::Compute(c.f);
  EXPECT_DOUBLE_EQ(t.pole, c.pole);
  EXPECT_DOUBLE_EQ(t.period, c.period);
}

// For b = 0.5 the pole is 3.141592654 / 1 and the period 6.283185308, rounded to 6.28319; the
// negative a changes neither. For b = 1e15 five decimals would leave 0, so the period is expected
// unrounded.
INSTANTIATE_TEST_SUITE_P(
    All, Tangent,
    testing::Values(TangentCase{"normal", {1, 1}, 1.570796327, 3.14159},
                    TangentCase{"b = 2", {1, 2}, 0.7853981635, 1.5708},
                    TangentCase{"falling, stretched", {-1, 0.5}, 3.141592654, 6.28319},
                    TangentCase{
                        "period below the rounding", {1, 1e15}, 1.570796327e-15, 3.141592654e-15}),
    testing_support::ByWhat());

// A b so small that π/b is beyond the range of a double: error 6.
TEST(TangentFunction, ATinyBIsError6) {
  // π/1e-308 is about 3.14e308, above the largest double of about 1.8e308, although the pole, half
  // of it, would still fit. With 1e-300 the period is about 3.14e300 and no error may be raised.
  EXPECT_EQ(ErrorRaised([] { tangent_function::Compute({1, 1e-308}); }), kErrorOverflow);
  EXPECT_EQ(ErrorRaised([] { tangent_function::Compute({1, 1e-300}); }), std::nullopt);
}

struct KindCase {
  const char* what;
  power_function::Entries f;
  std::string row28;
};

void PrintTo(const KindCase& c, std::ostream* os) {
  *os << c.what;
}

class PowerKind : public testing::TestWithParam<KindCase> {
protected:
  // The rows are drawn on the machine's screen, so graphics mode must be set before the test body
  // runs. GoogleTest builds a new fixture for each case, so no text is left over from the one
  // before.
  void SetUp() override { SetScreen(pc.machine(), kGraphicsMode, kWhite, kGreen); }
  testing_support::ScriptedSession pc;
};

// Row 28 of the panel: at most one text, the roots only for a = 1, y = 0
// whatever the exponent.
TEST_P(PowerKind, IsNamedInRow28) {
  const KindCase& c = GetParam();
  ResultTexts sheet;
  // Takes the whole way from the entries to the screen: Rows builds the texts, ShowResultRows
  // draws them, and the check reads row 28 back from the machine.
  ShowResultRows(pc.machine(), sheet, power_function::Rows(c.f));
  EXPECT_EQ(testing_support::RecordedRow(pc.machine(), 28), c.row28);
}

// 1/0.2 = 5 names the fifth root, but 1/2.5 = 0.4 is no whole number and gets no text. Exponent
// -0.5 gets none either, although 1/n = -2 is whole, and neither does 0.5 with the factor 2. The
// case with -0.0 holds because it compares equal to 0.
INSTANTIATE_TEST_SUITE_P(
    All, PowerKind,
    testing::Values(
        KindCase{"odd whole exponent", {1, 3}, "   Die Funktion ist ganzrational und ungerade !"},
        KindCase{"even, compressed",
                 {0.5, 4},
                 "   Die Funktion ist ganzrational und gerade (Parabel) !"},
        KindCase{
            "fifth root", {1, 0.2}, "   Es handelt sich um eine Wurzelfunktion ( 5 .Wurzel) !"},
        KindCase{"a fraction that is no root", {1, 2.5}, ""},
        KindCase{"negative fraction", {1, -0.5}, ""},
        KindCase{"root of a factor other than 1", {2, 0.5}, ""},
        KindCase{"odd negative",
                 {3, -3},
                 "   Die Funktion ist gebrochenrational u.ungerade (Hyperbel)!"},
        KindCase{"factor 0, odd exponent", {0, 3}, "   Der Graph liegt auf der x-Achse !"},
        KindCase{"factor 0, exponent 0", {0, 0}, "   Der Graph liegt auf der x-Achse !"},
        KindCase{"factor -0 as typed", {-0.0, -2}, "   Der Graph liegt auf der x-Achse !"}),
    testing_support::ByWhat());

struct ZerosCase {
  const char* what;
  // Sine and cosine build their rows with different functions; wrapping the call lets one test
  // body serve both and delays the work until the screen is set up.
  std::function<std::vector<ResultRow>()> rows;
  std::string row27, row28;
};

void PrintTo(const ZerosCase& c, std::ostream* os) {
  *os << c.what;
}

class SineCosineZeros : public testing::TestWithParam<ZerosCase> {
protected:
  void SetUp() override { SetScreen(pc.machine(), kGraphicsMode, kWhite, kGreen); }
  testing_support::ScriptedSession pc;
};

// Row 27: the zeros as multiples of π/b (sine) or odd multiples of π/(2b)
// (cosine), and of the same in degrees, beside the properties' rows.
TEST_P(SineCosineZeros, StandInRow27) {
  const ZerosCase& c = GetParam();
  ResultTexts sheet;
  ShowResultRows(pc.machine(), sheet, c.rows());
  EXPECT_EQ(testing_support::RecordedRow(pc.machine(), 27), c.row27);
  EXPECT_EQ(testing_support::RecordedRow(pc.machine(), 28), c.row28);
}

// Both cases arrive at 3.14159 and 180° by different ways: π/1 for the sine, π/(2 · 0.5) for the
// cosine, where only odd multiples count. The periods 2π/b differ, 6.283185 against 12.566371. The
// factor -2 affects neither row.
INSTANTIATE_TEST_SUITE_P(
    All, SineCosineZeros,
    testing::Values(
        ZerosCase{"normal sine",
                  [] {
                    return sine_cosine::SineRows({1, 1, 0.01});
                  },
                  "   Nullstellen : alle Vielfachen von  3.14159 [ bzw.von 180 ° ]",
                  "   kleinste Periode : p =  6.283185"},
        ZerosCase{"stretched cosine",
                  [] {
                    return sine_cosine::CosineRows({-2, 0.5, 0.02});
                  },
                  "   Nullstellen : alle ungeraden Vielfachen von  3.14159  [ bzw.von 180 ° ]",
                  "   kleinste Periode : p =  12.566371"}),
    testing_support::ByWhat());

} // namespace
