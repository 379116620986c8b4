#include "platform/qt/qt_program_starter.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace platform {

bool QtProgramStarter::start(const std::string& absolutePath, const std::string& workingFolder,
                             std::string& error) {
  const QString program = QString::fromStdString(absolutePath);
  const QFileInfo info(program);
  if (!info.isAbsolute()) {
    error = "not an absolute path";
    return false;
  }
  if (!info.exists()) {
    error = "the program file does not exist";
    return false;
  }
  if (!info.isFile() || !info.isExecutable()) {
    error = "the program file cannot be run";
    return false;
  }
  QProcess process;
  process.setProgram(info.absoluteFilePath());
  process.setArguments({});
  process.setWorkingDirectory(QString::fromStdString(workingFolder));
  if (!process.startDetached()) {
    error = process.errorString().toStdString();
    return false;
  }
  return true;
}

}  // namespace platform
