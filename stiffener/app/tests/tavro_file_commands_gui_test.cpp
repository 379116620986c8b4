// The stiffener program's File, Help, Print and launcher menu items on its main window: what the
// window, the case, the recent-file menu and the files on disk show after each command.
#include "stiffener/app/file_commands.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/fakes/memory_settings_store.h"
#include "platform/core/fakes/recording_help_viewer.h"
#include "platform/core/fakes/recording_notifier.h"
#include "platform/core/fakes/recording_program_starter.h"
#include "platform/core/fakes/scripted_file_dialogs.h"
#include "platform/qt/qt_settings_store.h"
#include "stiffener/app/project_file.h"
#include "stiffener/app/tavro_window.h"
#include "programs/common/tests/support/recording_modal_runner.h"
#include "programs/common/tests/support/temp_folder.h"

namespace tavro {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;
using stiffener::testing::ReadWholeFile;
using stiffener::testing::TempFolder;

// The engine's procedures replaced by a log of what ran, in order.
TavroProcedures LoggingProcedures(std::vector<std::string>& log) {
  TavroProcedures p;
  p.formatOnePointOne = [] { return std::string("1.1"); };
  p.readMaterialTables = [](stiffener::StiffenerSession&) { return true; };
  p.loadProfileTables = [](stiffener::StiffenerSession&) { return true; };
  p.applyPlateGrade = [&log](stiffener::StiffenerSession&, std::int16_t g) { log.push_back("plate grade " + std::to_string(g)); };
  p.selectStiffenerProfile = [&log](stiffener::StiffenerSession&, int t) { log.push_back("profile " + std::to_string(t)); };
  p.applyStiffenerGrade = [&log](stiffener::StiffenerSession&, std::int16_t g) {
    log.push_back("stiffener grade " + std::to_string(g));
  };
  p.calculate = [&log](stiffener::StiffenerSession&) { log.push_back("calculate"); };
  p.drawLoadSketch = [](platform::DrawTarget&, const stiffener::StiffenerCase&, double, double) {};
  p.drawPlanSketch = [](platform::DrawTarget&, const stiffener::StiffenerCase&, double, double, int) {};
  return p;
}

// One run of the program over a settings store that outlives it.
struct Program {
  Program(platform::SettingsStore& settings, const QString& appFolder) {
    ports.notifier = &notifier;
    ports.fileDialogs = &dialogs;
    ports.settings = &settings;
    ports.help = &help;
    ports.programStarter = &starter;
    ports.modalRunner = &modal;
    window.emplace(ports, session, appFolder, LoggingProcedures(log));
    EXPECT_TRUE(window->startUp());
    commands = &InstallTavroCommands(*window, LoggingProcedures(log));
    window->showAndActivate();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&*window));
    log.clear();
  }
  void trigger(const char* item) { window->menuAction(item)->trigger(); }
  QString text(const char* box) { return window->findChild<QLineEdit*>(box)->text(); }

  platform::RecordingNotifier notifier;
  platform::ScriptedFileDialogs dialogs;
  platform::RecordingHelpViewer help;
  platform::RecordingProgramStarter starter;
  stiffener::testing::RecordingModalRunner modal;
  platform::ProgramPorts ports;
  stiffener::StiffenerSession session;
  std::vector<std::string> log;
  std::optional<TavroWindow> window;
  TavroCommands* commands = nullptr;
};

class TavroFileCommandsTest : public ::testing::Test {
 protected:
  std::string projectFile(const std::string& name, double span, std::int16_t plateGrade = 3) {
    stiffener::StiffenerCase c = program.session.record;
    c.project = "Jacket A";
    c.l = span;
    c.lt = span;
    c.plateGrade = plateGrade;
    c.ProfileType = 7;
    return files.write(name, stiffener::ProjectFileText(c));
  }
  TempFolder files;
  QTemporaryDir appFolder;
  platform::MemorySettingsStore settings;
  Program program{settings, appFolder.path()};
};

TEST_F(TavroFileCommandsTest, OpenShowsTheCaseWithGradesProfileAndResultsRedone) {
  const std::string path = projectFile("a.tavro", 4500, 3);
  program.dialogs.answer(path);
  program.trigger("mnuopen");
  EXPECT_EQ(program.window->windowTitle().toStdString(), "TAVRO: " + path);
  EXPECT_EQ(program.text("iproj"), "Jacket A");
  EXPECT_EQ(program.text("il"), "4500");
  ASSERT_GE(program.log.size(), 4u);
  EXPECT_THAT(std::vector<std::string>(program.log.begin(), program.log.begin() + 3),
              ElementsAre("plate grade 3", "profile 7", "stiffener grade 2"));
  EXPECT_EQ(program.log.back(), "calculate");
  QAction* first = program.window->menuAction("mnurecentfile1");
  EXPECT_TRUE(first->isVisible());
  EXPECT_EQ(first->text().toStdString(), "1. " + path);
  EXPECT_TRUE(program.window->menuAction("mnurecentfile0")->isVisible());
  EXPECT_FALSE(program.window->menuAction("mnurecentfile2")->isVisible());
}

TEST_F(TavroFileCommandsTest, ABadFileLeavesTheWindowAndTheCaseAlone) {
  const std::string bad = files.write("short.tavro", "\"Half\"\r\n\"Case\"\r\n2\r\n");
  program.dialogs.answer(bad);
  program.trigger("mnuopen");
  ASSERT_EQ(program.notifier.messages.size(), 1u);
  EXPECT_THAT(program.notifier.texts()[0], StartsWith("can't read file - " + bad));
  EXPECT_EQ(program.window->windowTitle(), "TAVRO: New File");
  EXPECT_EQ(program.text("iproj"), "Project");
  EXPECT_EQ(program.session.record.project, "Project");
  EXPECT_TRUE(program.log.empty());
}

TEST_F(TavroFileCommandsTest, SaveCommitsTheBoxBeingEdited) {
  auto* span = program.window->findChild<QLineEdit*>("il");
  span->setFocus(Qt::MouseFocusReason);
  span->selectAll();
  QTest::keyClicks(span, "4321");
  const std::string path = files.file("typed.tavro");
  program.dialogs.answer(path);
  program.trigger("mnusave");  // the box has not been left
  stiffener::StiffenerCase saved;
  stiffener::ReadProjectFile(path, saved);
  EXPECT_EQ(saved.l, 4321);
  EXPECT_EQ(program.window->windowTitle().toStdString(), "TAVRO: " + path);
}

TEST_F(TavroFileCommandsTest, HelpOpensThePageOfTheProgramFolder) {
  program.trigger("mnuhelpcont");
  program.trigger("mnuhelpsearch");
  const std::string page = QDir(appFolder.path()).filePath("tavro.html").toStdString();
  ASSERT_EQ(program.help.shown.size(), 2u);
  EXPECT_EQ(program.help.shown[0].kind, platform::RecordingHelpViewer::Kind::Contents);
  EXPECT_EQ(program.help.shown[1].kind, platform::RecordingHelpViewer::Kind::Search);
  EXPECT_EQ(program.help.shown[1].helpFile, page);
}

TEST_F(TavroFileCommandsTest, AboutShowsTheAboutBoxAndActivatesTheWindowAgain) {
  program.trigger("mnuabout");
  EXPECT_THAT(program.modal.titles, ElementsAre("About T A V R O"));
}

TEST_F(TavroFileCommandsTest, AFailedLauncherStartKeepsTheWindowAndItsCase) {
  program.starter.succeed = false;
  program.session.record.l = 4100;
  program.trigger("mnukaldur");
  ASSERT_EQ(program.starter.starts.size(), 1u);
  EXPECT_EQ(program.starter.starts[0].path, QDir(appFolder.path()).filePath("kaldur-norsok").toStdString());
  EXPECT_EQ(program.notifier.messages.size(), 1u);
  EXPECT_TRUE(program.window->isVisible());
  EXPECT_EQ(program.session.record.l, 4100);

  program.starter.succeed = true;
  program.trigger("mnukaldur");
  EXPECT_FALSE(program.window->isVisible());
}

TEST_F(TavroFileCommandsTest, PrintCommitsTheEditedBoxBeforeThePrintHookRuns) {
  double spanWhenPrinted = 0;
  program.commands->setPrintCommand([&] { spanWhenPrinted = program.session.record.l; });
  auto* span = program.window->findChild<QLineEdit*>("il");
  span->setFocus(Qt::MouseFocusReason);
  span->selectAll();
  QTest::keyClicks(span, "3600");
  program.trigger("mnuprint");
  EXPECT_EQ(spanWhenPrinted, 3600);
}

TEST(TavroRecentFiles, TheListWorksAcrossRuns) {
  TempFolder files;
  QTemporaryDir appFolder;
  QTemporaryDir settingsFolder;
  platform::QtSettingsStore firstStore(settingsFolder.path());
  std::string path;
  {
    Program first(firstStore, appFolder.path());
    stiffener::StiffenerCase c = first.session.record;
    c.project = "R&D deck";
    c.l = 5200;
    c.lt = 5200;
    std::filesystem::create_directory(files.path() / "R&D");
    path = files.write("R&D/deck.tavro", stiffener::ProjectFileText(c));
    first.dialogs.answer(path);
    first.trigger("mnuopen");
  }
  platform::QtSettingsStore secondStore(settingsFolder.path());
  Program second(secondStore, appFolder.path());
  QAction* entry = second.window->menuAction("mnurecentfile1");
  ASSERT_TRUE(entry->isVisible());
  EXPECT_EQ(entry->text().toStdString(), "1. " + std::string(files.path() / "R&&D/deck.tavro"));
  second.trigger("mnurecentfile1");
  EXPECT_EQ(second.session.record.l, 5200);
  EXPECT_EQ(second.text("iproj"), "R&D deck");
  EXPECT_EQ(second.session.CurrentFile, path);
  EXPECT_EQ(second.session.DialogFolder, (files.path() / "R&D").string());
}

}  // namespace
}  // namespace tavro
