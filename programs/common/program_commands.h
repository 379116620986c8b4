#pragma once
// The menu commands every calculation program wires the same way on its main window: Open, Save,
// Save As and the recent files (the shared file commands, the recent-file menu rebuilt on every
// activation), Print, the launcher start, help at its contents or search, and the about box.
// A program derives from ProgramCommands<its window> and gives only what is its own: its project
// file (read, adopt, show after reading, text), the caption control, and what Print draws.
// Owned by the window (a child object), so it lives as long as the window's menu does.
//
// The window type must offer ports(), session() (with CurrentFile and DialogFolder), appFolder(),
// menuAction(name), addActivationStep(step), runProgramDialog(dialog), commitPendingInput(),
// view() and close().

#include <QAction>
#include <QObject>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/core/ports/view_port.h"
#include "programs/common/about_box.h"
#include "programs/common/common_commands.h"
#include "programs/common/file_commands.h"
#include "programs/common/program_identity.h"
#include "programs/common/qt_recent_file_menu.h"
#include "programs/common/recent_file_list.h"

namespace stiffener::common {

template <class Window>
class ProgramCommands : public QObject, protected FileCommandHost {
 public:
  FileCommands& files() { return *files_; }
  CommonCommands& common() { return *common_; }

  // The print command Print runs after the box being edited was committed (see printFromMenu).
  void setPrintCommand(std::function<void()> print) { print_ = std::move(print); }
  void showAbout() {
    AboutBox box(about_, &window_);
    window_.runProgramDialog(box);
  }
  void startLauncher() {
    // Ends the program only once the launcher runs; otherwise the message has been shown and the
    // window and its case stay as they are.
    if (common_->startLauncher()) window_.close();
  }

 protected:
  // captionControl is the name of the window's caption in its view port. Connects the menu items
  // at once; nothing of the program's own part runs before a menu item is chosen.
  ProgramCommands(Window& window, ProgramIdentity identity, AboutText about, std::string captionControl)
      : QObject(&window), window_(window), about_(std::move(about)), captionControl_(std::move(captionControl)) {
    const platform::ProgramPorts& ports = window_.ports();
    auto& session = window_.session();
    recent_.emplace(*ports.settings, identity.settingsApplication);
    recentMenu_.emplace(std::array<QAction*, 5>{
        window_.menuAction("mnurecentfile0"), window_.menuAction("mnurecentfile1"),
        window_.menuAction("mnurecentfile2"), window_.menuAction("mnurecentfile3"),
        window_.menuAction("mnurecentfile4")});
    files_.emplace(identity, static_cast<FileCommandHost&>(*this), *recent_, *recentMenu_, ports, session.CurrentFile,
                   session.DialogFolder);
    common_.emplace(identity, ports, window_.appFolder().toStdString());
    connectMenus();
  }

  // File > Print. By default: commits the box being edited and recalculates if needed, then runs
  // the print command that was set. A program with its own print flow overrides it.
  virtual void printFromMenu() {
    // A report never mixes the inputs with the results of other inputs, nor prints a value the
    // box being edited refused.
    if (!window_.commitPendingInput()) return;
    if (print_) print_();
  }

  bool commitEdits() override { return window_.commitPendingInput(); }
  void setCaption(const std::string& caption) override { window_.view().setText(captionControl_, caption); }

  Window& window_;

 private:
  void connectMenus() {
    auto on = [this](const char* name, auto handler) {
      connect(window_.menuAction(name), &QAction::triggered, this, handler);
    };
    on("mnuopen", [this] { files_->open(); });
    on("mnusave", [this] { files_->save(); });
    on("mnusaveas", [this] { files_->saveAs(); });
    on("mnurecentfile1", [this] { files_->openRecent(1); });
    on("mnurecentfile2", [this] { files_->openRecent(2); });
    on("mnurecentfile3", [this] { files_->openRecent(3); });
    on("mnurecentfile4", [this] { files_->openRecent(4); });
    on("mnuprint", [this] { printFromMenu(); });
    on("mnukaldur", [this] { startLauncher(); });
    on("mnuhelpcont", [this] { common_->showHelpContents(); });
    on("mnuhelpsearch", [this] { common_->showHelpSearch(); });
    on("mnuabout", [this] { showAbout(); });
    window_.addActivationStep([this] { files_->showRecentFiles(); });
  }

  AboutText about_;
  std::string captionControl_;
  std::optional<RecentFileList> recent_;
  std::optional<QtRecentFileMenu> recentMenu_;
  std::optional<FileCommands> files_;
  std::optional<CommonCommands> common_;
  std::function<void()> print_;
};

}  // namespace stiffener::common
