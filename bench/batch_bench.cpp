// A batch run of 1000 stiffeners: reading the input file, loading and checking every entry, and
// building the result listing.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/fakes/recording_notifier.h"
#include "platform/core/fakes/recording_view_port.h"
#include "stiffener/app/tavro/batch_database.h"
#include "stiffener/app/tavro/batch_loader.h"
#include "stiffener/engine/stiffener_session.h"

namespace {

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

void BM_BatchRunOf1000Entries(benchmark::State& state) {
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
BENCHMARK(BM_BatchRunOf1000Entries)->Unit(benchmark::kMillisecond);

}  // namespace
