#pragma once
// HelpViewer over the help window: one window per program, created when help is first asked for
// and reused afterwards. The window is non-modal, so the program stays usable beside it.

#include <QPointer>

#include "platform/core/ports/help_viewer.h"
#include "platform/qt/help_window.h"

namespace platform {

class QtHelpViewer : public HelpViewer {
 public:
  QtHelpViewer() = default;
  ~QtHelpViewer() override;
  QtHelpViewer(const QtHelpViewer&) = delete;
  QtHelpViewer& operator=(const QtHelpViewer&) = delete;

  void showContents(const std::string& helpFile) override;
  void showSearch(const std::string& helpFile) override;

  HelpWindow* window() const { return window_; }

 private:
  HelpWindow& ensureWindow();
  QPointer<HelpWindow> window_;
};

}  // namespace platform
