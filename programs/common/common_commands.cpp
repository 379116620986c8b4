#include "programs/common/common_commands.h"

#include <QDir>

#include "platform/core/ports/help_viewer.h"
#include "platform/core/ports/notifier.h"
#include "platform/core/ports/program_starter.h"

namespace stiffener::common {

CommonCommands::CommonCommands(ProgramIdentity identity, const platform::ProgramPorts& ports,
                               std::string appFolder)
    : identity_(std::move(identity)), ports_(ports), appFolder_(std::move(appFolder)) {}

std::string CommonCommands::helpFilePath() const {
  const QDir folder(QString::fromStdString(appFolder_));
  return QDir::cleanPath(folder.absoluteFilePath(QString::fromStdString(identity_.helpFile))).toStdString();
}

std::string CommonCommands::launcherPath() const {
  const QDir folder(QString::fromStdString(appFolder_));
  return QDir::cleanPath(folder.absoluteFilePath(kLauncherProgram)).toStdString();
}

void CommonCommands::showHelpContents() {
  if (ports_.help) ports_.help->showContents(helpFilePath());
}

void CommonCommands::showHelpSearch() {
  if (ports_.help) ports_.help->showSearch(helpFilePath());
}

bool CommonCommands::startLauncher() {
  const std::string program = launcherPath();
  const std::string folder =
      QDir::cleanPath(QDir(QString::fromStdString(appFolder_)).absolutePath()).toStdString();
  std::string reason;
  if (ports_.programStarter && ports_.programStarter->start(program, folder, reason)) return true;
  if (ports_.notifier) {
    ports_.notifier->show("can't start program - " + program + (reason.empty() ? "" : "\n\n" + reason),
                          platform::MessageIcon::Exclamation);
  }
  return false;
}

}  // namespace stiffener::common
