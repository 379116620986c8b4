// durva: buckling control of a girder.
#include <QApplication>
#include <QDir>

#include "girder/app/durva/database_commands.h"
#include "girder/app/durva/dialog_commands.h"
#include "girder/app/durva/durva_commands.h"
#include "girder/app/durva/durva_window.h"
#include "girder/engine/girder_session.h"
#include "girder/profiles/commands/profile_commands.h"
#include "platform/qt/painter_draw_target.h"
#include "platform/qt/qt_clock.h"
#include "platform/qt/qt_file_dialogs.h"
#include "platform/qt/qt_help_viewer.h"
#include "platform/qt/qt_modal_runner.h"
#include "platform/qt/qt_notifier.h"
#include "platform/qt/qt_print_provider.h"
#include "platform/qt/qt_program_starter.h"
#include "platform/qt/qt_settings_store.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::installFontSubstitutions();

  platform::QtNotifier notifier("DURVA");
  platform::QtFileDialogs fileDialogs;
  platform::QtSettingsStore settings;
  platform::QtProgramStarter programStarter;
  platform::QtHelpViewer help;
  platform::QtModalRunner modalRunner;
  platform::QtPrintProvider printer;
  platform::QtClock clock;

  platform::ProgramPorts ports;
  ports.notifier = &notifier;
  ports.fileDialogs = &fileDialogs;
  ports.settings = &settings;
  ports.programStarter = &programStarter;
  ports.help = &help;
  ports.modalRunner = &modalRunner;
  ports.printer = &printer;
  ports.clock = &clock;

  girder::GirderSession session;
  durva::DurvaWindow window(ports, session, QDir::cleanPath(QCoreApplication::applicationDirPath()));
  notifier.setParent(&window);
  fileDialogs.setParent(&window);
  printer.setParent(&window);
  // File > Print: the command commits the box being edited and recalculates first; the report
  // page is the girder report's.
  durva::InstallDurvaCommands(window);
  new durva::DialogCommands(window);    // owned by the window
  new durva::DatabaseCommands(window);  // owned by the window
  new girder::ProfileCommands(window);  // owned by the window
  // A data table that cannot be read has been reported: the program cannot go on without it.
  if (!window.startUp()) return 1;
  window.showAndActivate();
  return app.exec();
}
