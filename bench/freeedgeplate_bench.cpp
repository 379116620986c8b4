// The free-edge plate program: one recalculation (the check and the output frame written through
// a recording main window) of the default case and of a case whose check fails.
// Goal: a median below 10 microseconds.
#include <benchmark/benchmark.h>

#include "freeedgeplate/engine/calculate.h"
#include "freeedgeplate/engine/free_edge_plate_case.h"
#include "platform/core/fakes/recording_view_port.h"

namespace {

void BM_FreeEdgePlateCalculate(benchmark::State& state, bool failing) {
  platform::RecordingViewPort view;
  freeedgeplate::FreeEdgePlateCase c;
  freeedgeplate::SetCaseDefaults(c);
  c.fy = 235;
  if (failing) c.t = 0;  // no thickness: the slenderness divides by zero and the check fails
  freeedgeplate::CheckOutcome outcome;

  for (auto _ : state) {
    outcome = freeedgeplate::Calculate(c);
    freeedgeplate::ShowResults(view, c, outcome, '.');
    benchmark::DoNotOptimize(c.UF);
    view.clearLog();  // the recording grows otherwise
  }
  if (outcome.failed != failing) state.SkipWithError("the benchmark case does not end as it should");
}
BENCHMARK_CAPTURE(BM_FreeEdgePlateCalculate, default_case, false)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_FreeEdgePlateCalculate, failing_case, true)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
