/*
 * Checks the text form of a double: a sign position, at most 15 significant digits, no zero before
 * the point, and an exponent where plain digits would not do. Fixed tables pin down the borders
 * between the forms and the rounding of the 16th digit. Random values are then compared with an
 * independent reference made from printf, by reading the text back with ReadNumber. The last test
 * expects infinity and NaN to raise an overflow at the line of the caller.
 */
#include "display/equation_text.h"
#include "display/number_text.h"
#include "display/run_time_error.h"
#include "support/case_name.h"
#include "support/scripted_machine.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <regex>
#include <string_view>

namespace {

struct TextCase {
  double value;
  const char* text;
};

class NumberTextCases : public testing::TestWithParam<TextCase> {};

TEST_P(NumberTextCases, GivesTheText) {
  EXPECT_EQ(NumberText(GetParam().value), GetParam().text) << "value " << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(Zeros, NumberTextCases,
                         testing::Values(TextCase{0.0, " 0"}, TextCase{-0.0, " 0"},
                                         TextCase{-1.0 * 0.0, " 0"}),
                         testing_support::ByField<&TextCase::value>{});

// 1e14 has 15 digits and is the highest power of ten still written out. 2.0000000000000004 differs
// from 2 only in its 17th digit, which is rounded away.
INSTANTIATE_TEST_SUITE_P(PlainWholeNumbers, NumberTextCases,
                         testing::Values(TextCase{2, " 2"}, TextCase{-3, "-3"},
                                         TextCase{100, " 100"}, TextCase{123000, " 123000"},
                                         TextCase{1e14, " 100000000000000"},
                                         TextCase{123456789012345, " 123456789012345"},
                                         TextCase{-999999999999999, "-999999999999999"},
                                         TextCase{2.0000000000000004, " 2"}),
                         testing_support::ByField<&TextCase::value>{});

INSTANTIATE_TEST_SUITE_P(
    PlainFractions, NumberTextCases,
    testing::Values(TextCase{0.5, " .5"}, TextCase{-0.25, "-.25"}, TextCase{0.05, " .05"},
                    TextCase{0.1 + 0.2, " .3"}, TextCase{-12.75, "-12.75"},
                    TextCase{1.0 / 3, " .333333333333333"}, TextCase{-2.0 / 3, "-.666666666666667"},
                    TextCase{12345.678901234567, " 12345.6789012346"},
                    TextCase{0.000123, " .000123"}, TextCase{1e-15, " .000000000000001"},
                    TextCase{-1e-15, "-.000000000000001"}),
    testing_support::ByField<&TextCase::value>{});

// The exponent appears from 1E+15 upwards, and for fractions that would need more than 15 places
// after the point: 1e-15 is still plain, but 1.5e-15 would need 16.
INSTANTIATE_TEST_SUITE_P(
    ExponentForm, NumberTextCases,
    testing::Values(TextCase{1e15, " 1E+15"}, TextCase{1234567890123456, " 1.23456789012346E+15"},
                    TextCase{9007199254740992, " 9.00719925474099E+15"}, TextCase{1e100, " 1E+100"},
                    TextCase{1.5e-15, " 1.5E-15"}, TextCase{1.5e-16, " 1.5E-16"},
                    TextCase{1e-16, " 1E-16"}, TextCase{-1e-100, "-1E-100"},
                    TextCase{1.23456789012345e-5, " 1.23456789012345E-5"},
                    TextCase{std::numeric_limits<double>::max(), " 1.79769313486232E+308"},
                    TextCase{-std::numeric_limits<double>::max(), "-1.79769313486232E+308"},
                    TextCase{std::numeric_limits<double>::denorm_min(), " 4.94065645841247E-324"}),
    testing_support::ByField<&TextCase::value>{});

// These values are exact, so their 16th digit is an exact tie or just below one.
INSTANTIATE_TEST_SUITE_P(SixteenthDigit, NumberTextCases,
                         testing::Values(TextCase{1234567890123445, " 1.23456789012345E+15"},
                                         TextCase{-1234567890123445, "-1.23456789012345E+15"},
                                         TextCase{1000000000000005, " 1.00000000000001E+15"},
                                         TextCase{123456789012344.5, " 123456789012345"},
                                         TextCase{999999999999999.375, " 999999999999999"},
                                         TextCase{9.999999999999995, " 9.99999999999999"}),
                         testing_support::ByField<&TextCase::value>{});

// The form has to be chosen after rounding. 999999999999999.5 has 15 digits before the point, but
// rounds up to a 16-digit number and so needs the exponent; -99999999999999.99 carries to 15
// digits and stays plain.
INSTANTIATE_TEST_SUITE_P(CarryOutOfTheFirstDigit, NumberTextCases,
                         testing::Values(TextCase{999999999999999.5, " 1E+15"},
                                         TextCase{0.9999999999999999, " 1"},
                                         TextCase{-99999999999999.99, "-100000000000000"}),
                         testing_support::ByField<&TextCase::value>{});

// Whether the exact expansion ends with a 5 as its 16th significant digit.
bool IsExactTie(double x) {
  // Room for one digit, the point, 800 decimals, an exponent of up to five characters and the
  // final zero. No double has more than 767 significant digits, so 800 decimals leave nothing out.
  char text[830];
  std::snprintf(text, sizeof text, "%.800e", std::fabs(x)); // exact: "d.ddd...e+n"
  // With the point at index 1, the 16th digit stands at index 16. The tail is what remains of the
  // 800 decimals after the 15 up to that digit, and must be all zeros for a tie.
  const std::string_view tail(text + 17, 800 - 15);
  return text[16] == '5' && tail.find_first_not_of('0') == std::string_view::npos;
}

// printf rounds the exact value to 15 digits as well, but sends ties to the even
// neighbour. One step away from zero takes a tie just past its midpoint.
double RoundedTo15Digits(double x) {
  // Going towards 2 * x leads away from zero for either sign. For example, 1234567890123445
  // becomes 1234567890123445.25, which printf rounds to 1.23456789012345e+15 and not to the even
  // ...344.
  const double awayFromTie = IsExactTie(x) ? std::nextafter(x, 2 * x) : x;
  char text[32];
  std::snprintf(text, sizeof text, "%.14e", awayFromTie);
  return std::strtod(text, nullptr);
}

// Sign position, then a whole number, a fraction without leading "0" and
// without trailing zeros, or the exponent form.
const std::regex kTextForm(
    R"([ -]([1-9][0-9]*|([1-9][0-9]*)?\.[0-9]*[1-9]|[1-9](\.[0-9]*[1-9])?E[+-][1-9][0-9]*))");

void ExpectReadsBackRounded(double x) {
  const std::string text = NumberText(x);
  EXPECT_EQ(ReadNumber(text), RoundedTo15Digits(x)) << "value " << x << " text " << text;
  EXPECT_TRUE(std::regex_match(text, kTextForm)) << text;
  // Without an 'E', find gives npos and the whole text is kept.
  const std::string mantissa = text.substr(0, text.find('E'));
  // Zeros after the point count as well, so .000000000000001 just reaches the limit of 15.
  EXPECT_LE(std::count_if(mantissa.begin(), mantissa.end(), ::isdigit), 15) << text;
}

TEST(NumberText, ReadsBackAsTheValueAt15Digits) {
  // The fixed seed makes the bit patterns of the first loop the same on each run.
  std::mt19937_64 random(20240611);
  for (int i = 0; i < 20000; ++i) {
    // Random bits spread the values over the whole exponent range, tiny subnormals included.
    // Infinity and NaN have no text, and zero is left out because kTextForm has no branch for it.
    const double x = std::bit_cast<double>(random());
    if (std::isfinite(x) && x != 0) {
      ExpectReadsBackRounded(x);
    }
  }
  // Few random bit patterns fall between 1e-20 and 1e20, where plain and exponent form meet, so
  // this loop aims there.
  std::uniform_real_distribution<double> unit(-1, 1);
  std::uniform_int_distribution<int> decade(-20, 20);
  for (int i = 0; i < 20000; ++i) {
    ExpectReadsBackRounded(unit(random) * std::pow(10.0, decade(random)));
  }
}

TEST(NumberText, NonFiniteIsAnOverflowAtTheCallersLine) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  // Not constexpr, so the lambda below has to capture it, whereas inf can be used without a
  // capture.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  testing_support::ScriptedMachine pc;
  struct Case {
    const char* name;
    std::function<void()> call;
    // As __LINE__ gives the row it stands on, each call must share its row with it.
    int line;
  } const cases[] = {
      {"NumberText", [] { NumberText(inf); }, __LINE__},
      {"NumberText NaN", [nan] { NumberText(nan); }, __LINE__},
      {"PrintNumber", [&pc] { PrintNumber(pc.machine(), -inf); }, __LINE__},
      {"SignedTerm", [] { SignedTerm(inf, "+", ""); }, __LINE__},
  };
  for (const auto& c : cases) {
    try {
      c.call();
      ADD_FAILURE() << c.name << " raised no error";
    } catch (const RunTimeError& error) {
      EXPECT_EQ(error.number, kErrorOverflow) << c.name;
      EXPECT_EQ(error.line, c.line) << c.name;
    }
  }
}

} // namespace
