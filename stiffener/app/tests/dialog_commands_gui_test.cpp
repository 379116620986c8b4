// The "&Material" and "&Stiffener profile" menu items on a started main window: each opens its
// dialog, the profile items set ProfileType first, and the window's designation and results
// follow at once.
#include "stiffener/app/dialog_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>

#include <memory>
#include <string>

#include "platform/core/fakes/recording_notifier.h"
#include "platform/core/fakes/scripted_modal_runner.h"
#include "stiffener/app/tavro_window.h"
#include "programs/common/tests/support/temp_folder.h"
#include "stiffener/engine/calculate.h"
#include "stiffener/engine/grade_tables.h"
#include "stiffener/engine/profile_catalogue_io.h"
#include "stiffener/engine/profile_type.h"
#include "stiffener/engine/section_properties.h"

namespace tavro {
namespace {

// The engine's own procedures; the panel sketches are not part of these tests.
TavroProcedures engineProcedures() {
  TavroProcedures p;
  p.formatOnePointOne = [] { return std::string("1.1"); };
  p.readMaterialTables = [](stiffener::StiffenerSession& s) { return stiffener::ReadMaterialTables(s); };
  p.applyPlateGrade = [](stiffener::StiffenerSession& s, std::int16_t g) { stiffener::ApplyPlateGrade(s, g); };
  p.selectStiffenerProfile = [](stiffener::StiffenerSession& s, int t) { stiffener::SelectStiffenerProfile(s, t); };
  p.applyStiffenerGrade = [](stiffener::StiffenerSession& s, std::int16_t g) { stiffener::ApplyStiffenerGrade(s, g); };
  p.loadProfileTables = [](stiffener::StiffenerSession& s) { return stiffener::LoadProfileTables(s); };
  p.calculate = [](stiffener::StiffenerSession& s) { stiffener::Calculate(s); };
  p.drawLoadSketch = [](platform::DrawTarget&, const stiffener::StiffenerCase&, double, double) {};
  p.drawPlanSketch = [](platform::DrawTarget&, const stiffener::StiffenerCase&, double, double, int) {};
  return p;
}

class DialogCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* grades =
        "\"S235\",235,16,225,40,215,63,215,80,215,100,195,150,185\r\n"
        "\"S275\",275,16,265,40,255,63,245,80,235,100,225,150,215\r\n"
        "\"S355\",355,16,345,40,335,63,325,80,315,100,295,150,285\r\n"
        "\"User defined\",355,16,345,40,335,63,325,80,315,100,295,150,285\r\n";
    folder.write("matpl.dat", grades);
    folder.write("matst.dat", grades);
    folder.write("hprof.dat", "200,9,30,8,2300\r\n220,10,32,9,2800\r\n");
    folder.write("lprof.dat", "150,90,10,12\r\n200,100,10,14\r\n");
    folder.write("tprof.dat", "200,100,8,12\r\n250,120,10,14\r\n");
    folder.write("fprof.dat", "100,8\r\n120,10\r\n");
    ports.notifier = &notifier;
    ports.modalRunner = &runner;
    window = std::make_unique<TavroWindow>(ports, session, QString::fromStdString(folder.path().string()),
                                           engineProcedures());
    ASSERT_TRUE(window->startUp());
    commands = new DialogCommands(*window);
  }

  void choose(const char* menuItem) { window->menuAction(QString::fromUtf8(menuItem))->trigger(); }

  stiffener::testing::TempFolder folder;
  platform::RecordingNotifier notifier;
  platform::ScriptedModalRunner runner;
  platform::ProgramPorts ports;
  stiffener::StiffenerSession session;
  std::unique_ptr<TavroWindow> window;
  DialogCommands* commands = nullptr;  // owned by the window
};

TEST_F(DialogCommandsTest, EveryProfileItemSetsItsTypeOpensItsDialogAndTheWindowFollows) {
  for (const stiffener::ProfileTypeRow& row : stiffener::ProfileTypeTable()) {
    SCOPED_TRACE(row.dialog);
    std::string name, caption;
    const long calculationsBefore = window->calculationCount();
    runner.script = [&](QDialog& dialog) {
      name = dialog.objectName().toStdString();
      caption = dialog.windowTitle().toStdString();
      dialog.reject();  // the close box
      return dialog.result();
    };
    choose(row.menuItem);
    EXPECT_EQ(name, row.dialog);
    EXPECT_EQ(caption, row.dialogCaption);
    EXPECT_EQ(session.record.ProfileType, row.code);
    EXPECT_EQ(window->view().text("stiffprof"),
              stiffener::StiffenerDesignation(session.record, row.code, session.decimalSeparator()));
    EXPECT_GT(window->calculationCount(), calculationsBefore);
  }
  EXPECT_EQ(runner.runs, 10);
}

TEST_F(DialogCommandsTest, CatalogueDialogShowsItsRowInTheMainWindowBeforeAnyChoice) {
  session.record.catalogueRow.T = 1;
  runner.script = [](QDialog& dialog) {
    dialog.reject();
    return dialog.result();
  };
  choose("mnustifft");
  EXPECT_EQ(session.record.ProfileType, 2);
  EXPECT_EQ(window->view().text("stiffprof"), "T 250x120x10.0x14.0");
}

TEST_F(DialogCommandsTest, RhsClosedByTheCloseBoxKeepsTheType) {
  runner.script = [](QDialog& dialog) {
    dialog.reject();
    return dialog.result();
  };
  choose("mnustiffrhs");
  EXPECT_EQ(session.record.ProfileType, 7);
}

TEST_F(DialogCommandsTest, MaterialItemOpensTheMaterialDialog) {
  std::string name, caption;
  runner.script = [&](QDialog& dialog) {
    name = dialog.objectName().toStdString();
    caption = dialog.windowTitle().toStdString();
    dialog.reject();
    return dialog.result();
  };
  choose("mnumat");
  EXPECT_EQ(name, "mat");
  EXPECT_EQ(caption, "Material");
  EXPECT_EQ(runner.runs, 1);
}

}  // namespace
}  // namespace tavro
