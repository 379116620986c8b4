// kaldur-norsok: the window from which the four calculation programs of the suite are started.
#include <QApplication>
#include <QDir>
#include <QScreen>

#include "launcher/window/launcher_window.h"
#include "platform/qt/qt_notifier.h"
#include "platform/qt/qt_program_starter.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);

  platform::QtNotifier notifier("KALDUR-NORSOK");
  platform::QtProgramStarter programStarter;
  platform::ProgramPorts ports;
  ports.notifier = &notifier;
  ports.programStarter = &programStarter;

  launcher::LauncherWindow window(ports, QDir::cleanPath(QCoreApplication::applicationDirPath()),
                                  launcher::MetricsOf(*QGuiApplication::primaryScreen()));
  notifier.setParent(&window);
  window.showAndActivate();
  return app.exec();
}
