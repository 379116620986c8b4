#pragma once
// The stiffener program's File, Help, Print and launcher commands on its main window: the shared
// file commands with the stiffener project file, the recent-file menu rebuilt on every
// activation, help at its contents or search, the about box, the launcher start and the print
// hook. Owned by the window (a child object), so it lives as long as the window's menu does.

#include <QObject>
#include <functional>
#include <optional>

#include "stiffener/app/common/common_commands.h"
#include "stiffener/app/common/file_commands.h"
#include "stiffener/app/common/program_identity.h"
#include "stiffener/app/common/qt_recent_file_menu.h"
#include "stiffener/app/common/recent_file_list.h"
#include "stiffener/app/tavro/tavro_procedures.h"
#include "stiffener/engine/stiffener_case.h"

namespace tavro {

class TavroWindow;

// Name, settings, extension, help page and batch files of the stiffener program.
stiffener::common::ProgramIdentity TavroIdentity();

class TavroCommands : public QObject, private stiffener::common::FileCommandHost {
 public:
  // The window's ports must hold the file dialogs, the settings store, the help viewer, the
  // program starter and the notifier. procedures are the window's own (grades, profile,
  // calculation), run after a file was read.
  TavroCommands(TavroWindow& window, TavroProcedures procedures);

  stiffener::common::FileCommands& files() { return *files_; }
  stiffener::common::CommonCommands& common() { return *common_; }

  // File > Print: commits the box being edited and recalculates if needed, then prints.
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

  TavroWindow& window_;
  TavroProcedures procedures_;
  stiffener::StiffenerCase scratch_;
  std::optional<stiffener::common::RecentFileList> recent_;
  std::optional<stiffener::common::QtRecentFileMenu> recentMenu_;
  std::optional<stiffener::common::FileCommands> files_;
  std::optional<stiffener::common::CommonCommands> common_;
  std::function<void()> print_;
};

// Builds the commands as a child of the window and connects them to its menu items.
TavroCommands& InstallTavroCommands(TavroWindow& window, TavroProcedures procedures = DefaultTavroProcedures());

}  // namespace tavro
