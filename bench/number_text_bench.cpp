// How long a number takes to become text: every result line is built from
// NumberText, typical values and the extremes a pupil can type.
#include "display/number_text.h"

#include <benchmark/benchmark.h>

namespace {

void NumberTextOf(benchmark::State& run, double x) {
  for (auto _ : run) {
    benchmark::DoNotOptimize(NumberText(x));
  }
}
BENCHMARK_CAPTURE(NumberTextOf, Zero, 0.0);
BENCHMARK_CAPTURE(NumberTextOf, Integer, -2.0);
BENCHMARK_CAPTURE(NumberTextOf, Decimal, 0.414);
BENCHMARK_CAPTURE(NumberTextOf, Third, 1.0 / 3.0);
BENCHMARK_CAPTURE(NumberTextOf, Root, -2.414213562373095);
BENCHMARK_CAPTURE(NumberTextOf, Large, 123456789.25);
BENCHMARK_CAPTURE(NumberTextOf, SixteenDigits, 1234567890123456.0);
BENCHMARK_CAPTURE(NumberTextOf, Tiny, 1e-7);
BENCHMARK_CAPTURE(NumberTextOf, Largest, 1.7976931348623157e308);
BENCHMARK_CAPTURE(NumberTextOf, SmallestNormal, -2.2250738585072014e-308);
BENCHMARK_CAPTURE(NumberTextOf, Subnormal, 4.9e-324);

} // namespace
