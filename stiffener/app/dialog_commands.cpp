#include "stiffener/app/dialog_commands.h"

#include <QAction>

#include "stiffener/app/material_dialog.h"
#include "stiffener/app/tavro_window.h"
#include "stiffener/engine/profile_type.h"
#include "stiffener/profiles/dialog/stiffener_profile_dialog.h"

namespace tavro {

DialogCommands::DialogCommands(TavroWindow& window) : QObject(&window), window_(window) {
  connect(window.menuAction(QStringLiteral("mnumat")), &QAction::triggered, this, [this] { openMaterial(); });
  for (const stiffener::ProfileTypeRow& row : stiffener::ProfileTypeTable()) {
    connect(window.menuAction(QString::fromUtf8(row.menuItem)), &QAction::triggered, this,
            [this, code = row.code] { openProfile(code); });
  }
}

stiffener::DialogHost DialogCommands::host() {
  return {window_.session(), *window_.ports().notifier,
          [this](QDialog& dialog) { return window_.runProgramDialog(dialog); },
          [this] { window_.recalculate(); }, &window_};
}

void DialogCommands::openMaterial() { stiffener::RunMaterialDialog(host()); }

void DialogCommands::openProfile(std::int16_t profileType) {
  window_.session().record.ProfileType = profileType;
  stiffener::RunStiffenerProfileDialog(host());
}

}  // namespace tavro
