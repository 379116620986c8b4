#pragma once
// The menu commands every program shares beside the file commands: help at its contents or with
// its search field, and the start of the launcher. Help and the launcher are found in the
// program's folder, never through the current folder.

#include <string>

#include "platform/core/ports/program_ports.h"
#include "programs/common/program_identity.h"

namespace stiffener::common {

class CommonCommands {
 public:
  CommonCommands(ProgramIdentity identity, const platform::ProgramPorts& ports, std::string appFolder);

  void showHelpContents();
  void showHelpSearch();
  // Starts the launcher from the program's folder. True when it started: the caller then closes
  // its main window. A failure is reported and the program keeps running as it was.
  bool startLauncher();

  std::string helpFilePath() const;  // absolute: <AppFolder>/<help file>
  std::string launcherPath() const;  // absolute: <AppFolder>/kaldur-norsok

 private:
  ProgramIdentity identity_;
  platform::ProgramPorts ports_;
  std::string appFolder_;
};

}  // namespace stiffener::common
