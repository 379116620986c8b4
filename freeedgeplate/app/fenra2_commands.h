#pragma once
// The free-edge plate program's File, Print, Help and launcher commands on its main window: the
// shared program commands with the *.fe2 project file, its about box and the print command with
// the report page. Owned by the window (a child object).

#include "freeedgeplate/engine/free_edge_plate_case.h"
#include "programs/common/program_commands.h"
#include "programs/common/program_identity.h"
#include "stiffener/report/print_report.h"

namespace fenra2 {

class Fenra2Window;

// Name, settings, extension and help page of the free-edge plate program.
stiffener::common::ProgramIdentity Fenra2Identity();

class Fenra2Commands : public stiffener::common::ProgramCommands<Fenra2Window> {
 public:
  // The window's ports must hold the file dialogs, the settings store, the help viewer, the
  // program starter, the printer, the clock and the notifier.
  explicit Fenra2Commands(Fenra2Window& window);

  // File > Print: commits the box being edited and recalculates if needed, then prints one page
  // per copy.
  report::PrintResult print();

 private:
  void printFromMenu() override { print(); }
  void readScratch(const std::filesystem::path& path) override;
  void adoptScratch() override;
  void showAfterRead() override;
  std::string projectText() override;

  freeedgeplate::FreeEdgePlateCase scratch_;
};

// Builds the commands as a child of the window and connects them to its menu items.
Fenra2Commands& InstallFenra2Commands(Fenra2Window& window);

}  // namespace fenra2
