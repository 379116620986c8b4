#pragma once
// A started durva main window for GUI tests: a temporary program folder with small grade tables
// and catalogues, recording fakes for the message box and the other ports, and helpers that type
// into a box and press Enter or Tab as a user does.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "girder/app/database_commands.h"
#include "girder/app/dialog_commands.h"
#include "girder/app/durva_commands.h"
#include "girder/app/durva_window.h"
#include "girder/engine/girder_session.h"
#include "platform/core/fakes/memory_settings_store.h"
#include "platform/core/fakes/recording_help_viewer.h"
#include "platform/core/fakes/recording_notifier.h"
#include "platform/core/fakes/recording_program_starter.h"
#include "platform/core/fakes/scripted_file_dialogs.h"
#include "platform/core/fakes/scripted_modal_runner.h"
#include "platform/core/ports/program_ports.h"
#include "programs/common/tests/support/start_up_tables.h"
#include "programs/common/tests/support/window_user.h"

namespace durva::testing {

using stiffener::testing::WriteFixtureTables;

// A folder that is removed with everything in it at the end of the test.
class TestFolder {
 public:
  TestFolder() { EXPECT_TRUE(dir_.isValid()); }
  std::string path() const { return QDir::cleanPath(dir_.path()).toStdString(); }
  std::string file(const std::string& name) const { return path() + "/" + name; }
  std::string write(const std::string& name, const std::string& contents) const {
    QFile f(QString::fromStdString(file(name)));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(contents.data(), static_cast<qint64>(contents.size()));
    return file(name);
  }
  std::string read(const std::string& name) const {
    QFile f(QString::fromStdString(file(name)));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
  }
  bool exists(const std::string& name) const { return QFile::exists(QString::fromStdString(file(name))); }

 private:
  QTemporaryDir dir_;
};

struct WindowOptions {
  // How the system writes 1.1: "1.1" for a point system, "1,1" for a comma system.
  std::string systemOnePointOne = "1.1";
  bool writeTables = true;
  platform::PrintProvider* printer = nullptr;
};

class DurvaWindowHarness : public stiffener::testing::WindowUser<DurvaWindow> {
 public:
  explicit DurvaWindowHarness(WindowOptions options = {}) {
    if (options.writeTables) WriteFixtureTables(folder);
    ports.notifier = &notifier;
    ports.fileDialogs = &fileDialogs;
    ports.settings = &settings;
    ports.help = &help;
    ports.programStarter = &starter;
    ports.modalRunner = &modal;
    ports.printer = options.printer;
    DurvaProcedures procedures = DefaultDurvaProcedures();
    procedures.formatOnePointOne = [text = options.systemOnePointOne] { return text; };
    window = std::make_unique<DurvaWindow>(ports, session, QString::fromStdString(folder.path()), procedures);
    watch(*window);
    commands = &InstallDurvaCommands(*window);
    dialogs = new DialogCommands(*window);
    database = new DatabaseCommands(*window);
  }

  // Programmatic focus needs an active window, also again after a dialog.
  bool activate() {
    QApplication::setActiveWindow(window.get());
    return QTest::qWaitForWindowActive(window.get());
  }

  std::string text(const char* name) const { return box(name)->text().toStdString(); }
  // Types and leaves the box as a click elsewhere does.
  void typeAndLeave(const char* name, const QString& text) {
    typeInto(name, text);
    box(name)->clearFocus();
  }

  TestFolder folder;
  platform::RecordingNotifier notifier;
  platform::ScriptedFileDialogs fileDialogs;
  platform::MemorySettingsStore settings;
  platform::RecordingHelpViewer help;
  platform::RecordingProgramStarter starter;
  platform::ScriptedModalRunner modal;
  platform::ProgramPorts ports;
  girder::GirderSession session;
  std::unique_ptr<DurvaWindow> window;
  DurvaCommands* commands = nullptr;
  DialogCommands* dialogs = nullptr;
  DatabaseCommands* database = nullptr;
};

}  // namespace durva::testing
