#pragma once
// The free-edge plate program's File, Print, Help and launcher commands on its main window: the
// shared file commands with the *.fe2 project file, the recent-file menu rebuilt on every
// activation, help at its contents or search, the about box, the launcher start and the print
// command with the report page. Owned by the window (a child object).

#include <QObject>
#include <optional>

#include "freeedgeplate/engine/free_edge_plate_case.h"
#include "stiffener/app/common/common_commands.h"
#include "stiffener/app/common/file_commands.h"
#include "stiffener/app/common/program_identity.h"
#include "stiffener/app/common/qt_recent_file_menu.h"
#include "stiffener/app/common/recent_file_list.h"
#include "stiffener/report/print_report.h"

namespace fenra2 {

class Fenra2Window;

// Name, settings, extension and help page of the free-edge plate program.
stiffener::common::ProgramIdentity Fenra2Identity();

class Fenra2Commands : public QObject, private stiffener::common::FileCommandHost {
 public:
  // The window's ports must hold the file dialogs, the settings store, the help viewer, the
  // program starter, the printer, the clock and the notifier.
  explicit Fenra2Commands(Fenra2Window& window);

  stiffener::common::FileCommands& files() { return *files_; }
  stiffener::common::CommonCommands& common() { return *common_; }

  // File > Print: commits the box being edited and recalculates if needed, then prints one page
  // per copy.
  report::PrintResult print();
  void showAbout();
  void startLauncher();

 private:
  void readScratch(const std::filesystem::path& path) override;
  void adoptScratch() override;
  void showAfterRead() override;
  bool commitEdits() override;
  std::string projectText() override;
  void setCaption(const std::string& caption) override;
  void connectMenus();

  Fenra2Window& window_;
  freeedgeplate::FreeEdgePlateCase scratch_;
  std::optional<stiffener::common::RecentFileList> recent_;
  std::optional<stiffener::common::QtRecentFileMenu> recentMenu_;
  std::optional<stiffener::common::FileCommands> files_;
  std::optional<stiffener::common::CommonCommands> common_;
};

// Builds the commands as a child of the window and connects them to its menu items.
Fenra2Commands& InstallFenra2Commands(Fenra2Window& window);

}  // namespace fenra2
