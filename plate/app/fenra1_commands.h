#pragma once
// fenra1's File, Print, Help and launcher commands on its main window: the shared program
// commands with the plate project file, its about box and the print hook. Owned by the window (a
// child object), so it lives as long as the window's menu does.

#include "plate/engine/plate_case.h"
#include "programs/common/about_box.h"
#include "programs/common/program_commands.h"
#include "programs/common/program_identity.h"

namespace fenra1 {

class Fenra1Window;

// Name, settings ("mainform"), extension, help page of the plate program.
stiffener::common::ProgramIdentity Fenra1Identity();
// The texts of the about box.
stiffener::common::AboutText Fenra1AboutText();

// File > Print commits the box being edited and recalculates if needed, then runs the print
// command set with setPrintCommand (the report's print command with its page).
class Fenra1Commands : public stiffener::common::ProgramCommands<Fenra1Window> {
 public:
  // The window's ports must hold the file dialogs, the settings store, the help viewer, the
  // program starter and the notifier.
  explicit Fenra1Commands(Fenra1Window& window);

 private:
  void readScratch(const std::filesystem::path& path) override;
  void adoptScratch() override;
  void showAfterRead() override;
  std::string projectText() override;

  plate::PlateCase scratch_;
};

// Builds the commands as a child of the window and connects them to its menu items.
Fenra1Commands& InstallFenra1Commands(Fenra1Window& window);

}  // namespace fenra1
