#include "platform/qt/qt_help_viewer.h"

namespace platform {

QtHelpViewer::~QtHelpViewer() { delete window_.data(); }

HelpWindow& QtHelpViewer::ensureWindow() {
  if (!window_) window_ = new HelpWindow;
  return *window_;
}

void QtHelpViewer::showContents(const std::string& helpFile) {
  ensureWindow().showContents(QString::fromStdString(helpFile));
}

void QtHelpViewer::showSearch(const std::string& helpFile) {
  ensureWindow().showSearch(QString::fromStdString(helpFile));
}

}  // namespace platform
