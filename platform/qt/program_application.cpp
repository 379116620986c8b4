#include "platform/qt/program_application.h"

#include <QEvent>

#include "platform/core/user_action.h"

namespace platform {

namespace {

enum class InputKind { None, Begins, Continues };

InputKind inputKindOf(const QEvent& event) {
  switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
      return InputKind::Begins;
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonRelease:
      return InputKind::Continues;
    default:
      return InputKind::None;
  }
}

}  // namespace

ProgramApplication::ProgramApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool ProgramApplication::notify(QObject* receiver, QEvent* event) {
  const InputKind kind = event ? inputKindOf(*event) : InputKind::None;
  if (kind == InputKind::None) return QApplication::notify(receiver, event);
  const UserAction::Scope action(kind == InputKind::Begins);
  return QApplication::notify(receiver, event);
}

}  // namespace platform
