#pragma once
// The stiffener program's File, Help, Print and launcher commands on its main window: the shared
// program commands with the stiffener project file, its about box and the print hook. Owned by
// the window (a child object), so it lives as long as the window's menu does.

#include "programs/common/program_commands.h"
#include "programs/common/program_identity.h"
#include "stiffener/app/tavro_procedures.h"
#include "stiffener/engine/stiffener_case.h"

namespace tavro {

class TavroWindow;

// Name, settings, extension, help page and batch files of the stiffener program.
stiffener::common::ProgramIdentity TavroIdentity();

// File > Print (the inherited print hook, setPrintCommand): commits the box being edited and
// recalculates if needed, then prints.
class TavroCommands : public stiffener::common::ProgramCommands<TavroWindow> {
 public:
  // The window's ports must hold the file dialogs, the settings store, the help viewer, the
  // program starter and the notifier. procedures are the window's own (grades, profile,
  // calculation), run after a file was read.
  TavroCommands(TavroWindow& window, TavroProcedures procedures);

 private:
  void readScratch(const std::filesystem::path& path) override;
  void adoptScratch() override;
  void showAfterRead() override;
  std::string projectText() override;

  TavroProcedures procedures_;
  stiffener::StiffenerCase scratch_;
};

// Builds the commands as a child of the window and connects them to its menu items.
TavroCommands& InstallTavroCommands(TavroWindow& window, TavroProcedures procedures = DefaultTavroProcedures());

}  // namespace tavro
