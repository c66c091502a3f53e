#include "display/number_text.h"

#include "display/run_time_error.h"
#include "platform/machine.h"
#include "platform/text_screen.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace {

constexpr int kSignificantDigits = 15;

// A magnitude as digits d1 d2 ... dk (no trailing zeros) times 10^exponent after d1.
struct DecimalDigits {
  std::string digits;
  int exponent = 0;
};

// Rounding looks at the 16th digit of the exact expansion alone, so a tie rounds
// up; printf and to_chars would send ties to the even neighbour.
DecimalDigits RoundedDigits(double magnitude) {
  // A double's exact expansion has at most 767 significant digits; 800 leave
  // nothing to round.
  constexpr int kExactPrecision = 800;
  std::array<char, kExactPrecision + 16> buffer{};
  const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                       std::chars_format::scientific, kExactPrecision);
  assert(ec == std::errc{});
  // "d.ddd...e+xx": the first digit, the point, then the others.
  DecimalDigits result;
  result.digits.assign(1, buffer[0]);
  result.digits.append(buffer.data() + 2, kSignificantDigits - 1);
  const char* exponentText = std::find(buffer.data(), end, 'e') + 1;
  const bool negativeExponent = *exponentText == '-';
  std::from_chars(exponentText + 1, end, result.exponent);
  if (negativeExponent) {
    result.exponent = -result.exponent;
  }

  if (buffer[kSignificantDigits + 1] >= '5') {
    auto digit = result.digits.rbegin();
    for (; digit != result.digits.rend() && *digit == '9'; ++digit) {
      *digit = '0';
    }
    if (digit == result.digits.rend()) {
      result.digits.insert(result.digits.begin(), '1');
      ++result.exponent;
    } else {
      ++*digit;
    }
  }
  result.digits.erase(result.digits.find_last_not_of('0') + 1);
  return result;
}

std::string ExponentForm(const DecimalDigits& number) {
  std::string text(1, number.digits[0]);
  if (number.digits.size() > 1) {
    text += '.';
    text.append(number.digits, 1);
  }
  text += number.exponent < 0 ? "E-" : "E+";
  text += std::to_string(std::abs(number.exponent));
  return text;
}

std::string DigitsText(const DecimalDigits& number) {
  const int count = static_cast<int>(number.digits.size());
  const int integerDigits = number.exponent + 1;
  if (integerDigits >= count) {
    if (integerDigits > kSignificantDigits) {
      return ExponentForm(number);
    }
    return number.digits + std::string(integerDigits - count, '0');
  }
  const int fractionDigits = count - integerDigits;
  if (fractionDigits > kSignificantDigits) {
    return ExponentForm(number);
  }
  if (integerDigits > 0) {
    return number.digits.substr(0, integerDigits) + '.' + number.digits.substr(integerDigits);
  }
  return '.' + std::string(-integerDigits, '0') + number.digits;
}

constexpr std::array<double, 19> kPowersOfTen = [] {
  std::array<double, 19> powers{};
  double power = 1;
  for (double& p : powers) {
    p = power;
    power *= 10;
  }
  return powers;
}();

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

} // namespace

std::string NumberText(double x, std::source_location where) {
  if (!std::isfinite(x)) {
    RaiseError(kErrorOverflow, where);
  }
  if (x == 0) {
    return " 0";
  }
  return (x < 0 ? "-" : " ") + DigitsText(RoundedDigits(std::fabs(x)));
}

void PrintNumber(platform::Machine& pc, double x, std::source_location where) {
  const std::string text = NumberText(x, where) + ' ';
  if (NumberStartsNewRow(pc.PrintCursor().col, static_cast<int>(text.size()))) {
    pc.NewLine();
  }
  pc.Print(text);
}

bool NumberStartsNewRow(int col, int printedLength) {
  constexpr int kColumns = platform::TextScreen::kColumns;
  return printedLength > kColumns + 1 - col && printedLength <= kColumns;
}

double RoundTo(double x, int n) {
  assert(n >= 0 && n < static_cast<int>(kPowersOfTen.size()));
  const double power = kPowersOfTen[n];
  const double scaled = x * power;
  // From 2^52 on a double is whole, so x needs no rounding; this also keeps a
  // huge x from overflowing in the product.
  if (!(std::fabs(scaled) < 0x1p52)) {
    return x;
  }
  return std::nearbyint(scaled) / power;
}

double ReadNumber(std::string_view text) {
  std::size_t i = 0;
  const auto at = [&](std::size_t j) { return j < text.size() ? text[j] : '\0'; };
  while (at(i) == ' ' || at(i) == '\t' || at(i) == '\n') {
    ++i;
  }
  const bool negative = at(i) == '-';
  if (at(i) == '+' || at(i) == '-') {
    ++i;
  }
  // Collected as whole digits and a power of ten, so that no decimal point
  // (and no locale) is involved in the conversion.
  std::string digits;
  long long exponent = 0;
  for (; IsDigit(at(i)); ++i) {
    digits += at(i);
  }
  if (at(i) == '.') {
    for (++i; IsDigit(at(i)); ++i) {
      digits += at(i);
      --exponent;
    }
  }
  digits.erase(0, digits.find_first_not_of('0'));
  if (digits.empty()) {
    return 0;
  }
  if (const char e = at(i); e == 'E' || e == 'e' || e == 'D' || e == 'd') {
    std::size_t j = i + 1;
    const bool negativeExponent = at(j) == '-';
    if (at(j) == '+' || at(j) == '-') {
      ++j;
    }
    // Saturates far beyond any double's range, so that the sum cannot overflow.
    constexpr long long kExponentLimit = 1'000'000'000;
    long long written = 0;
    for (; IsDigit(at(j)); ++j) {
      written = std::min(written * 10 + (at(j) - '0'), kExponentLimit);
    }
    exponent += negativeExponent ? -written : written;
  }

  const std::string normalised = digits + 'e' + std::to_string(exponent);
  double value = 0;
  const auto [end, ec] =
      std::from_chars(normalised.data(), normalised.data() + normalised.size(), value);
  if (ec == std::errc::result_out_of_range) {
    const long long leadingDigitExponent = static_cast<long long>(digits.size()) - 1 + exponent;
    value = leadingDigitExponent > 0 ? std::numeric_limits<double>::max() : 0.0;
  }
  return negative ? -value : value;
}

double RoundToNonZero(double x, int n) {
  const double rounded = RoundTo(x, n);
  return rounded == 0 && x != 0 ? x : rounded;
}
