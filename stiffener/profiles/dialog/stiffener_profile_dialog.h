#pragma once
// Opens the stiffener program's profile dialog of the case's ProfileType: builds it from the
// profile type table, centres it over the main window, loads it (which already applies the type
// and recalculates), ties its boxes, list and OK button to the case, and runs it modally.

#include <QDialog>

#include "platform/core/ports/modal_runner.h"
#include "platform/core/ports/notifier.h"
#include "stiffener/engine/stiffener_session.h"

class QWidget;

namespace stiffener {

// Returns the dialog's result code (QDialog::Rejected at once for a type code outside 0 to 9).
int RunStiffenerProfileDialog(StiffenerSession& session, platform::Notifier& notifier,
                              platform::ModalRunner& runner, QWidget* mainWindow);

}  // namespace stiffener
