#pragma once
// A started tavro main window for GUI tests: a temporary program folder with small grade tables
// and catalogues, recording fakes for the message box and the other ports, and helpers that type
// into a box and press Enter or Tab as a user does.

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <memory>
#include <string>

#include "platform/core/fakes/memory_settings_store.h"
#include "platform/core/fakes/recording_notifier.h"
#include "platform/core/fakes/scripted_file_dialogs.h"
#include "platform/core/fakes/scripted_modal_runner.h"
#include "platform/core/ports/program_ports.h"
#include "stiffener/app/tavro_window.h"
#include "programs/common/tests/support/start_up_tables.h"
#include "programs/common/tests/support/temp_folder.h"
#include "programs/common/tests/support/window_user.h"
#include "stiffener/engine/stiffener_session.h"

namespace stiffener::testing {

struct WindowOptions {
  // How the system writes 1.1: "1.1" for a point system, "1,1" for a comma system.
  std::string systemOnePointOne = "1.1";
  bool writeTables = true;
};

class TavroWindowHarness : public WindowUser<tavro::TavroWindow> {
 public:
  explicit TavroWindowHarness(WindowOptions options = {}) {
    if (options.writeTables) WriteFixtureTables(folder);
    ports.notifier = &notifier;
    ports.fileDialogs = &fileDialogs;
    ports.settings = &settings;
    ports.modalRunner = &modal;
    tavro::TavroProcedures procedures = tavro::DefaultTavroProcedures();
    procedures.formatOnePointOne = [text = options.systemOnePointOne] { return text; };
    window = std::make_unique<tavro::TavroWindow>(ports, session, QString::fromStdString(folder.path().string()),
                                                  procedures);
    watch(*window);
  }

  TempFolder folder;
  platform::RecordingNotifier notifier;
  platform::ScriptedFileDialogs fileDialogs;
  platform::MemorySettingsStore settings;
  platform::ScriptedModalRunner modal;  // a dialog closes at once unless a test scripts it
  platform::ProgramPorts ports;
  StiffenerSession session;
  std::unique_ptr<tavro::TavroWindow> window;
};

}  // namespace stiffener::testing
