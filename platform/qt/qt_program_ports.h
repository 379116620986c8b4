#pragma once
// The Qt implementations of every port a calculation program uses, owned together, and the
// ProgramPorts that hand them to its main window and commands. Made after the QApplication and
// before the main window; once the window exists, the messages, the file dialogs and the printer
// dialog are parented to it so that they open over it.

#include <QApplication>
#include <QString>
#include <utility>

#include "platform/core/ports/program_ports.h"
#include "platform/core/user_action.h"
#include "platform/qt/qt_clock.h"
#include "platform/qt/qt_file_dialogs.h"
#include "platform/qt/qt_help_viewer.h"
#include "platform/qt/qt_modal_runner.h"
#include "platform/qt/qt_notifier.h"
#include "platform/qt/qt_print_provider.h"
#include "platform/qt/qt_program_starter.h"
#include "platform/qt/qt_settings_store.h"

class QWidget;

namespace platform {

struct QtProgramPorts {
  // programName is the caption of the program's message boxes ("TAVRO").
  explicit QtProgramPorts(QString programName) : notifier(std::move(programName)) {}
  QtProgramPorts(const QtProgramPorts&) = delete;
  QtProgramPorts& operator=(const QtProgramPorts&) = delete;

  ProgramPorts ports();
  // The messages, file dialogs and printer dialog open over the program's main window.
  void parentTo(QWidget* window);

  QtNotifier notifier;
  QtFileDialogs fileDialogs;
  QtSettingsStore settings;
  QtProgramStarter programStarter;
  QtHelpViewer help;
  QtModalRunner modalRunner;
  QtPrintProvider printer;
  QtClock clock;
};

// The last start-up steps of every calculation program: the window reads its data tables (a
// table that cannot be read has been reported, and the program cannot go on without it: exit
// code 1), then it is shown and the event loop runs. Starting the program is one user action:
// the default case calculated several times over says a failure once.
template <class MainWindow>
int RunProgramWindow(MainWindow& window) {
  {
    const UserAction::Scope starting(true);
    if (!window.startUp()) return 1;
    window.showAndActivate();
  }
  return QApplication::exec();
}

}  // namespace platform
