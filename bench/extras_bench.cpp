// How long a sine plot takes by a and b: from b = 100 on the step stays at
// its smallest, 0.0001, the most points a curve has (760,001 at scale 5).
// The first plot at a scale evaluates them, unless every column fills early
// (a small a); a redraw at a scale seen before, at the zoom limit or after
// "r", evaluates nothing.
#include "extras/extras_frame.h"
#include "extras/sine_cosine.h"
#include "graph/coordinate_system.h"
#include "graph/curve_pixels.h"
#include "graph/graph_view.h"
#include "platform/keys.h"
#include "screen/screen_routines.h"
#include "support/scripted_session.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

constexpr int kZoomLimit = 5;

CurveFunction Sine(double a, double b) {
  return [a, b](double x) { return a * std::sin(b * x); };
}

double BOf(const benchmark::State& run) {
  return std::pow(10.0, static_cast<double>(run.range(1)));
}

GraphView ExtrasView() {
  return {320, 200, 4, kZoomLimit, false};
}

// Every sample of the Part's loop, no bound: what a plot cost before any was
// left out. Arguments: a, and b = 10^arg.
void SinePlotEverySample(benchmark::State& run) {
  testing_support::ScriptedMachine pc;
  pc.machine().SetMode(platform::ScreenMode::Graphics, 14, 2);
  const GraphView view = ExtrasView();
  const double b = BOf(run);
  const ExtrasCurve curve{Sine(static_cast<double>(run.range(0)), b), SineCosineStep(b)};
  for (auto _ : run) {
    PlotExtrasFunction(pc.machine().Graphics(), view, curve);
  }
}
BENCHMARK(SinePlotEverySample)
    ->Unit(benchmark::kMillisecond)
    ->Args({1, 0})
    ->Args({1, 2})
    ->Args({1, 15})
    ->Args({30, 15})
    ->Args({1, 300});

// The first plot at the zoom limit, as the task plots it: the sinusoid's
// fast values with the bound |y| <= |a| and, where the step rounds to 0, as
// the band it fills. The counter: samples worked out exactly.
void SineFirstPlotAtAScale(benchmark::State& run) {
  testing_support::ScriptedMachine pc;
  pc.machine().SetMode(platform::ScreenMode::Graphics, 14, 2);
  const double a = static_cast<double>(run.range(0));
  const double b = BOf(run);
  int exact = 0;
  for (auto _ : run) {
    const CurvePixels pixels(ExtrasView(), Sinusoid{Wave::Sine, a, b}, SineCosineStep(b),
                             std::fabs(a), SineCosineBandPeriod(b));
    pixels.Draw(pc.machine().Graphics(), 8);
    exact = pixels.ExactSamples();
  }
  run.counters["exact"] = exact;
}
BENCHMARK(SineFirstPlotAtAScale)
    ->Unit(benchmark::kMillisecond)
    ->Args({1, 0})
    ->Args({1, 15})
    ->Args({1, 300})
    ->Args({30, 15})
    ->Args({1000, 15})
    ->Args({30, 300})
    ->Args({30, 2});

// What one "k" at the zoom limit costs on the sine's graph screen: the panel
// and the curve drawn again, the waiting text and the menu hint; 100 keys
// per iteration after the first plot.
void SineKeyAtZoomLimit(benchmark::State& run) {
  testing_support::ScriptedSession pc;
  pc.machine().SetMode(platform::ScreenMode::Graphics, 14, 2);
  const double a = static_cast<double>(run.range(0));
  const double b = BOf(run);
  constexpr int kKeys = 100;
  for (auto _ : run) {
    pc.session.graph.view = ExtrasView();
    pc.Key(platform::KeyOfChar('k'), kKeys);
    try {
      ExtrasGraphPart(pc.session,
                      {Sine(a, b), SineCosineStep(b), std::fabs(a), SineCosineBandPeriod(b)},
                      [](Session&) { return Transfer::ToMainMenu(); });
    } catch (const platform::ProgramExit&) {
    }
  }
  run.SetItemsProcessed(run.iterations() * kKeys);
}
BENCHMARK(SineKeyAtZoomLimit)->Unit(benchmark::kMillisecond)->Args({30, 15})->Args({1, 15});

// The redraw alone at a scale seen before: the panel and the remembered curve.
void SineRedrawAtASeenScale(benchmark::State& run) {
  testing_support::ScriptedMachine pc;
  pc.machine().SetMode(platform::ScreenMode::Graphics, 14, 2);
  const double a = static_cast<double>(run.range(0));
  const double b = BOf(run);
  RememberedCurve curve(Sine(a, b), SineCosineStep(b), std::fabs(a), SineCosineBandPeriod(b));
  curve.Plot(pc.machine().Graphics(), ExtrasView(), 8);
  for (auto _ : run) {
    DrawCoordinateSystem(pc.machine().Graphics(), ExtrasView());
    curve.Plot(pc.machine().Graphics(), ExtrasView(), 8);
  }
}
BENCHMARK(SineRedrawAtASeenScale)->Unit(benchmark::kMillisecond)->Args({30, 15})->Args({1, 15});

} // namespace
