// Arithmetic that can fail. A task's own results raise a run-time error at the
// caller's line, as they always did. The power and exponential curves and
// value tables use TryPower (through ScaledPower) and skip what cannot be
// computed: a point that is merely huge is no error.
#pragma once

#include <optional>
#include <source_location>

// Division by zero: error 11; a quotient outside the range of a double: error 6.
double Divide(double a, double b, std::source_location where = std::source_location::current());
// Negative x: error 5.
double SquareRoot(double x, std::source_location where = std::source_location::current());
// Negative x with a fractional y: error 5; zero to a negative power: error 11;
// overflow: error 6.
double Power(double x, double y, std::source_location where = std::source_location::current());
// A value that is not finite: error 6; otherwise x.
double Checked(double x, std::source_location where = std::source_location::current());

// Power without errors: nothing where it would raise one.
std::optional<double> TryPower(double x, double y);
