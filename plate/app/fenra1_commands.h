#pragma once
// fenra1's File, Print, Help and launcher commands on its main window: the shared file commands
// with the plate project file, the recent-file menu rebuilt on every activation, help at its
// contents or search, the about box, the launcher start and the print hook. Owned by the window
// (a child object), so it lives as long as the window's menu does.

#include <QObject>
#include <functional>
#include <optional>

#include "stiffener/app/common/about_box.h"
#include "stiffener/app/common/common_commands.h"
#include "stiffener/app/common/file_commands.h"
#include "stiffener/app/common/program_identity.h"
#include "stiffener/app/common/qt_recent_file_menu.h"
#include "stiffener/app/common/recent_file_list.h"
#include "plate/engine/plate_case.h"

namespace fenra1 {

class Fenra1Window;

// Name, settings ("mainform"), extension, help page of the plate program.
stiffener::common::ProgramIdentity Fenra1Identity();
// The texts of the about box.
stiffener::common::AboutText Fenra1AboutText();

class Fenra1Commands : public QObject, private stiffener::common::FileCommandHost {
 public:
  // The window's ports must hold the file dialogs, the settings store, the help viewer, the
  // program starter and the notifier.
  explicit Fenra1Commands(Fenra1Window& window);

  stiffener::common::FileCommands& files() { return *files_; }
  stiffener::common::CommonCommands& common() { return *common_; }

  // File > Print runs print(): it commits the box being edited and recalculates if needed, then
  // runs the print command set here (the report's print command with its page).
  void setPrintCommand(std::function<void()> print) { print_ = std::move(print); }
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

  Fenra1Window& window_;
  plate::PlateCase scratch_;
  std::optional<stiffener::common::RecentFileList> recent_;
  std::optional<stiffener::common::QtRecentFileMenu> recentMenu_;
  std::optional<stiffener::common::FileCommands> files_;
  std::optional<stiffener::common::CommonCommands> common_;
  std::function<void()> print_;
};

// Builds the commands as a child of the window and connects them to its menu items.
Fenra1Commands& InstallFenra1Commands(Fenra1Window& window);

}  // namespace fenra1
