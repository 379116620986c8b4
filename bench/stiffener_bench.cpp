// The stiffener program: one recalculation of the default case for each profile type with z*
// optimisation off and on, and a batch run of 1000 stiffeners (reading the input file, loading
// and checking every entry, building the result listing), each through a recording main window.
// Goals: a median below 10 microseconds per Calculate, below 50 milliseconds per batch.

#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "platform/core/fakes/recording_notifier.h"
#include "platform/core/fakes/recording_view_port.h"
#include "stiffener/app/batch_database.h"
#include "stiffener/app/batch_loader.h"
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

void BM_StiffenerCalculate(benchmark::State& state) {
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

BENCHMARK(BM_StiffenerCalculate)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 9, 1), {0, 1}})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

class QuietWindow : public stiffener::DatabaseWindowSteps {
 public:
  void refreshLoadSketch() override {}
  void showProject() override {}
};

std::string thousandEntries() {
  std::string text = "\"Bench\",0,355,355,210000,1.15,1,0,0,0\r\n";
  const char* profiles[] = {"1,0,200,90,9,12", "3,0,250,100,10,14", "5,0,180,11,0,0", "7,0,200,100,8,0",
                            "8,0,200,80,8,0"};
  for (int i = 0; i < 1000; ++i) {
    text += "\"S" + std::to_string(i) + "\"," + profiles[i % 5] + ",0,0,0," + std::to_string(2000 + i) +
            ",3000,20,600,650,3000,2800,3000,-" + std::to_string(50 + i % 100) + ",-100,-30,-25,40,0.05\r\n";
  }
  return text;
}

void BM_StiffenerBatchRunOf1000Entries(benchmark::State& state) {
  const std::string input = thousandEntries();
  platform::RecordingViewPort view;
  platform::RecordingNotifier notifier;
  stiffener::StiffenerSession session;
  for (auto* table : {&session.plateGrades, &session.stiffenerGrades}) {
    for (const char* name : {"S235", "S275", "S355", "User defined"}) {
      stiffener::MaterialGrade g;
      g.name = name;
      g.values = {355, 16, 345, 40, 335, 63, 315, 100, 295, 150, 285, 200, 275};
      table->rows.push_back(g);
    }
  }
  stiffener::SetDefaults(session.record);
  session.mainForm = &view;
  session.notifier = &notifier;
  QuietWindow window;
  for (auto _ : state) {
    auto read = stiffener::ReadInputDatabaseText(input, {}, session.catalogue);
    std::string listing = stiffener::BuildResultListing(session, *read.database, window);
    benchmark::DoNotOptimize(listing);
    view.clearLog();
    notifier.messages.clear();
  }
}
BENCHMARK(BM_StiffenerBatchRunOf1000Entries)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
