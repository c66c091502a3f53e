// What the sine, cosine and tangent tasks read from their dialogs: the
// factor a and the factor b of y = a·f(bx), with a ≠ 0 and b > 0.
#pragma once

#include "display/number_text.h"

#include <string>

struct PeriodicTexts {
  std::string a, b;
};

struct PeriodicFactors {
  double a = 0;
  double b = 0;
};

// Reads the factors from the texts.
inline auto FactorsOf(const PeriodicTexts& texts) {
  return [&texts] { return PeriodicFactors{ReadNumber(texts.a), ReadNumber(texts.b)}; };
}

inline bool FactorsValid(const PeriodicFactors& f) {
  return f.a != 0 && f.b > 0;
}
