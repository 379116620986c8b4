#pragma once
// A started fenra1 main window for GUI tests: a temporary program folder with a small plate
// grade table, recording fakes for the message box and the other ports, and helpers that type
// into a box and press Enter or Tab as a user does.

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/fakes/memory_settings_store.h"
#include "platform/core/fakes/recording_help_viewer.h"
#include "platform/core/fakes/recording_notifier.h"
#include "platform/core/fakes/recording_program_starter.h"
#include "platform/core/fakes/scripted_file_dialogs.h"
#include "platform/core/ports/modal_runner.h"
#include "platform/core/ports/program_ports.h"
#include "plate/app/fenra1_commands.h"
#include "plate/app/fenra1_window.h"
#include "plate/engine/plate_session.h"
#include "programs/common/tests/support/window_user.h"

namespace fenra1::testing {

// Index 2 is S355 (355 up to 16 mm, 345 up to 40 mm), the last row the user's own grade.
inline constexpr const char* kFixturePlateGrades =
    "\"S235\",235,16,225,40,215,63,215,100,195,150,185,200,175\r\n"
    "\"S275\",275,16,265,40,255,63,235,100,225,150,215,200,205\r\n"
    "\"S355\",355,16,345,40,335,63,315,100,295,150,285,200,275\r\n"
    "\"S420\",420,16,400,40,390,63,360,100,340,150,330,200,320\r\n"
    "\"User defined\",0,0,0,0,0,0,0,0,0,0,0,0,0\r\n";

// Closes every program dialog at once, noting its title.
class ClosingModalRunner : public platform::ModalRunner {
 public:
  int run(QDialog& dialog) override {
    titles.push_back(dialog.windowTitle().toStdString());
    return 0;
  }
  std::vector<std::string> titles;
};

struct WindowOptions {
  std::string systemOnePointOne = "1.1";  // "1,1" for a comma system
  const char* grades = kFixturePlateGrades;  // nullptr: no matpl.dat
};

class Fenra1Harness : public stiffener::testing::WindowUser<Fenra1Window> {
 public:
  explicit Fenra1Harness(WindowOptions options = {}) {
    if (options.grades != nullptr) write("matpl.dat", options.grades);
    ports.notifier = &notifier;
    ports.fileDialogs = &fileDialogs;
    ports.settings = &settings;
    ports.help = &help;
    ports.programStarter = &starter;
    ports.modalRunner = &modalRunner;
    Fenra1Procedures procedures = DefaultFenra1Procedures();
    procedures.formatOnePointOne = [text = options.systemOnePointOne] { return text; };
    procedures.drawLoadSketch = [this](platform::DrawTarget&, const plate::PlateCase&, double, double) {
      ++sketchDrawings;
    };
    window = std::make_unique<Fenra1Window>(ports, session, folder.path(), procedures);
    watch(*window);
    commands = &InstallFenra1Commands(*window);
  }

  std::string path(const char* name) const { return QDir(folder.path()).filePath(name).toStdString(); }
  void write(const char* name, const std::string& text) const {
    QFile file(QString::fromStdString(path(name)));
    file.open(QIODevice::WriteOnly);
    file.write(text.data(), static_cast<qint64>(text.size()));
  }

  std::string text(const char* name) const { return window->view().text(name); }
  QComboBox* grades() const { return window->findChild<QComboBox*>("cbofy"); }

  // Types into a box and leaves it with Tab.
  void enterAndLeave(const char* name, const QString& typed) {
    typeInto(name, typed);
    pressTab(name);
  }
  // A user's choice in the grade list.
  void chooseGrade(int index) {
    grades()->setCurrentIndex(index);
    emit grades()->activated(index);
  }

  QTemporaryDir folder;
  platform::RecordingNotifier notifier;
  platform::ScriptedFileDialogs fileDialogs;
  platform::MemorySettingsStore settings;
  platform::RecordingHelpViewer help;
  platform::RecordingProgramStarter starter;
  ClosingModalRunner modalRunner;
  platform::ProgramPorts ports;
  plate::PlateSession session;
  std::unique_ptr<Fenra1Window> window;
  Fenra1Commands* commands = nullptr;
  int sketchDrawings = 0;
};

}  // namespace fenra1::testing
