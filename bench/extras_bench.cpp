// How long a sine plot takes by b: from b = 100 on the step stays at its
// smallest, so no b plots more points than b = 100.
#include "extras/extras_frame.h"
#include "extras/sine_cosine.h"
#include "support/scripted_machine.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

// b = 10^range.
void SinePlot(benchmark::State& run) {
  testing_support::ScriptedMachine pc;
  pc.machine().SetMode(platform::ScreenMode::Graphics, 14, 2);
  const double b = std::pow(10.0, static_cast<double>(run.range(0)));
  const ExtrasCurve curve{[b](double x) { return std::sin(b * x); }, SineCosineStep(b)};
  const GraphView view{};
  for (auto _ : run) {
    PlotExtrasFunction(view, curve);
  }
}
BENCHMARK(SinePlot)->Arg(0)->Arg(2)->Arg(3)->Arg(6)->Arg(300);

} // namespace
