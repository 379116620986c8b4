// tavro: buckling control of a stiffener.
#include <QDir>

#include "platform/qt/painter_draw_target.h"
#include "platform/qt/program_application.h"
#include "platform/qt/qt_program_ports.h"
#include "stiffener/app/database_commands.h"
#include "stiffener/app/dialog_commands.h"
#include "stiffener/app/file_commands.h"
#include "stiffener/app/tavro_window.h"
#include "stiffener/engine/stiffener_session.h"
#include "stiffener/report/print_report.h"
#include "stiffener/report/stiffener_report_page.h"

int main(int argc, char** argv) {
  platform::ProgramApplication app(argc, argv);
  platform::installFontSubstitutions();

  platform::QtProgramPorts qt("TAVRO");
  stiffener::StiffenerSession session;
  tavro::TavroWindow window(qt.ports(), session, QDir::cleanPath(QCoreApplication::applicationDirPath()));
  qt.parentTo(&window);
  // File > Print: the commands commit the box being edited and recalculate first.
  tavro::InstallTavroCommands(window).setPrintCommand([&] {
    report::PrintReport(qt.printer, qt.notifier, [&](platform::DrawTarget& page) {
      stiffener::PrintReportPage(page, session, qt.clock);
    });
  });
  new tavro::DialogCommands(window);    // owned by the window
  new tavro::DatabaseCommands(window);  // owned by the window
  return platform::RunProgramWindow(window);
}
