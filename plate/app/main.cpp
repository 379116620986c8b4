// fenra1: buckling and stress control of a simply supported plate.
#include <QDir>

#include "platform/qt/painter_draw_target.h"
#include "platform/qt/program_application.h"
#include "platform/qt/qt_program_ports.h"
#include "plate/app/fenra1_commands.h"
#include "plate/app/fenra1_window.h"
#include "plate/app/print_command.h"
#include "plate/engine/plate_session.h"
#include "plate/report/qt/printer_columns.h"
#include "plate/report/report_columns.h"

int main(int argc, char** argv) {
  platform::ProgramApplication app(argc, argv);
  platform::installFontSubstitutions();

  platform::QtProgramPorts qt("FENRA1");
  plate::PlateSession session;
  // The report's page grid, measured once at start-up right after the case defaults, on the
  // printer that is current then.
  std::int16_t reportColumns = plate::kFallbackReportColumns;
  fenra1::Fenra1Procedures procedures = fenra1::DefaultFenra1Procedures();
  procedures.setReportDefaults = [&](plate::PlateSession&) {
    reportColumns = plate::MeasurePrinterColumns(qt.printer.printer());
  };
  fenra1::Fenra1Window window(qt.ports(), session, QDir::cleanPath(QCoreApplication::applicationDirPath()),
                              procedures);
  qt.parentTo(&window);
  // File > Print: the command commits the box being edited and recalculates first, then runs
  // what is set here, the report's print command with the plate report page.
  fenra1::Fenra1Commands& commands = fenra1::InstallFenra1Commands(window);
  fenra1::InstallPrintCommand(commands, session, qt.printer, qt.notifier, qt.clock, reportColumns);
  return platform::RunProgramWindow(window);
}
