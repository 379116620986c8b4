#pragma once
// ProgramStarter: starts another program of the suite by its absolute path, without a shell.

#include <string>

namespace platform {

class ProgramStarter {
 public:
  virtual ~ProgramStarter() = default;
  // Returns false with a reason when the program could not be started.
  virtual bool start(const std::string& absolutePath, const std::string& workingFolder,
                     std::string& error) = 0;
};

}  // namespace platform
