#pragma once
// Starts another program of the suite as a detached process, by its absolute path and without a
// shell, so nothing in a path or a setting can change what is run.

#include "platform/core/ports/program_starter.h"

namespace platform {

class QtProgramStarter : public ProgramStarter {
 public:
  bool start(const std::string& absolutePath, const std::string& workingFolder,
             std::string& error) override;
};

}  // namespace platform
