// Time of one recalculation of the default case with z* optimisation, for each profile type,
// through a recording main window. Goal: a median below 10 microseconds per Calculate.

#include <benchmark/benchmark.h>

#include <array>

#include "platform/core/fakes/recording_notifier.h"
#include "platform/core/fakes/recording_view_port.h"
#include "stiffener/engine/calculate.h"
#include "stiffener/engine/section_properties.h"
#include "stiffener/engine/stiffener_session.h"

namespace {

struct Profile {
  const char* name;
  double H, B, tw, tf, c, r, A;
};

// Dimensions of each type as its dialog or catalogue row would give them.
const std::array<Profile, 10> kProfiles{{
    {"L-table", 200, 90, 9, 12, 0, 0, 0},
    {"L-built-up", 200, 90, 9, 12, 0, 0, 0},
    {"T-table", 200, 100, 10, 12, 0, 0, 0},
    {"T-built-up", 200, 100, 10, 12, 0, 0, 0},
    {"Flatbar-table", 200, 0, 12, 0, 0, 0, 0},
    {"Flatbar-built-up", 200, 0, 12, 0, 0, 0, 0},
    {"HP-table", 200, 0, 10, 0, 30, 8, 2600},
    {"RHS", 200, 100, 8, 8, 0, 0, 0},
    {"U-profile", 200, 100, 8, 8, 0, 0, 0},
    {"I-built-up", 300, 150, 10, 15, 0, 0, 0},
}};

void BM_Calculate(benchmark::State& state) {
  const auto type = static_cast<int>(state.range(0));
  const Profile& p = kProfiles[type];
  platform::RecordingViewPort view;
  platform::RecordingNotifier notifier;
  stiffener::StiffenerSession session;
  session.mainForm = &view;
  session.notifier = &notifier;
  auto& c = session.record;
  stiffener::SetDefaults(c);
  c.fyp = 355;
  c.fys = 355;
  c.ZStarOptimize = state.range(1);
  c.ProfileType = static_cast<std::int16_t>(type);
  c.H = p.H;
  c.B = p.B;
  c.tw = p.tw;
  c.tf = p.tf;
  c.c = p.c;
  c.r = p.r;
  c.A = p.A;
  stiffener::SelectStiffenerProfile(session, type);
  state.SetLabel(p.name);

  for (auto _ : state) {
    stiffener::Calculate(session);
    benchmark::DoNotOptimize(c.UF1s);
    view.clearLog();  // the recording grows otherwise
  }
  if (session.CalculationError != 0 || !notifier.messages.empty())
    state.SkipWithError("the benchmark case does not calculate cleanly");
}

BENCHMARK(BM_Calculate)->ArgsProduct({benchmark::CreateDenseRange(0, 9, 1), {0, 1}})->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
