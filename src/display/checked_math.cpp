/*
 * Each operation first yields an Outcome, a value or an error number, without raising anything.
 * Most public functions pass it to ValueOrRaise, which raises at the caller's location; TryPower
 * returns an empty optional instead. Power and TryPower share PowerOf, so both reject the same
 * inputs.
 */
#include "display/checked_math.h"

#include "display/run_time_error.h"

#include <cmath>

namespace {

// A result, or the number of the error that prevents it.
struct Outcome {
  double value = 0;
  int error = 0;
};

// NaN counts as overflow too.
Outcome Finite(double value) {
  return std::isfinite(value) ? Outcome{value} : Outcome{0, kErrorOverflow};
}

Outcome Quotient(double a, double b) {
  // Tested before dividing, because Finite would report the infinity or NaN as an overflow.
  if (b == 0) {
    return {0, kErrorDivisionByZero};
  }
  return Finite(a / b);
}

Outcome Root(double x) {
  if (x < 0) {
    return {0, kErrorIllegalFunctionCall};
  }
  return Finite(std::sqrt(x));
}

Outcome PowerOf(double x, double y) {
  if (x == 0 && y < 0) {
    return {0, kErrorDivisionByZero};
  }
  // A whole y passes: (-2)^3 gives -8, but (-2)^0.5 stops here, as trunc(0.5) is 0.
  if (x < 0 && y != std::trunc(y)) {
    return {0, kErrorIllegalFunctionCall};
  }
  return Finite(std::pow(x, y));
}

double ValueOrRaise(Outcome outcome, std::source_location where) {
  if (outcome.error != 0) {
    RaiseError(outcome.error, where);
  }
  return outcome.value;
}

} // namespace

double Divide(double a, double b, std::source_location where) {
  return ValueOrRaise(Quotient(a, b), where);
}

double SquareRoot(double x, std::source_location where) {
  return ValueOrRaise(Root(x), where);
}

double Power(double x, double y, std::source_location where) {
  return ValueOrRaise(PowerOf(x, y), where);
}

double Checked(double x, std::source_location where) {
  return ValueOrRaise(Finite(x), where);
}

std::optional<double> TryPower(double x, double y) {
  const Outcome outcome = PowerOf(x, y);
  if (outcome.error != 0) {
    return std::nullopt;
  }
  return outcome.value;
}
