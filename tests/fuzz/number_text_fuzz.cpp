// NumberText of any finite double read back with ReadNumber: the same number
// to 15 significant digits, in one of the two written forms, and a fixed point
// of the round trip.
#include "display/number_text.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <string>

namespace {

void Check(bool condition) {
  if (!condition) {
    std::abort();
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  double x = 0;
  if (size != sizeof x) {
    return -1;
  }
  std::memcpy(&x, data, sizeof x);
  if (!std::isfinite(x)) {
    return -1;
  }
  const std::string text = NumberText(x);
  // Sign position, then plain digits with no leading "0." or trailing
  // fraction zeros, or one digit and more before an exponent.
  static const std::regex shape(
      R"([ -](0|[1-9][0-9]*|[1-9][0-9]*\.[0-9]*[1-9]|\.[0-9]*[1-9]|[1-9](\.[0-9]*[1-9])?E[-+][1-9][0-9]{0,3}))");
  Check(std::regex_match(text, shape));
  const double back = ReadNumber(text);
  Check(x == 0 ? back == 0 : std::fabs(back - x) <= 5.1e-15 * std::fabs(x));
  Check(NumberText(back) == text);
  return 0;
}
