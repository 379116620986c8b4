/*
 * Turns a click on a profile menu item into a type code in the case record and opens the matching
 * dialog. The code is the item's position in its name table, so reordering a table changes what
 * its items store.
 */
#include "girder/app/profile_commands.h"

#include <cstdint>

#include <QAction>

#include "girder/app/durva_window.h"
#include "girder/profiles/dialog/girder_profile_dialog.h"

namespace girder {

namespace {

GirderDialogHost hostOf(durva::DurvaWindow& window) {
  // The callbacks hold the window by reference, so the host must not outlive it.
  return {window.session(), *window.ports().notifier, [&window](QDialog& d) { return window.runProgramDialog(d); },
          [&window] { window.recalculate(); }, &window};
}

}  // namespace

ProfileCommands::ProfileCommands(durva::DurvaWindow& window) : QObject(&window), window_(window) {
  int code = 0;
  for (const char* item : kGirderProfileItems) {
    // The code is captured by value: "mnugirdert", third in its table, keeps 2 while the loop
    // counts on.
    connect(window.menuAction(QString::fromLatin1(item)), &QAction::triggered, this,
            [this, code] { openGirderProfile(code); });
    ++code;
  }
  code = 0;
  for (const char* item : kStiffenerProfileItems) {
    connect(window.menuAction(QString::fromLatin1(item)), &QAction::triggered, this,
            [this, code] { openStiffenerProfile(code); });
    ++code;
  }
}

void ProfileCommands::openGirderProfile(int girderType) {
  window_.commitPendingInput();
  window_.session().record.girderType = static_cast<std::int16_t>(girderType);
  RunGirderProfileDialog(hostOf(window_));
}

void ProfileCommands::openStiffenerProfile(int stiffenerType) {
  window_.commitPendingInput();
  window_.session().record.stiffenerType = static_cast<std::int16_t>(stiffenerType);
  RunStiffenerProfileDialog(hostOf(window_));
}

}  // namespace girder
