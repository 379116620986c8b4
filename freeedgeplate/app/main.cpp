// fenra2: buckling control of a simply supported plate with one free edge.
#include <QApplication>
#include <QDir>

#include "freeedgeplate/app/fenra2/fenra2_commands.h"
#include "freeedgeplate/app/fenra2/fenra2_session.h"
#include "freeedgeplate/app/fenra2/fenra2_window.h"
#include "plate/report/qt/printer_columns.h"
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

  platform::QtNotifier notifier("FENRA2");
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

  fenra2::Fenra2Session session;
  fenra2::Fenra2Procedures procedures = fenra2::DefaultFenra2Procedures();
  // The report grid is measured once, on the printer the print dialog starts with.
  procedures.measureReportColumns = [&printer] { return plate::MeasurePrinterColumns(printer.printer()); };
  fenra2::Fenra2Window window(ports, session, QDir::cleanPath(QCoreApplication::applicationDirPath()), procedures);
  notifier.setParent(&window);
  fileDialogs.setParent(&window);
  printer.setParent(&window);
  fenra2::InstallFenra2Commands(window);
  // The grade table that cannot be read has been reported: the program cannot go on without it.
  if (!window.startUp()) return 1;
  window.showAndActivate();
  return app.exec();
}
