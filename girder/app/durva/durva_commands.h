#pragma once
// The girder program's File, Print, launcher and Help commands on its main window: the shared
// file commands with the girder project file, the recent-file menu rebuilt on every activation,
// the print command with the program's report page, help at its contents or search, the about
// box and the launcher start. Owned by the window (a child object), so it lives as long as the
// window's menu does.

#include <QObject>
#include <optional>

#include "girder/engine/girder_case.h"
#include "stiffener/app/common/about_box.h"
#include "stiffener/app/common/common_commands.h"
#include "stiffener/app/common/file_commands.h"
#include "stiffener/app/common/program_identity.h"
#include "stiffener/app/common/qt_recent_file_menu.h"
#include "stiffener/app/common/recent_file_list.h"
#include "stiffener/report/print_report.h"

namespace durva {

class DurvaWindow;

// Name, settings, extension, help page and batch files of the girder program.
stiffener::common::ProgramIdentity DurvaIdentity();
// The texts of the girder program's about box.
stiffener::common::AboutText DurvaAboutText();

class DurvaCommands : public QObject, private stiffener::common::FileCommandHost {
 public:
  // The window's ports must hold the file dialogs, the settings store and the notifier; help,
  // the program starter and the printer are used when their commands run.
  explicit DurvaCommands(DurvaWindow& window);

  stiffener::common::FileCommands& files() { return *files_; }
  stiffener::common::CommonCommands& common() { return *common_; }

  // The girder report page that Print draws once per copy, from the case as it stands.
  void setReportPage(report::ReportPageDrawer page) { reportPage_ = std::move(page); }
  // File > Print: commits the box being edited and recalculates if needed, then the printer
  // dialog and one job per copy.
  void print();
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

  DurvaWindow& window_;
  girder::GirderCase scratch_;
  std::optional<stiffener::common::RecentFileList> recent_;
  std::optional<stiffener::common::QtRecentFileMenu> recentMenu_;
  std::optional<stiffener::common::FileCommands> files_;
  std::optional<stiffener::common::CommonCommands> common_;
  report::ReportPageDrawer reportPage_;
};

// Builds the commands as a child of the window and connects them to its menu items.
DurvaCommands& InstallDurvaCommands(DurvaWindow& window);

}  // namespace durva
