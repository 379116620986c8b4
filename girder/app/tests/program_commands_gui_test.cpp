// Print, the launcher, help and the about box on the girder window.
#include <QAction>
#include <QLabel>

#include "girder/app/tests/support/durva_window_fixture.h"
#include "platform/core/fakes/recording_print_provider.h"

namespace durva::testing {
namespace {

class ProgramCommands : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(h.start()); }
  void trigger(const char* item) { h.window->menuAction(item)->trigger(); }
  platform::RecordingPrintProvider printer;
  DurvaWindowHarness h{WindowOptions{"1.1", true, &printer}};
};

TEST_F(ProgramCommands, PrintCommitsTheEditedBoxAndPrintsOnePagePerCopy) {
  std::vector<double> printedSigx1;
  h.commands->setReportPage([&](platform::DrawTarget&) { printedSigx1.push_back(h.session.record.Sigx1); });
  printer.choice = platform::PrintChoice{2};
  h.typeInto("isigx1", "-140");  // not yet left
  trigger("mnuprint");
  ASSERT_EQ(printedSigx1.size(), 2u);
  EXPECT_EQ(printedSigx1[0], -140);
  EXPECT_EQ(printer.jobsSent(), 2);
  EXPECT_FALSE(h.window->inputNewerThanResults());
}

TEST_F(ProgramCommands, ACancelledPrinterDialogPrintsNothingAndSaysNothing) {
  int pages = 0;
  h.commands->setReportPage([&](platform::DrawTarget&) { ++pages; });
  printer.choice = std::nullopt;
  trigger("mnuprint");
  EXPECT_EQ(pages, 0);
  EXPECT_TRUE(h.notifier.messages.empty());
}

TEST_F(ProgramCommands, AFailedPrintIsSaid) {
  h.commands->setReportPage([](platform::DrawTarget&) {});
  printer.failBeginAtJob = 1;
  trigger("mnuprint");
  ASSERT_EQ(h.notifier.messages.size(), 1u);
  EXPECT_NE(h.notifier.texts().front().find("out of paper"), std::string::npos) << h.notifier.texts().front();
}

TEST_F(ProgramCommands, HelpOpensTheProgramsPageFromItsFolder) {
  trigger("mnuhelpcont");
  trigger("mnuhelpsearch");
  ASSERT_EQ(h.help.shown.size(), 2u);
  EXPECT_EQ(h.help.shown[0].kind, platform::RecordingHelpViewer::Kind::Contents);
  EXPECT_EQ(h.help.shown[1].kind, platform::RecordingHelpViewer::Kind::Search);
  EXPECT_EQ(h.help.shown[0].helpFile, h.folder.file("durva.html"));
}

TEST_F(ProgramCommands, TheLauncherStartsFromTheProgramFolderAndEndsTheProgram) {
  trigger("mnukaldur");
  ASSERT_EQ(h.starter.starts.size(), 1u);
  EXPECT_EQ(h.starter.starts[0].path, h.folder.file("kaldur-norsok"));
  EXPECT_EQ(h.starter.starts[0].workingFolder, h.folder.path());
  EXPECT_FALSE(h.window->isVisible());
}

TEST_F(ProgramCommands, ALauncherThatCannotStartIsSaidAndTheProgramGoesOn) {
  h.starter.succeed = false;
  trigger("mnukaldur");
  ASSERT_EQ(h.notifier.messages.size(), 1u);
  EXPECT_EQ(h.notifier.texts().front().rfind("can't start program - " + h.folder.file("kaldur-norsok"), 0), 0u);
  EXPECT_TRUE(h.window->isVisible());
}

TEST_F(ProgramCommands, TheAboutBoxNamesTheProgramAndItsVersion) {
  std::string caption, name, version, purpose, standard;
  h.modal.script = [&](QDialog& d) {
    caption = d.windowTitle().toStdString();
    name = d.findChild<QLabel*>("ab1")->text().toStdString();
    version = d.findChild<QLabel*>("ab2")->text().toStdString();
    purpose = d.findChild<QLabel*>("ab3")->text().toStdString();
    standard = d.findChild<QLabel*>("ab4")->text().toStdString();
    return 0;
  };
  trigger("mnuabout");
  EXPECT_EQ(caption, "About D U R V A");
  EXPECT_EQ(name, "D U R V A");
  EXPECT_EQ(version, "Version 1.6");
  EXPECT_EQ(purpose, "Buckling Control of a Girder based on");
  EXPECT_EQ(standard, "NORSOK - Design of Steel Structures -  N-004, Rev 1, Dec 98");
}

TEST_F(ProgramCommands, ExitClosesTheWindowWithoutAsking) {
  trigger("mnuexit");
  EXPECT_FALSE(h.window->isVisible());
  EXPECT_TRUE(h.notifier.messages.empty());
}

}  // namespace
}  // namespace durva::testing
