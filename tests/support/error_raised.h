// The run-time error a computation raises, if any.
#pragma once

#include "display/run_time_error.h"

#include <optional>

namespace testing_support {

// The number of the run-time error compute raises; none when it returns.
template <typename Compute> std::optional<int> ErrorRaised(Compute compute) {
  try {
    compute();
  } catch (const RunTimeError& error) {
    return error.number;
  }
  return std::nullopt;
}

} // namespace testing_support
