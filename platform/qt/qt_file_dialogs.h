#pragma once
// The open and save dialogs of the platform (QFileDialog). The save dialog replaces an existing
// file without asking, as the programs' file commands expect; the open dialog accepts a typed
// name that does not exist, so the command can report "can't find file - ".

#include <QPointer>
#include <QWidget>

#include "platform/core/ports/file_dialogs.h"

namespace platform {

class QtFileDialogs : public FileDialogs {
 public:
  explicit QtFileDialogs(QWidget* parent = nullptr) : parent_(parent) {}
  void setParent(QWidget* parent) { parent_ = parent; }

  std::optional<std::string> openFile(const FileDialogRequest& request) override;
  std::optional<std::string> saveFile(const FileDialogRequest& request) override;

 private:
  std::optional<std::string> run(const FileDialogRequest& request, bool save);
  QPointer<QWidget> parent_;
};

}  // namespace platform
