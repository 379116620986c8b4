// The girder program: one recalculation for every girder type with z* optimisation off and on,
// and a batch run of 1000 girders (reading the input file, loading and checking every entry,
// building the result listing), each through a recording main window.
// Goals: a median below 10 microseconds per Calculate, below 50 milliseconds per batch.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "girder/app/batch_database.h"
#include "girder/app/batch_loader.h"
#include "girder/engine/calculate.h"
#include "girder/engine/girder_profile.h"
#include "girder/engine/girder_session.h"
#include "girder/engine/stiffener_profile.h"
#include "platform/core/fakes/recording_notifier.h"
#include "platform/core/fakes/recording_view_port.h"
#include "stiffener/engine/profile_type.h"

namespace {

namespace pt = stiffener::profile_type;

stiffener::MaterialGrade Grade(const char* name, float fy) {
  stiffener::MaterialGrade g;
  g.name = name;
  g.values = {fy, 16, fy - 10, 40, fy - 20, 63, fy - 30, 100, fy - 40, 150, fy - 50, 200, fy - 60};
  return g;
}

// The session as start-up leaves it: grade tables with the user-defined row last, and small
// catalogues whose row 0 is the stiffener's and row 1 each table girder's.
struct GirderBench {
  platform::RecordingViewPort view;
  platform::RecordingNotifier notifier;
  girder::GirderSession session;

  GirderBench() {
    session.mainForm = &view;
    session.notifier = &notifier;
    session.plateGrades.rows = {Grade("S235", 235), Grade("S275", 275), Grade("S355", 355), Grade("User defined", 0)};
    session.girderGrades = session.plateGrades;
    session.catalogue.angles.rows = {{200, 90, 9, 14, 0}, {250, 90, 10, 16, 0}};
    session.catalogue.tees.rows = {{200, 90, 9, 14, 0}, {300, 300, 15.5, 30, 0}};
    session.catalogue.flatBars.rows = {{200, 12, 0, 0, 0}, {300, 20, 0, 0, 0}};
    session.catalogue.hp.rows = {{200, 9, 26, 8, 2250}, {300, 13, 43, 13, 5280}};
    girder::SetDefaults(session);
    session.record.fyp = 355;
    session.record.fyg = 355;
  }

  bool calculatedCleanly() const { return session.CalculationError == 0 && notifier.messages.empty(); }
};

struct GirderProfile {
  const char* name;
  double H, B, tw, tf;  // the built-up dimensions; a table type takes catalogue row 1
};

const std::array<GirderProfile, 9> kGirders{{
    {"L-table", 0, 0, 0, 0},
    {"L-built-up", 600, 200, 12, 20},
    {"T-table", 0, 0, 0, 0},
    {"T-built-up", 600, 200, 12, 20},
    {"Flatbar-table", 0, 0, 0, 0},
    {"Flatbar-built-up", 400, 0, 20, 0},
    {"HP-table", 0, 0, 0, 0},
    {"RHS", 300, 200, 10, 10},
    {"U-profile", 300, 200, 10, 10},
}};

void BM_GirderCalculate(benchmark::State& state) {
  const auto type = static_cast<std::int16_t>(state.range(0));
  const GirderProfile& p = kGirders[static_cast<std::size_t>(type)];
  GirderBench bench;
  auto& c = bench.session.record;
  c.ZStarOptimize = static_cast<std::int16_t>(state.range(1));
  c.girderType = type;
  c.girder.catalogueRow = {1, 1, 1, 1};
  c.girder.H = p.H;
  c.girder.B = p.B;
  c.girder.tw = p.tw;
  c.girder.tf = p.tf;
  girder::SelectGirderProfile(bench.session, type);
  girder::SelectStiffenerProfile(bench.session, pt::LTable);
  state.SetLabel(p.name);

  for (auto _ : state) {
    girder::Calculate(bench.session);
    benchmark::DoNotOptimize(c.UF1g);
    bench.view.clearLog();  // the recording grows otherwise
  }
  if (!bench.calculatedCleanly())
    state.SkipWithError(("the benchmark case does not calculate cleanly: " + bench.session.CalculationFailure).c_str());
}
BENCHMARK(BM_GirderCalculate)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 8, 1), {0, 1}})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// What the database dialog asks of the main window, without a window: the profiles are applied
// and the entry checked as a batch entry (its failure goes to the listing's error mark).
class QuietWindow : public durva::DatabaseWindowSteps {
 public:
  explicit QuietWindow(girder::GirderSession& session) : session_(session) {}
  void refreshLoadSketch() override {}
  void selectProfiles() override {
    girder::SelectGirderProfile(session_, session_.record.girderType);
    girder::SelectStiffenerProfile(session_, session_.record.stiffenerType);
  }
  void showProject() override {}
  void calculate() override { girder::RunCheck(session_, girder::CheckRun::BatchEntry); }

 private:
  girder::GirderSession& session_;
};

// A header, then girders of five types in turn (T, L, RHS and flat bar built up, a T from the
// catalogue) on an L stiffener from the catalogue, with varying spans and loads.
std::string thousandGirders() {
  std::string text = "\"Bench\",0,355,355,210000,1.15,0,0,0,0\r\n";
  const char* girders[] = {"3,0,600,200,12,20,0,", "1,0,500,180,12,18,0,", "2,1,0,0,0,0,0,0,",
                           "7,0,300,200,10,0,0,", "5,0,400,20,0,0,0,"};
  for (int i = 0; i < 1000; ++i) {
    text += "\"G" + std::to_string(i) + "\"," + girders[i % 5] + std::to_string(6000 + i) + ",20,10,0,0,0,0,0,0," +
            std::to_string(3000 + i % 500) + ",3100,6000,3000,600,20,1,-" + std::to_string(50 + i % 100) +
            ",-90,-30,40,0.1,5,6,7\r\n";
  }
  return text;
}

void BM_GirderBatchRunOf1000Entries(benchmark::State& state) {
  const std::string input = thousandGirders();
  GirderBench bench;
  QuietWindow window(bench.session);
  // The stiffener dimensions and web-class flag an entry does not carry: the case's, as the
  // database dialog takes them when it opens.
  const durva::UncarriedValues uncarried = durva::TakeUncarriedValues(bench.session.record);
  for (auto _ : state) {
    auto read = durva::ReadInputDatabaseText(input, {}, bench.session.catalogue);
    if (!read.database) {
      state.SkipWithError(("the batch file does not read: " + read.error->message).c_str());
      return;
    }
    std::string listing = durva::BuildResultListing(bench.session, *read.database, uncarried, window);
    benchmark::DoNotOptimize(listing);
    bench.view.clearLog();
  }
}
BENCHMARK(BM_GirderBatchRunOf1000Entries)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
