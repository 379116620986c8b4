// The main window's profile menus: every item opens its type's dialog with the member's type set
// first, and the window's designation labels follow the dialog.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>

#include "girder/app/durva_window.h"
#include "girder/app/profile_commands.h"
#include "platform/core/fakes/memory_settings_store.h"
#include "platform/core/fakes/recording_notifier.h"
#include "platform/core/fakes/scripted_file_dialogs.h"
#include "platform/core/fakes/scripted_modal_runner.h"
#include "platform/core/ports/program_ports.h"
#include "stiffener/profiles/dialog/profile_dialog.h"

namespace girder {
namespace {

constexpr const char* kGrades =
    "\"S235\",235,16,225,40,215,63,215,80,215,100,195,150,185\r\n"
    "\"S275\",275,16,265,40,255,63,245,80,235,100,225,150,215\r\n"
    "\"S355\",355,16,345,40,335,63,325,80,315,100,295,150,285\r\n"
    "\"User defined\",355,16,345,40,335,63,325,80,315,100,295,150,285\r\n";

class ProfileMenus : public ::testing::Test {
 protected:
  ProfileMenus() {
    write("matpl.dat", kGrades);
    write("matst.dat", kGrades);
    write("hprof.dat", "200,9,30,8,2300\r\n220,10,32,9,2800\r\n");
    write("lprof.dat", "150,90,10,12\r\n200,100,10,14\r\n");
    write("tprof.dat", "200,100,8,12\r\n250,120,10,14\r\n");
    write("fprof.dat", "100,8\r\n120,10\r\n");
    ports.notifier = &notifier;
    ports.fileDialogs = &fileDialogs;
    ports.settings = &settings;
    ports.modalRunner = &runner;
    durva::DurvaProcedures procedures = durva::DefaultDurvaProcedures();
    procedures.formatOnePointOne = [] { return std::string("1.1"); };
    // Until the program has it, the load sketch draws nothing here.
    if (!procedures.drawLoadSketch)
      procedures.drawLoadSketch = [](platform::DrawTarget&, const GirderSession&, double, double) {};
    window = std::make_unique<durva::DurvaWindow>(ports, session, folder.path(), procedures);
    new ProfileCommands(*window);
  }

  void write(const char* name, const char* contents) {
    QFile file(folder.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
  }

  bool start() {
    if (!window->startUp()) return false;
    window->showAndActivate();
    return QTest::qWaitForWindowActive(window.get());
  }

  std::string mainLabel(const char* name) const {
    return window->findChild<QLabel*>(QString::fromLatin1(name))->text().toStdString();
  }

  QTemporaryDir folder;
  platform::RecordingNotifier notifier;
  platform::ScriptedFileDialogs fileDialogs;
  platform::MemorySettingsStore settings;
  platform::ScriptedModalRunner runner;
  platform::ProgramPorts ports;
  GirderSession session;
  std::unique_ptr<durva::DurvaWindow> window;
};

TEST_F(ProfileMenus, EveryItemOpensTheDialogOfItsCodeWithTheTypeSetFirst) {
  ASSERT_TRUE(start());
  const char* girderDialogs[] = {"girderl",  "girderlb", "girdert",   "girdertb", "girderf",
                                 "girderfb", "girderhp", "girderrhs", "girderusp"};
  const char* stiffenerDialogs[] = {"stiffl",  "stifflb", "stifft",   "stifftb",  "stifff",
                                    "stifffb", "stiffhp", "stiffrhs", "stiffusp", "stiffib"};
  for (int code = 0; code < 9; ++code) {
    std::string opened;
    int typeWhileOpen = -1;
    runner.script = [&](QDialog& d) {
      opened = d.objectName().toStdString();
      typeWhileOpen = session.record.girderType;
      d.reject();
      return d.result();
    };
    window->menuAction(QString::fromLatin1(kGirderProfileItems[code]))->trigger();
    EXPECT_EQ(opened, girderDialogs[code]) << kGirderProfileItems[code];
    EXPECT_EQ(typeWhileOpen, code);
  }
  for (int code = 0; code < 10; ++code) {
    std::string opened;
    int typeWhileOpen = -1;
    runner.script = [&](QDialog& d) {
      opened = d.objectName().toStdString();
      typeWhileOpen = session.record.stiffenerType;
      d.reject();
      return d.result();
    };
    window->menuAction(QString::fromLatin1(kStiffenerProfileItems[code]))->trigger();
    EXPECT_EQ(opened, stiffenerDialogs[code]) << kStiffenerProfileItems[code];
    EXPECT_EQ(typeWhileOpen, code);
  }
  EXPECT_EQ(runner.runs, 19);
}

TEST_F(ProfileMenus, TheMainWindowShowsTheChosenRowAndRecalculatesWhileTheDialogIsOpen) {
  ASSERT_TRUE(start());
  long before = 0, whileOpen = 0;
  std::string designation;
  runner.script = [&](QDialog& d) {
    auto& dialog = static_cast<profiles::ProfileDialog&>(d);
    before = window->calculationCount();
    emit dialog.catalogueList()->activated(1);
    whileOpen = window->calculationCount();
    designation = mainLabel("girderprof");
    dialog.onOk();
    return dialog.result();
  };
  window->menuAction(QStringLiteral("mnugirderl"))->trigger();
  EXPECT_EQ(designation, "L 200x100x10.0x14.0");
  EXPECT_GT(whileOpen, before);
  EXPECT_GT(window->calculationCount(), whileOpen) << "OK recalculates once more";
  EXPECT_EQ(session.record.girder.catalogueRow.L, 1);
  EXPECT_EQ(session.CalculationError, 0) << session.CalculationFailure;
  EXPECT_TRUE(notifier.messages.empty());
}

TEST_F(ProfileMenus, AStiffenerRowAppearsInTheMainWindowsStiffenerLabel) {
  ASSERT_TRUE(start());
  runner.script = [&](QDialog& d) {
    auto& dialog = static_cast<profiles::ProfileDialog&>(d);
    emit dialog.catalogueList()->activated(1);
    dialog.onOk();
    return dialog.result();
  };
  window->menuAction(QStringLiteral("mnustiffenert"))->trigger();
  EXPECT_EQ(mainLabel("stiffenerprof"), "T 250x120x10.0x14.0");
  EXPECT_EQ(session.record.stiffenerType, 2);
}

}  // namespace
}  // namespace girder
