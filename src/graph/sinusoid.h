// y = a·sin(bx) and y = a·cos(bx) as a plot knows them: their exact values,
// and a fast approximation of known error for whole blocks of samples.
#pragma once

#include <span>

enum class Wave { Sine, Cosine };

struct Sinusoid {
  Wave wave;
  double a;
  double b;

  // As std::sin or std::cos gives it.
  double At(double x) const;
};

// |ApproximateValues - At| never exceeds this times |a|, wherever the
// approximation gives a number.
inline constexpr double kSinusoidError = 1e-14;

// The values at the xs, each within kSinusoidError·|a| of At; NaN where b·x
// is too large for the range reduction (or no number): there only At tells.
// Branch-free, so that the compiler can work on several samples at once.
void ApproximateValues(const Sinusoid& s, std::span<const double> xs, std::span<double> ys);
