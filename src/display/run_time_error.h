// A run-time error ends the running task on the error screen, which shows its
// number and the source line of the failing statement.
#pragma once

#include <source_location>

inline constexpr int kErrorIllegalFunctionCall = 5; // square root or power outside its domain
inline constexpr int kErrorOverflow = 6;            // result outside the range of a double
inline constexpr int kErrorDivisionByZero = 11;
inline constexpr int kErrorPrinterNotAnswering = 24;
inline constexpr int kErrorDeviceFault = 25;
inline constexpr int kErrorOutOfPaper = 27;
inline constexpr int kErrorInputOutput = 57;

struct RunTimeError {
  int number = 0;
  int line = 0;
};

[[noreturn]] inline void RaiseError(int number,
                                    std::source_location where = std::source_location::current()) {
  throw RunTimeError{number, static_cast<int>(where.line())};
}
