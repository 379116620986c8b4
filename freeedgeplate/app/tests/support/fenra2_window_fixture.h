#pragma once
// A started fenra2 main window for GUI tests: a temporary program folder with a small grade
// table, recording fakes for every port, the commands installed, and helpers that type into a
// box and press Enter or Tab as a user does.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "freeedgeplate/app/fenra2_commands.h"
#include "freeedgeplate/app/fenra2_window.h"
#include "plate/report/report_columns.h"
#include "platform/core/fakes/fixed_clock.h"
#include "platform/core/fakes/memory_settings_store.h"
#include "platform/core/fakes/recording_draw_target.h"
#include "platform/core/fakes/recording_help_viewer.h"
#include "platform/core/fakes/recording_notifier.h"
#include "platform/core/fakes/recording_print_provider.h"
#include "platform/core/fakes/recording_program_starter.h"
#include "platform/core/fakes/scripted_file_dialogs.h"
#include "programs/common/tests/support/recording_modal_runner.h"
#include "programs/common/tests/support/temp_folder.h"
#include "programs/common/tests/support/window_user.h"

namespace fenra2::testing {

// Plate grades: S235 first (the start-up grade), the last row the user's own.
inline constexpr const char* kFixtureGrades =
    "\"S235\",235,16,225,40,215,63,215,80,215,100,195,150,185\r\n"
    "\"S275\",275,16,265,40,255,63,245,80,235,100,225,150,215\r\n"
    "\"S355\",355,16,345,40,335,63,325,80,315,100,295,150,285\r\n"
    "\"User defined\",0,0,0,0,0,0,0,0,0,0,0,0,0\r\n";

struct WindowOptions {
  std::string systemOnePointOne = "1.1";  // "1,1" for a comma system
  bool writeGrades = true;
};

class Fenra2WindowHarness : public stiffener::testing::WindowUser<Fenra2Window> {
 public:
  explicit Fenra2WindowHarness(WindowOptions options = {}) {
    if (options.writeGrades) folder.write("matpl.dat", kFixtureGrades);
    ports.notifier = &notifier;
    ports.fileDialogs = &fileDialogs;
    ports.settings = &settings;
    ports.help = &help;
    ports.programStarter = &starter;
    ports.printer = &printer;
    ports.clock = &clock;
    ports.modalRunner = &modalRunner;
    Fenra2Procedures procedures;
    procedures.formatOnePointOne = [text = options.systemOnePointOne] { return text; };
    // The grid of an A4 page at 600 dots per inch, as the recording printer's pages are.
    procedures.measureReportColumns = [] {
      platform::RecordingDrawTarget a4(4961, 7016, 600);
      return plate::MeasureReportColumns(a4, 4961);
    };
    window = std::make_unique<Fenra2Window>(ports, session, QString::fromStdString(folder.path().string()),
                                            procedures);
    watch(*window);
    commands = &InstallFenra2Commands(*window);
  }

  std::string text(const char* name) const {
    if (auto* b = window->findChild<QLineEdit*>(name)) return b->text().toStdString();
    if (auto* l = window->findChild<QLabel*>(name)) return l->text().toStdString();
    ADD_FAILURE() << "no box or label " << name;
    return {};
  }
  QComboBox* gradeList() const { return window->findChild<QComboBox*>("cbofyk"); }

  // A grade picked in the list as the user does it.
  void chooseGrade(int index) {
    gradeList()->setCurrentIndex(index);
    emit gradeList()->activated(index);
  }

  stiffener::testing::TempFolder folder;
  platform::RecordingNotifier notifier;
  platform::ScriptedFileDialogs fileDialogs;
  platform::MemorySettingsStore settings;
  platform::RecordingHelpViewer help;
  platform::RecordingProgramStarter starter;
  platform::RecordingPrintProvider printer;
  platform::FixedClock clock;
  stiffener::testing::RecordingModalRunner modalRunner;
  platform::ProgramPorts ports;
  Fenra2Session session;
  std::unique_ptr<Fenra2Window> window;
  Fenra2Commands* commands = nullptr;
};

}  // namespace fenra2::testing
