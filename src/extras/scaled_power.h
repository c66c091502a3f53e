// The power times a factor, as the power and exponential tasks compute it.
#pragma once

#include "display/checked_math.h"

#include <cmath>
#include <optional>

// base^exponent · factor; nothing where the power cannot be computed or it
// or the product is too large to be a number.
inline std::optional<double> ScaledPower(double base, double exponent, double factor) {
  const std::optional<double> power = TryPower(base, exponent);
  if (!power || !std::isfinite(*power * factor)) {
    return std::nullopt;
  }
  return *power * factor;
}
