// ReadNumber on any text: it never fails and always gives a finite value, the
// one of the readable beginning that the C library reads from the same digits.
#include "display/number_text.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// The readable beginning: blanks, sign, digits with one point, an exponent.
std::string ReadablePrefix(const std::string& text) {
  std::size_t pos = text.find_first_not_of(" \t\n");
  if (pos == std::string::npos) {
    return "";
  }
  const auto digit = [&](std::size_t i) {
    return i < text.size() && text[i] >= '0' && text[i] <= '9';
  };
  std::string number;
  if (text[pos] == '+' || text[pos] == '-') {
    number += text[pos++];
  }
  bool anyDigit = false;
  for (; digit(pos); ++pos, anyDigit = true) {
    number += text[pos];
  }
  if (pos < text.size() && text[pos] == '.') {
    number += text[pos++];
    for (; digit(pos); ++pos, anyDigit = true) {
      number += text[pos];
    }
  }
  if (!anyDigit) {
    return "";
  }
  if (pos < text.size() && std::string("EeDd").find(text[pos]) != std::string::npos) {
    std::size_t at = pos + 1;
    std::string exponent = "e";
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
      exponent += text[at++];
    }
    if (digit(at)) {
      for (; digit(at); ++at) {
        exponent += text[at];
      }
      number += exponent;
    }
  }
  return number;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const double value = ReadNumber(text);
  if (!std::isfinite(value)) {
    std::abort();
  }
  const std::string prefix = ReadablePrefix(text);
  double expected = prefix.empty() ? 0.0 : std::strtod(prefix.c_str(), nullptr);
  if (std::isinf(expected)) {
    expected = std::copysign(1.7976931348623157e308, expected);
  }
  if (value != expected) {
    std::abort();
  }
  return 0;
}
