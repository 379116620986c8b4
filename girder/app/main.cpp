// durva: buckling control of a girder.
#include <QDir>

#include "girder/app/database_commands.h"
#include "girder/app/dialog_commands.h"
#include "girder/app/durva_commands.h"
#include "girder/app/durva_window.h"
#include "girder/engine/girder_session.h"
#include "girder/app/profile_commands.h"
#include "girder/report/girder_report_page.h"
#include "platform/qt/painter_draw_target.h"
#include "platform/qt/program_application.h"
#include "platform/qt/qt_program_ports.h"

int main(int argc, char** argv) {
  platform::ProgramApplication app(argc, argv);
  platform::installFontSubstitutions();

  platform::QtProgramPorts qt("DURVA");
  girder::GirderSession session;
  durva::DurvaWindow window(qt.ports(), session, QDir::cleanPath(QCoreApplication::applicationDirPath()));
  qt.parentTo(&window);
  // File > Print: the command commits the box being edited and recalculates first; the report
  // page is the girder report's.
  durva::InstallDurvaCommands(window).setReportPage(girder::GirderReportPageDrawer(session, qt.clock));
  new durva::DialogCommands(window);    // owned by the window
  new durva::DatabaseCommands(window);  // owned by the window
  new girder::ProfileCommands(window);  // owned by the window
  return platform::RunProgramWindow(window);
}
