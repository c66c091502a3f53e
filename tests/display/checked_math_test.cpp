/*
 * Checks that the checked arithmetic either gives a defined result or throws a RunTimeError with
 * the right number and the caller's line. One table of failing calls serves two tests: the first
 * runs the raising form, the second the TryPower form, which must return nothing instead. A second
 * table holds edge cases that must still succeed.
 */
#include "display/checked_math.h"
#include "display/run_time_error.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <optional>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// An empty attempt marks a call without a form that returns an optional; the TryPower test skips
// it.
struct Failure {
  const char* name;
  std::function<void()> raise;
  int line; // of the raising call
  std::function<std::optional<double>()> attempt;
  int error;
};

// The raising call and its __LINE__ must stay on the same source line, or the line comparison
// fails. A divisor of -0 counts as zero, and 0 ^ -1 is expected as a division by zero, not an
// overflow.
const Failure kFailures[] = {
    {"1 / 0", [] { Divide(1, 0); }, __LINE__, nullptr, kErrorDivisionByZero},
    {"0 / -0", [] { Divide(0, -0.0); }, __LINE__, nullptr, kErrorDivisionByZero},
    {"1e308 / 1e-10", [] { Divide(1e308, 1e-10); }, __LINE__, nullptr, kErrorOverflow},
    {"sqrt -1", [] { SquareRoot(-1); }, __LINE__, nullptr, kErrorIllegalFunctionCall},
    {"-8 ^ (1/3)", [] { Power(-8, 1.0 / 3); }, __LINE__, [] { return TryPower(-8, 1.0 / 3); },
     kErrorIllegalFunctionCall},
    {"0 ^ -1", [] { Power(0, -1); }, __LINE__, [] { return TryPower(0, -1); },
     kErrorDivisionByZero},
    {"10 ^ 400", [] { Power(10, 400); }, __LINE__, [] { return TryPower(10, 400); },
     kErrorOverflow},
    {"-2 ^ 1025", [] { Power(-2, 1025); }, __LINE__, [] { return TryPower(-2, 1025); },
     kErrorOverflow},
    {"infinite", [] { Checked(-kInf); }, __LINE__, nullptr, kErrorOverflow},
    {"NaN", [] { Checked(kInf - kInf); }, __LINE__, nullptr, kErrorOverflow},
};

TEST(CheckedMath, FailuresRaiseTheirErrorAtTheCallersLine) {
  for (const auto& failure : kFailures) {
    try {
      failure.raise();
      // Reached only if nothing was thrown; the loop then goes on, so one run reports every
      // failing entry.
      ADD_FAILURE() << failure.name << " raised no error";
    } catch (const RunTimeError& error) {
      EXPECT_EQ(error.number, failure.error) << failure.name;
      EXPECT_EQ(error.line, failure.line) << failure.name;
    }
  }
}

TEST(CheckedMath, TryPowerGivesNothingWherePowerRaises) {
  for (const auto& failure : kFailures) {
    if (failure.attempt) {
      EXPECT_EQ(failure.attempt(), std::nullopt) << failure.name;
    }
  }
}

struct Success {
  const char* name;
  std::function<double()> compute;
  std::function<std::optional<double>()> attempt;
  double value;
};

// Compared exactly, so the values are ones a double holds without rounding, such as 3.5 and 1.5.
// Since -0 equals 0, either sign passes for 0 / -4. 10 ^ -400 is too small for a double and must
// give 0, not an error.
TEST(CheckedMath, DefinedResultsPassThrough) {
  const Success successes[] = {
      {"7 / 2", [] { return Divide(7, 2); }, nullptr, 3.5},
      {"0 / -4", [] { return Divide(0, -4); }, nullptr, 0},
      {"sqrt 2.25", [] { return SquareRoot(2.25); }, nullptr, 1.5},
      {"sqrt -0", [] { return SquareRoot(-0.0); }, nullptr, 0},
      {"-2 ^ 3", [] { return Power(-2, 3); }, [] { return TryPower(-2, 3); }, -8},
      {"0 ^ 0", [] { return Power(0, 0); }, [] { return TryPower(0, 0); }, 1},
      {"0 ^ 2.5", [] { return Power(0, 2.5); }, [] { return TryPower(0, 2.5); }, 0},
      {"4 ^ -0.5", [] { return Power(4, -0.5); }, [] { return TryPower(4, -0.5); }, 0.5},
      {"10 ^ -400", [] { return Power(10, -400); }, [] { return TryPower(10, -400); }, 0},
      {"largest", [] { return Checked(1.7976931348623157e308); }, nullptr, 1.7976931348623157e308},
  };
  for (const auto& success : successes) {
    EXPECT_EQ(success.compute(), success.value) << success.name;
    if (success.attempt) {
      // An empty optional never equals a number, so a TryPower that gives nothing fails here too.
      EXPECT_EQ(success.attempt(), success.value) << success.name;
    }
  }
}

TEST(RaiseError, CarriesNumberAndLine) {
  // Counts two lines down to the RaiseError call; a line added or removed between them needs a new
  // offset.
  const int line = __LINE__ + 2;
  try {
    RaiseError(kErrorOutOfPaper);
  } catch (const RunTimeError& error) {
    // Written as a number, so the test also pins the value of kErrorOutOfPaper.
    EXPECT_EQ(error.number, 27);
    EXPECT_EQ(error.line, line);
  }
}

} // namespace
