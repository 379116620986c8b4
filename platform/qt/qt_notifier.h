#pragma once
// The Notifier of a program: a modal message box with OK only, the exclamation (warning) or the
// information icon, and the program's name as the window title (Linux window managers always
// show one).

#include <QPointer>
#include <QString>

#include "platform/core/ports/notifier.h"

class QWidget;

namespace platform {

class QtNotifier : public Notifier {
 public:
  // `parent` (may be null) is the window the box is modal to and centred on.
  explicit QtNotifier(QString programName, QWidget* parent = nullptr);

  void show(std::string_view text, MessageIcon icon = MessageIcon::Exclamation) override;
  void setParent(QWidget* parent) { parent_ = parent; }

 private:
  QString programName_;
  QPointer<QWidget> parent_;
};

}  // namespace platform
