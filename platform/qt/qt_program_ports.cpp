#include "platform/qt/qt_program_ports.h"

namespace platform {

ProgramPorts QtProgramPorts::ports() {
  ProgramPorts p;
  p.notifier = &notifier;
  p.fileDialogs = &fileDialogs;
  p.settings = &settings;
  p.programStarter = &programStarter;
  p.help = &help;
  p.modalRunner = &modalRunner;
  p.printer = &printer;
  p.clock = &clock;
  return p;
}

void QtProgramPorts::parentTo(QWidget* window) {
  notifier.setParent(window);
  fileDialogs.setParent(window);
  printer.setParent(window);
}

}  // namespace platform
