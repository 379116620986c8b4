#pragma once
// A started durva main window for GUI tests: a temporary program folder with small grade tables
// and catalogues, recording fakes for the message box and the other ports, and helpers that type
// into a box and press Enter or Tab as a user does.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "girder/app/durva/database_commands.h"
#include "girder/app/durva/dialog_commands.h"
#include "girder/app/durva/durva_commands.h"
#include "girder/app/durva/durva_window.h"
#include "girder/engine/girder_session.h"
#include "platform/core/fakes/memory_settings_store.h"
#include "platform/core/fakes/recording_help_viewer.h"
#include "platform/core/fakes/recording_notifier.h"
#include "platform/core/fakes/recording_program_starter.h"
#include "platform/core/fakes/scripted_file_dialogs.h"
#include "platform/core/fakes/scripted_modal_runner.h"
#include "platform/core/ports/program_ports.h"
#include "platform/qt/input_box.h"

namespace durva::testing {

// Grade tables: index 2 is the common structural grade, the last row is the user's own.
inline constexpr const char* kFixtureGrades =
    "\"S235\",235,16,225,40,215,63,215,80,215,100,195,150,185\r\n"
    "\"S275\",275,16,265,40,255,63,245,80,235,100,225,150,215\r\n"
    "\"S355\",355,16,345,40,335,63,325,80,315,100,295,150,285\r\n"
    "\"S420\",420,16,400,40,390,63,370,80,360,100,340,150,330\r\n"
    "\"User defined\",355,16,345,40,335,63,325,80,315,100,295,150,285\r\n";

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

inline void WriteFixtureTables(const TestFolder& folder) {
  folder.write("matpl.dat", kFixtureGrades);
  folder.write("matst.dat", kFixtureGrades);
  folder.write("hprof.dat", "200,9,30,8,2300\r\n220,10,32,9,2800\r\n");
  folder.write("lprof.dat", "150,90,10,12\r\n200,100,10,14\r\n");
  folder.write("tprof.dat", "200,100,8,12\r\n250,120,10,14\r\n");
  folder.write("fprof.dat", "100,8\r\n120,10\r\n");
}

struct WindowOptions {
  // How the system writes 1.1: "1.1" for a point system, "1,1" for a comma system.
  std::string systemOnePointOne = "1.1";
  bool writeTables = true;
  platform::PrintProvider* printer = nullptr;
};

class DurvaWindowHarness {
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
    commands = &InstallDurvaCommands(*window);
    dialogs = new DialogCommands(*window);
    database = new DatabaseCommands(*window);
  }

  // Start-up, then the window shown, active and activated as the program does it.
  bool start() {
    if (!window->startUp()) return false;
    window->showAndActivate();
    return activate();
  }
  // Programmatic focus needs an active window, also again after a dialog.
  bool activate() {
    QApplication::setActiveWindow(window.get());
    return QTest::qWaitForWindowActive(window.get());
  }

  QLineEdit* box(const char* name) const {
    auto* b = window->findChild<QLineEdit*>(name);
    if (b == nullptr) ADD_FAILURE() << "no box " << name;
    return b;
  }
  template <class W>
  W* control(const char* name) const {
    auto* w = window->findChild<W*>(name);
    if (w == nullptr) ADD_FAILURE() << "no control " << name;
    return w;
  }
  std::string text(const char* name) const { return box(name)->text().toStdString(); }

  // The name of the widget that has the focus ("" when none).
  std::string focusName() const {
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName().toStdString() : std::string();
  }

  // Focus into a box as the user's click does, without running any leaving steps, and replace
  // its text as the user types it.
  void typeInto(const char* name, const QString& text) {
    QLineEdit* b = box(name);
    {
      const platform::InputBox::SuppressLeaving quiet;
      b->setFocus(Qt::MouseFocusReason);
    }
    b->selectAll();
    if (text.isEmpty()) QTest::keyClick(b, Qt::Key_Delete);
    else QTest::keyClicks(b, text);
  }
  void pressEnter(const char* name) { QTest::keyClick(box(name), Qt::Key_Return); }
  void pressTab(const char* name) { QTest::keyClick(box(name), Qt::Key_Tab); }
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
