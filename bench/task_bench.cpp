// One whole task headless: the vertex-form dialog typed in, the results
// computed and written, the panel drawn and the parabola plotted, "m".
#include "platform/keys.h"
#include "screen/screen_routines.h"
#include "support/scripted_session.h"
#include "tasks/analysis/analysis_tasks.h"

#include <benchmark/benchmark.h>

namespace {

void VertexFormFromDialogToGraph(benchmark::State& run) {
  testing_support::ScriptedSession pc;
  for (auto _ : run) {
    ResetInputs(pc.session);
    pc.Type("1").Key(platform::key::kTab).Type("-2").Key(platform::key::kPgDn).Type("m");
    benchmark::DoNotOptimize(VertexFormTask(pc.session));
  }
}
BENCHMARK(VertexFormFromDialogToGraph)->Unit(benchmark::kMicrosecond);

} // namespace
