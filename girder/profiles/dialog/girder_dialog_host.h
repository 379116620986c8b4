#pragma once
// What a profile dialog of the girder program needs of the program around it: the session it
// edits, the message box, how the dialog is run modally (the main window runs it and activates
// itself again when it closes), and the program's recalculation with its guard against nested
// runs.

#include <functional>

#include "girder/engine/girder_session.h"
#include "platform/core/ports/notifier.h"

class QDialog;
class QWidget;

namespace girder {

struct GirderDialogHost {
  GirderSession& session;
  platform::Notifier& notifier;
  std::function<int(QDialog&)> runModal;
  std::function<void()> recalculate;
  QWidget* mainWindow = nullptr;  // the dialog is centred over it; may be null
};

}  // namespace girder
