// fenra1: buckling and stress control of a simply supported plate.
#include <QApplication>
#include <QDir>

#include "platform/qt/painter_draw_target.h"
#include "platform/qt/qt_clock.h"
#include "platform/qt/qt_file_dialogs.h"
#include "platform/qt/qt_help_viewer.h"
#include "platform/qt/qt_modal_runner.h"
#include "platform/qt/qt_notifier.h"
#include "platform/qt/qt_print_provider.h"
#include "platform/qt/qt_program_starter.h"
#include "platform/qt/qt_settings_store.h"
#include "plate/app/fenra1_commands.h"
#include "plate/app/fenra1_window.h"
#include "plate/app/print_command.h"
#include "plate/engine/plate_session.h"
#include "plate/report/qt/printer_columns.h"
#include "plate/report/report_columns.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::installFontSubstitutions();

  platform::QtNotifier notifier("FENRA1");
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

  plate::PlateSession session;
  // The report's page grid, measured once at start-up right after the case defaults, on the
  // printer that is current then.
  std::int16_t reportColumns = plate::kFallbackReportColumns;
  fenra1::Fenra1Procedures procedures = fenra1::DefaultFenra1Procedures();
  procedures.setReportDefaults = [&](plate::PlateSession&) {
    reportColumns = plate::MeasurePrinterColumns(printer.printer());
  };
  fenra1::Fenra1Window window(ports, session, QDir::cleanPath(QCoreApplication::applicationDirPath()),
                              procedures);
  notifier.setParent(&window);
  fileDialogs.setParent(&window);
  printer.setParent(&window);
  // File > Print: the command commits the box being edited and recalculates first, then runs
  // what is set here, the report's print command with the plate report page.
  fenra1::Fenra1Commands& commands = fenra1::InstallFenra1Commands(window);
  fenra1::InstallPrintCommand(commands, session, printer, notifier, clock, reportColumns);
  // matpl.dat could not be found: reported, and the program cannot go on without it.
  if (!window.startUp()) return 1;
  window.showAndActivate();
  return app.exec();
}
