#pragma once
// The platform services one program uses, gathered so that a window and its commands are built
// with the Qt implementations in the program and with recording fakes in tests.

namespace platform {

class Notifier;
class FileDialogs;
class SettingsStore;
class ProgramStarter;
class HelpViewer;
class PrintProvider;
class Clock;
class ModalRunner;

struct ProgramPorts {
  Notifier* notifier = nullptr;
  FileDialogs* fileDialogs = nullptr;
  SettingsStore* settings = nullptr;
  ProgramStarter* programStarter = nullptr;
  HelpViewer* help = nullptr;
  PrintProvider* printer = nullptr;
  Clock* clock = nullptr;
  ModalRunner* modalRunner = nullptr;
};

}  // namespace platform
