#include "platform/qt/qt_file_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace platform {

std::optional<std::string> QtFileDialogs::openFile(const FileDialogRequest& request) {
  return run(request, false);
}

std::optional<std::string> QtFileDialogs::saveFile(const FileDialogRequest& request) {
  return run(request, true);
}

std::optional<std::string> QtFileDialogs::run(const FileDialogRequest& request, bool save) {
  QFileDialog dialog(parent_, QString::fromStdString(request.title));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  if (!request.nameFilter.empty()) dialog.setNameFilter(QString::fromStdString(request.nameFilter));
  if (!request.defaultSuffix.empty()) dialog.setDefaultSuffix(QString::fromStdString(request.defaultSuffix));
  if (!request.startFolder.empty()) {
    const QString folder = QString::fromStdString(request.startFolder);
    if (QFileInfo(folder).isDir()) dialog.setDirectory(folder);
  }
  if (!request.initialName.empty()) dialog.selectFile(QString::fromStdString(request.initialName));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return std::nullopt;
  return QDir::cleanPath(QFileInfo(chosen.front()).absoluteFilePath()).toStdString();
}

}  // namespace platform
