#pragma once
// The girder program's File, Print, launcher and Help commands on its main window: the shared
// program commands with the girder project file, its about box and the print command with the
// program's report page. Owned by the window (a child object), so it lives as long as the
// window's menu does.

#include "girder/engine/girder_case.h"
#include "programs/common/about_box.h"
#include "programs/common/program_commands.h"
#include "programs/common/program_identity.h"
#include "stiffener/report/print_report.h"

namespace durva {

class DurvaWindow;

// Name, settings, extension, help page and batch files of the girder program.
stiffener::common::ProgramIdentity DurvaIdentity();
// The texts of the girder program's about box.
stiffener::common::AboutText DurvaAboutText();

class DurvaCommands : public stiffener::common::ProgramCommands<DurvaWindow> {
 public:
  // The window's ports must hold the file dialogs, the settings store and the notifier; help,
  // the program starter and the printer are used when their commands run.
  explicit DurvaCommands(DurvaWindow& window);

  // The girder report page that Print draws once per copy, from the case as it stands.
  void setReportPage(report::ReportPageDrawer page) { reportPage_ = std::move(page); }
  // File > Print: commits the box being edited and recalculates if needed, then the printer
  // dialog and one job per copy.
  void print();

 private:
  void printFromMenu() override { print(); }
  void readScratch(const std::filesystem::path& path) override;
  void adoptScratch() override;
  void showAfterRead() override;
  std::string projectText() override;

  girder::GirderCase scratch_;
  report::ReportPageDrawer reportPage_;
};

// Builds the commands as a child of the window and connects them to its menu items.
DurvaCommands& InstallDurvaCommands(DurvaWindow& window);

}  // namespace durva
