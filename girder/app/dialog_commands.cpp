#include "girder/app/dialog_commands.h"

#include <QAction>

#include "girder/app/durva_window.h"
#include "girder/app/material_dialog.h"

namespace durva {

DialogCommands::DialogCommands(DurvaWindow& window) : QObject(&window), window_(window) {
  connect(window.menuAction(QStringLiteral("mnumat")), &QAction::triggered, this, [this] { openMaterial(); });
}

void DialogCommands::openMaterial() {
  window_.commitPendingInput();
  RunMaterialDialog(window_);
}

}  // namespace durva
