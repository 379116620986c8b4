// fenra2: buckling control of a simply supported plate with one free edge.
#include <QDir>

#include "freeedgeplate/app/fenra2_commands.h"
#include "freeedgeplate/app/fenra2_session.h"
#include "freeedgeplate/app/fenra2_window.h"
#include "plate/report/qt/printer_columns.h"
#include "platform/qt/painter_draw_target.h"
#include "platform/qt/program_application.h"
#include "platform/qt/qt_program_ports.h"

int main(int argc, char** argv) {
  platform::ProgramApplication app(argc, argv);
  platform::installFontSubstitutions();

  platform::QtProgramPorts qt("FENRA2");
  fenra2::Fenra2Session session;
  fenra2::Fenra2Procedures procedures = fenra2::DefaultFenra2Procedures();
  // The report grid is measured once, on the printer the print dialog starts with.
  procedures.measureReportColumns = [&qt] { return plate::MeasurePrinterColumns(qt.printer.printer()); };
  fenra2::Fenra2Window window(qt.ports(), session, QDir::cleanPath(QCoreApplication::applicationDirPath()), procedures);
  qt.parentTo(&window);
  fenra2::InstallFenra2Commands(window);
  return platform::RunProgramWindow(window);
}
