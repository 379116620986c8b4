// tavro: buckling control of a stiffener.
#include <QApplication>
#include <QDir>

#include "platform/qt/painter_draw_target.h"
#include "platform/qt/qt_file_dialogs.h"
#include "platform/qt/qt_help_viewer.h"
#include "platform/qt/qt_modal_runner.h"
#include "platform/qt/qt_notifier.h"
#include "platform/qt/qt_program_starter.h"
#include "platform/qt/qt_settings_store.h"
#include "stiffener/app/tavro/database_commands.h"
#include "stiffener/app/tavro/dialog_commands.h"
#include "stiffener/app/tavro/file_commands.h"
#include "stiffener/app/tavro/tavro_window.h"
#include "stiffener/engine/stiffener_session.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::installFontSubstitutions();

  platform::QtNotifier notifier("TAVRO");
  platform::QtFileDialogs fileDialogs;
  platform::QtSettingsStore settings;
  platform::QtProgramStarter programStarter;
  platform::QtHelpViewer help;
  platform::QtModalRunner modalRunner;

  platform::ProgramPorts ports;
  ports.notifier = &notifier;
  ports.fileDialogs = &fileDialogs;
  ports.settings = &settings;
  ports.programStarter = &programStarter;
  ports.help = &help;
  ports.modalRunner = &modalRunner;

  stiffener::StiffenerSession session;
  tavro::TavroWindow window(ports, session, QDir::cleanPath(QCoreApplication::applicationDirPath()));
  notifier.setParent(&window);
  fileDialogs.setParent(&window);
  tavro::InstallTavroCommands(window);
  new tavro::DialogCommands(window);    // owned by the window
  new tavro::DatabaseCommands(window);  // owned by the window
  // A data table that cannot be read has been reported: the program cannot go on without it.
  if (!window.startUp()) return 1;
  window.showAndActivate();
  return app.exec();
}
