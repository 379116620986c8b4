#pragma once
// ProgramStarter for tests: records each start and succeeds or fails as the test sets.

#include <string>
#include <vector>

#include "platform/core/ports/program_starter.h"

namespace platform {

class RecordingProgramStarter : public ProgramStarter {
 public:
  struct Start {
    std::string path;
    std::string workingFolder;
  };
  bool start(const std::string& absolutePath, const std::string& workingFolder,
             std::string& error) override {
    starts.push_back({absolutePath, workingFolder});
    if (!succeed) error = failureReason;
    return succeed;
  }
  bool succeed = true;
  std::string failureReason = "No such file or directory";
  std::vector<Start> starts;
};

}  // namespace platform
