// How long the picture of a screen and a full redraw of panel and curve take:
// the window takes the picture on every wait for input, and "g"/"k" redraw the
// panel and the curve, longest at scale 5.
#include "graph/coordinate_system.h"
#include "platform/machine.h"
#include "platform/picture.h"

#include <benchmark/benchmark.h>

namespace {

class NoInput : public platform::Backend {
public:
  void AwaitInput(platform::Machine&) override { throw platform::ProgramExit{0}; }
  void Beep(platform::Machine&) override {}
};

void RenderPicture(benchmark::State& run, platform::ScreenMode mode) {
  NoInput backend;
  platform::Machine machine(backend);
  machine.SetMode(mode, 1, 3);
  for (auto _ : run) {
    benchmark::DoNotOptimize(platform::RenderPicture(machine));
  }
}
BENCHMARK_CAPTURE(RenderPicture, TextScreen, platform::ScreenMode::Text);
BENCHMARK_CAPTURE(RenderPicture, GraphicsScreen, platform::ScreenMode::Graphics);

void RedrawPanelAndCurve(benchmark::State& run) {
  NoInput backend;
  platform::Machine machine(backend);
  machine.SetMode(platform::ScreenMode::Graphics, 4, 3);
  const int scale = static_cast<int>(run.range(0));
  for (auto _ : run) {
    DrawCoordinateSystem(machine.Graphics(), {420, 220, 1, scale, true});
    PlotParabola(machine.Graphics(), {420, 220, 1, scale}, {0.5, -1, -2});
  }
}
BENCHMARK(RedrawPanelAndCurve)->Arg(5)->Arg(20)->Arg(135);

} // namespace
