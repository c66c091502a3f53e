// NumberText against a derivation of its own on many random doubles: the exact
// decimal value of each double from big-integer arithmetic, rounded to 15
// digits and written by the rules of the plain and the exponent form.
//   number_text_check [COUNT [SEED]]   (default: a million, a seed from the clock)
#include "display/number_text.h"

#include <bit>
#include <chrono>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kDigits = 15;
__extension__ using Wide = unsigned __int128;                     // products of a limb and a factor
constexpr std::uint64_t kLimbBase = 1'000'000'000'000'000'000ULL; // 10^18 a limb

// A non-negative whole number in limbs of 18 decimal digits, lowest first.
class BigDecimal {
public:
  explicit BigDecimal(std::uint64_t value) {
    do {
      limbs_.push_back(value % kLimbBase);
      value /= kLimbBase;
    } while (value != 0);
  }
  void Multiply(std::uint64_t factor) { // factor below 2^63
    Wide carry = 0;
    for (auto& limb : limbs_) {
      const Wide product = static_cast<Wide>(limb) * factor + carry;
      limb = static_cast<std::uint64_t>(product % kLimbBase);
      carry = product / kLimbBase;
    }
    while (carry != 0) {
      limbs_.push_back(static_cast<std::uint64_t>(carry % kLimbBase));
      carry /= kLimbBase;
    }
  }
  void MultiplyByPower(std::uint64_t base, int exponent, std::uint64_t chunk, int chunkExponent) {
    for (; exponent >= chunkExponent; exponent -= chunkExponent) {
      Multiply(chunk);
    }
    for (; exponent > 0; --exponent) {
      Multiply(base);
    }
  }
  std::string Digits() const {
    std::string text = std::to_string(limbs_.back());
    char limb[20];
    for (auto it = limbs_.rbegin() + 1; it != limbs_.rend(); ++it) {
      std::snprintf(limb, sizeof limb, "%018" PRIu64, *it);
      text += limb;
    }
    return text;
  }

private:
  std::vector<std::uint64_t> limbs_;
};

// The text of a finite, non-zero double by the rules, from its exact value.
std::string ExpectedText(double x) {
  const auto bits = std::bit_cast<std::uint64_t>(x);
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  std::uint64_t mantissa = bits & ((1ULL << 52) - 1);
  int binaryExponent = biased == 0 ? -1074 : biased - 1075;
  if (biased != 0) {
    mantissa |= 1ULL << 52;
  }
  // x = mantissa * 2^binaryExponent = digits * 10^decimalShift, exactly.
  BigDecimal exact(mantissa);
  int decimalShift = 0;
  if (binaryExponent >= 0) {
    exact.MultiplyByPower(2, binaryExponent, 1ULL << 62, 62);
  } else {
    exact.MultiplyByPower(5, -binaryExponent, 7450580596923828125ULL, 27); // 5^27
    decimalShift = binaryExponent;
  }
  std::string digits = exact.Digits();
  int firstPower = static_cast<int>(digits.size()) - 1 + decimalShift; // of the first digit
  if (digits.size() > kDigits) {
    const bool up = digits[kDigits] >= '5';
    digits.resize(kDigits);
    if (up) {
      int i = kDigits - 1;
      for (; i >= 0 && digits[i] == '9'; --i) {
        digits[i] = '0';
      }
      if (i < 0) {
        digits.insert(digits.begin(), '1');
        digits.pop_back();
        ++firstPower;
      } else {
        ++digits[i];
      }
    }
  }
  digits.erase(digits.find_last_not_of('0') + 1);
  const int k = static_cast<int>(digits.size());
  const int whole = firstPower + 1; // digits before the point
  std::string text = x < 0 ? "-" : " ";
  const int fraction = k - whole;
  const bool plain = fraction <= 0 ? whole <= kDigits : fraction <= kDigits;
  if (!plain) {
    text += digits[0];
    if (k > 1) {
      text += "." + digits.substr(1);
    }
    return text + (firstPower < 0 ? "E-" : "E+") + std::to_string(std::abs(firstPower));
  }
  if (fraction <= 0) {
    return text + digits + std::string(-fraction, '0');
  }
  if (whole > 0) {
    return text + digits.substr(0, whole) + "." + digits.substr(whole);
  }
  return text + "." + std::string(-whole, '0') + digits;
}

// Any bit pattern, values of every-day size, and short decimals with their
// neighbours (where the 16th digit decides).
double RandomDouble(std::mt19937_64& random) {
  switch (random() % 3) {
  case 0:
    for (;;) {
      const double x = std::bit_cast<double>(random());
      if (std::isfinite(x) && x != 0) {
        return x;
      }
    }
  case 1:
    return (random() % 2 ? -1 : 1) *
           std::pow(10.0, std::uniform_real_distribution<double>(-20, 20)(random));
  default: {
    const double decimal = static_cast<double>(random() % 10'000'000'000'000'000ULL + 1) /
                           std::pow(10.0, static_cast<double>(random() % 20));
    const int step = static_cast<int>(random() % 5) - 2;
    double x = decimal;
    for (int i = 0; i < std::abs(step); ++i) {
      x = std::nextafter(x, step < 0 ? 0.0 : INFINITY);
    }
    return x;
  }
  }
}

} // namespace

int main(int argc, char** argv) {
  const long count = argc > 1 ? std::atol(argv[1]) : 1'000'000;
  const auto seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10)
                             : static_cast<unsigned long long>(
                                   std::chrono::steady_clock::now().time_since_epoch().count());
  std::printf("NumberText on %ld random doubles, seed %llu\n", count, seed);
  std::mt19937_64 random(seed);
  long wrong = 0;
  for (long i = 0; i < count; ++i) {
    const double x = RandomDouble(random);
    const std::string expected = ExpectedText(x);
    const std::string actual = NumberText(x);
    if (actual != expected && ++wrong <= 10) {
      std::printf("%a (%.17g): NumberText \"%s\", expected \"%s\"\n", x, x, actual.c_str(),
                  expected.c_str());
    }
  }
  std::printf("%ld of %ld differ\n", wrong, count);
  return wrong == 0 ? 0 : 1;
}
