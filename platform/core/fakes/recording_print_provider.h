#pragma once
// A PrintProvider for tests: the dialog answers as scripted, every job draws on its own
// RecordingDrawTarget (an A4 page at 600 dots per inch), and failures can be scripted by job.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/fakes/recording_draw_target.h"
#include "platform/core/ports/print_provider.h"

namespace platform {

class RecordingPrintProvider : public PrintProvider {
 public:
  struct JobRecord {
    RecordingDrawTarget page{4961, 7016, 600};
    bool ended = false;
    bool aborted = false;
  };

  // What the dialog returns; nullopt: the user cancels.
  std::optional<PrintChoice> choice = PrintChoice{1};
  // 1-based number of the job that cannot start, or whose end fails; 0: none.
  int failBeginAtJob = 0;
  int failEndAtJob = 0;
  std::string failureReason = "the printer is out of paper";

  std::optional<PrintChoice> showPrinterDialog() override;
  std::unique_ptr<PrintJob> beginJob(std::string& error) override;

  int dialogsShown = 0;
  int jobsBegun = 0;
  std::vector<std::shared_ptr<JobRecord>> jobs;  // every job that started, in order
  // The jobs that were ended successfully.
  int jobsSent() const;
};

}  // namespace platform
