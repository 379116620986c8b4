#include "platform/core/fakes/recording_print_provider.h"

#include <algorithm>

namespace platform {

namespace {

class RecordingPrintJob : public PrintJob {
 public:
  RecordingPrintJob(std::shared_ptr<RecordingPrintProvider::JobRecord> record, bool failEnd,
                    std::string reason)
      : record_(std::move(record)), failEnd_(failEnd), reason_(std::move(reason)) {}

  DrawTarget& page() override { return record_->page; }
  bool endDocument(std::string& error) override {
    if (failEnd_) {
      error = reason_;
      return false;
    }
    record_->ended = true;
    return true;
  }
  void abort() override { record_->aborted = true; }

 private:
  std::shared_ptr<RecordingPrintProvider::JobRecord> record_;
  bool failEnd_;
  std::string reason_;
};

}  // namespace

std::optional<PrintChoice> RecordingPrintProvider::showPrinterDialog() {
  ++dialogsShown;
  return choice;
}

std::unique_ptr<PrintJob> RecordingPrintProvider::beginJob(std::string& error) {
  ++jobsBegun;
  if (jobsBegun == failBeginAtJob) {
    error = failureReason;
    return nullptr;
  }
  auto record = std::make_shared<JobRecord>();
  jobs.push_back(record);
  return std::make_unique<RecordingPrintJob>(record, jobsBegun == failEndAtJob, failureReason);
}

int RecordingPrintProvider::jobsSent() const {
  return static_cast<int>(
      std::count_if(jobs.begin(), jobs.end(), [](const auto& job) { return job->ended; }));
}

}  // namespace platform
