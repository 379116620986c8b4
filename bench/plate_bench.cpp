// The plate program: one recalculation (the check and the output frame written through a
// recording main window) for each stress case 1 to 8. Goal: a median below 10 microseconds.
#include <benchmark/benchmark.h>

#include <array>

#include "platform/core/fakes/recording_notifier.h"
#include "platform/core/fakes/recording_view_port.h"
#include "plate/engine/calculate.h"
#include "plate/engine/plate_session.h"

namespace {

struct StressState {
  const char* name;
  double Sigx1;
  float Sigx2;
  double Sigy1;
  float Sigy3, Tau;
};

// Stresses of the default plate (2000 x 1000 x 10, fy 355) that give each stress case in turn.
const std::array<StressState, 8> kStressStates{{
    {"1 uniform longitudinal", -50, -50, 0, 0, 0},
    {"2 varying longitudinal", -100, 50, 0, 0, 0},
    {"3 uniform transverse", 0, 0, -10, -10, 0},
    {"4 varying transverse", 0, 0, 10, -10, 0},
    {"5 pure shear", 0, 0, 0, 0, 40},
    {"6 transverse with shear", 0, 0, -10, -10, 20},
    {"7 combined", -50, -50, -10, -10, 20},
    {"8 unloaded", 0, 0, 0, 0, 0},
}};

void BM_PlateCalculate(benchmark::State& state) {
  const StressState& stresses = kStressStates[static_cast<std::size_t>(state.range(0))];
  platform::RecordingViewPort view;
  platform::RecordingNotifier notifier;
  plate::PlateSession session;
  plate::SetDefaults(session);
  session.mainForm = &view;
  session.notifier = &notifier;
  plate::PlateCase& c = session.record;
  c.fy = 355;
  c.Sigx1 = stresses.Sigx1;
  c.Sigx2 = stresses.Sigx2;
  c.Sigy1 = stresses.Sigy1;
  c.Sigy3 = stresses.Sigy3;
  c.Tau = stresses.Tau;
  c.p = 0.05f;
  state.SetLabel(stresses.name);

  for (auto _ : state) {
    plate::Calculate(session);
    benchmark::DoNotOptimize(c.UFbu);
    view.clearLog();  // the recording grows otherwise
  }
  if (session.CalculationError || !notifier.messages.empty() || c.PlateStressCase != state.range(0) + 1)
    state.SkipWithError("the benchmark case does not calculate cleanly in its stress case");
}
BENCHMARK(BM_PlateCalculate)
    ->DenseRange(0, 7, 1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
