// How long a sine plot takes by a and b: from b = 100 on the step stays at
// its smallest, 0.0001, the most points a curve has (760,001 at scale 5).
// The first plot at a scale evaluates them, unless every column fills early
// (a small a); a redraw at a scale seen before, at the zoom limit or after
// "r", evaluates nothing.
#include "display/number_text.h"
#include "extras/cubic_function.h"
#include "extras/exponential_function.h"
#include "extras/extras_shared.h"
#include "extras/power_function.h"
#include "extras/sine_cosine.h"
#include "extras/tangent_function.h"
#include "graph/coordinate_system.h"
#include "graph/curve_pixels.h"
#include "graph/graph_view.h"
#include "graph/sinusoid.h"
#include "platform/keys.h"
#include "screen/screen_routines.h"
#include "support/scripted_session.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <optional>

namespace {

constexpr int kZoomLimit = 5;

CurveFunction Sine(double a, double b) {
  return [a, b](double x) { return a * std::sin(b * x); };
}

// As the sine task plots it.
ExtrasCurve SineCurve(double a, double b, Wave wave = Wave::Sine) {
  return {Sinusoid{wave, a, b}, SineCosineStep(b), std::fabs(a), SineCosineBandPeriod(b)};
}

double BOf(const benchmark::State& run) {
  return std::pow(10.0, static_cast<double>(run.range(1)));
}

GraphView ExtrasView(int scale = kZoomLimit) {
  return {320, 200, 4, scale, false};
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
    const ExtrasCurve curve = SineCurve(a, b);
    const CurvePixels pixels(ExtrasView(), curve.y, curve.plotStep, curve.bound, curve.period);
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
      ExtrasGraphPart(pc.session, SineCurve(a, b), [](Session&) { return Transfer::ToMainMenu(); },
                      {"Die Sinuskurve"});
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
  RememberedCurve curve(Sinusoid{Wave::Sine, a, b}, SineCosineStep(b), std::fabs(a),
                        SineCosineBandPeriod(b));
  curve.Plot(pc.machine().Graphics(), ExtrasView(), 8);
  for (auto _ : run) {
    DrawCoordinateSystem(pc.machine().Graphics(), ExtrasView());
    curve.Plot(pc.machine().Graphics(), ExtrasView(), 8);
  }
}
BENCHMARK(SineRedrawAtASeenScale)->Unit(benchmark::kMillisecond)->Args({30, 15})->Args({1, 15});

// The costliest key of an Extras graph screen: the first redraw at a scale
// (after Enter in the dialog, or a zoom key to a scale not seen yet), the
// panel, the waiting text and the curve's first plot there, then "m". The
// worst inputs found for each curve; the argument is the scale.
void FirstRedrawAtAScale(benchmark::State& run, const ExtrasCurve& curve) {
  testing_support::ScriptedSession pc;
  pc.machine().SetMode(platform::ScreenMode::Graphics, 14, 2);
  for (auto _ : run) {
    pc.session.graph.view = ExtrasView(static_cast<int>(run.range(0)));
    pc.Key(platform::KeyOfChar('m'));
    benchmark::DoNotOptimize(ExtrasGraphPart(
        pc.session, curve, [](Session&) { return Transfer::ToMainMenu(); }, {"Die Kurve"}));
  }
}

// y = a·tan(bx) as the tangent task plots it, without its pole at the origin's right.
ExtrasCurve TangentCurve(double a, double b) {
  const double firstPole = RoundTo(tangent_function::Compute({a, b}).pole, 2);
  return {[a, b, firstPole](double x) -> std::optional<double> {
            if (RoundTo(x, 2) == firstPole) {
              return std::nullopt;
            }
            return a * std::tan(b * x);
          },
          kFineCurveStep};
}

// A task's entries plotted by their At, as the task plots them.
template <typename Entries> ExtrasCurve CurveOf(Entries f, double step = kCurveStep) {
  return {[f](double x) -> std::optional<double> { return f.At(x); }, step};
}

// The zoom limit, the start and the largest scale.
void AtTheScales(benchmark::internal::Benchmark* bench) {
  bench->Unit(benchmark::kMillisecond)->Arg(kZoomLimit)->Arg(kStartScale)->Arg(135);
}

// The step at its smallest, 0.0001, and the curve steep enough that no
// column fills early; and, for comparison, a band and the normal sine.
BENCHMARK_CAPTURE(FirstRedrawAtAScale, Sine30x100, SineCurve(30, 100))->Apply(AtTheScales);
BENCHMARK_CAPTURE(FirstRedrawAtAScale, Sine30x199, SineCurve(30, 199))->Apply(AtTheScales);
BENCHMARK_CAPTURE(FirstRedrawAtAScale, Sine1000x150, SineCurve(1000, 150))->Apply(AtTheScales);
BENCHMARK_CAPTURE(FirstRedrawAtAScale, Cosine28x150, SineCurve(-28, 150, Wave::Cosine))
    ->Apply(AtTheScales);
BENCHMARK_CAPTURE(FirstRedrawAtAScale, Cosine30x67, SineCurve(30, 67, Wave::Cosine))
    ->Apply(AtTheScales);
// The worst found: a·scale = 139.5 reaches its last row only at a peak
// itself, so no column fills and every sample is worked out.
BENCHMARK_CAPTURE(FirstRedrawAtAScale, Sine27_9x67, SineCurve(27.9, 67))->Apply(AtTheScales);
BENCHMARK_CAPTURE(FirstRedrawAtAScale, Sine30x1e15, SineCurve(30, 1e15))->Apply(AtTheScales);
BENCHMARK_CAPTURE(FirstRedrawAtAScale, Sine1x1, SineCurve(1, 1))->Apply(AtTheScales);
// The other curves with their fixed steps: steep, many poles or costly powers.
BENCHMARK_CAPTURE(FirstRedrawAtAScale, Tangent30x100, TangentCurve(30, 100))->Apply(AtTheScales);
BENCHMARK_CAPTURE(FirstRedrawAtAScale, Power1x2_5,
                  CurveOf(power_function::Entries{1, 2.5}, kFineCurveStep))
    ->Apply(AtTheScales);
BENCHMARK_CAPTURE(FirstRedrawAtAScale, PowerMinus3xMinus0_7,
                  CurveOf(power_function::Entries{-3, -0.7}, kFineCurveStep))
    ->Apply(AtTheScales);
BENCHMARK_CAPTURE(FirstRedrawAtAScale, Exponential1x1_5,
                  CurveOf(exponential_function::Entries{1, 1.5}, kFineCurveStep))
    ->Apply(AtTheScales);
BENCHMARK_CAPTURE(FirstRedrawAtAScale, Cubic1e300, CurveOf(cubic_function::Entries{1e300, 1, 1, 1}))
    ->Apply(AtTheScales);
BENCHMARK_CAPTURE(FirstRedrawAtAScale, Cubic1x0x0x0, CurveOf(cubic_function::Entries{1, 0, 0, 0}))
    ->Apply(AtTheScales);

} // namespace
