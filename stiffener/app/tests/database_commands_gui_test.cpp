// The "&Database" menu on a started main window: opening a batch input file, choosing an entry,
// writing the result listing, and what File > Save does afterwards.
#include "stiffener/app/database_commands.h"

#include <QAction>
#include <QComboBox>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include "stiffener/app/database_dialog.h"
#include "stiffener/app/file_commands.h"
#include "stiffener/app/tests/support/tavro_window_fixture.h"

namespace tavro {
namespace {

using stiffener::testing::ReadWholeFile;
using stiffener::testing::TavroWindowHarness;

const char* const kBatchFile =
    "\"Deck\",0,355,355,210000,1.15,0,0,0,0\r\n"
    "\"Angle\",1,0,200,90,9,12,0,0,0,3000,3000,20,600,600,3000,3000,3000,-100,-100,-30,-30,40,0\r\n"
    "\"Tee\",2,1,0,0,0,0,0,0,0,2500,3000,15,700,700,2500,2500,2500,-150,-150,-20,-20,30,0.05\r\n";

class DatabaseCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.start());
    files = &InstallTavroCommands(*h.window);
    commands = new DatabaseCommands(*h.window);
    input = h.folder.write("deck.tai", kBatchFile);
  }

  // Opens the database dialog from its menu and runs `steps` on it while it is shown.
  void withDialog(const char* menu, std::function<void(DatabaseDialog&)> steps) {
    commands->onDialogShown = std::move(steps);
    h.window->menuAction(menu)->trigger();
  }

  TavroWindowHarness h;
  TavroCommands* files = nullptr;
  DatabaseCommands* commands = nullptr;
  std::string input;
};

TEST_F(DatabaseCommandsTest, OpeningAFileListsItsStiffenersAndLoadsTheFirst) {
  EXPECT_FALSE(h.window->menuAction("mnuolddatabase")->isVisible());
  h.fileDialogs.answer(input);
  withDialog("mnudatabase", [&](DatabaseDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Database File");
    EXPECT_FALSE(d.entries()->isVisibleTo(&d));
    commands->openInputFile(d);
    EXPECT_TRUE(d.entries()->isVisibleTo(&d));
    ASSERT_EQ(d.entries()->count(), 2);
    EXPECT_EQ(d.entries()->itemText(1), "Tee");
    EXPECT_EQ(d.windowTitle().toStdString(), "TAVRO: " + input);
  });
  const auto& request = h.fileDialogs.shown().at(0).request;
  EXPECT_EQ(request.defaultSuffix, "tai");
  EXPECT_EQ(h.session.CurrentFile, input);
  EXPECT_EQ(h.session.record.ident, "Angle");
  EXPECT_EQ(h.box("iident")->text(), "Angle");
  EXPECT_TRUE(h.window->menuAction("mnuolddatabase")->isVisible());

  // A choice in the list loads that entry; reopening the dialog shows it again.
  withDialog("mnuolddatabase", [&](DatabaseDialog& d) {
    EXPECT_EQ(d.entries()->currentIndex(), 0);
    emit d.entryChosen(1);
  });
  EXPECT_EQ(h.session.record.ident, "Tee");
  EXPECT_EQ(h.session.record.ProfileType, 2);
  EXPECT_EQ(h.session.record.H, 250) << "row 1 of the fixture's tprof.dat";
  withDialog("mnuolddatabase", [&](DatabaseDialog& d) { EXPECT_EQ(d.entries()->currentIndex(), 1); });
}

TEST_F(DatabaseCommandsTest, SaveResultWritesTheListingBesideTheInputAndSaveLeavesBothAlone) {
  h.fileDialogs.answer(input);
  withDialog("mnudatabase", [&](DatabaseDialog& d) {
    commands->openInputFile(d);
    commands->saveResult(d);
  });
  const std::string listing = h.folder.file("deck.tao");
  EXPECT_EQ(h.session.CurrentFile, listing);
  const std::string written = ReadWholeFile(listing);
  EXPECT_EQ(written.rfind("Project: Deck\r\n", 0), 0u);
  EXPECT_NE(written.find("\r\nAngle Built-up:L200x90x9.0x12.0 "), std::string::npos);
  EXPECT_NE(written.find("\r\nTee T250x120x10.0x14.0 "), std::string::npos);
  EXPECT_EQ(h.session.record.ident, "Angle") << "the window shows entry 0 after the listing";

  // File > Save must not write the project file over the listing or the input file: it asks
  // for a project file name, and a cancel leaves every file as it was.
  h.fileDialogs.answerCancel();
  h.window->menuAction("mnusave")->trigger();
  EXPECT_EQ(ReadWholeFile(listing), written);
  EXPECT_EQ(ReadWholeFile(input), kBatchFile);
}

// The listing belongs to the batch file it was computed from: named after it whatever project
// was saved since, never written over an input file that already bears the listing's name, and a
// shorter file read after a longer one loads its own first entry.
TEST_F(DatabaseCommandsTest, TheListingFollowsItsInputFileAndNeverReplacesIt) {
  h.fileDialogs.answer(input);
  withDialog("mnudatabase", [&](DatabaseDialog& d) {
    commands->openInputFile(d);
    emit d.entryChosen(1);
  });
  h.fileDialogs.answer(h.folder.file("x.tavro"));
  h.window->menuAction("mnusaveas")->trigger();
  ASSERT_EQ(h.session.CurrentFile, h.folder.file("x.tavro"));
  withDialog("mnuolddatabase", [&](DatabaseDialog& d) { commands->saveResult(d); });
  EXPECT_TRUE(std::filesystem::exists(h.folder.file("deck.tao")));
  EXPECT_FALSE(std::filesystem::exists(h.folder.file("x.tatao")));

  const std::string oneEntry =
      std::string(kBatchFile).substr(0, std::string(kBatchFile).find("\"Tee\""));
  const std::string named = h.folder.write("run.tao", oneEntry);
  h.fileDialogs.answer(named);
  h.notifier.messages.clear();
  withDialog("mnudatabase", [&](DatabaseDialog& d) {
    commands->openInputFile(d);
    EXPECT_EQ(d.entries()->currentIndex(), 0);
    commands->saveResult(d);
  });
  EXPECT_EQ(commands->database().ChosenEntry, 0);
  EXPECT_EQ(h.session.record.ident, "Angle");
  ASSERT_EQ(h.notifier.messages.size(), 1u);
  EXPECT_NE(h.notifier.messages[0].text.find("would replace the batch input file"), std::string::npos)
      << h.notifier.messages[0].text;
  EXPECT_EQ(ReadWholeFile(named), oneEntry);
}

// A sniped header, and an entry whose lv1 lies beyond its span: a batch entry is checked with
// lv1 as the file gives it.
const char* const kSnipedBatchFile =
    "\"Deck\",0,355,355,210000,1.15,0,1,1,1\r\n"
    "\"Far lv\",1,0,200,90,9,12,2500,9,0,3000,3000,20,600,600,4500,3000,3000,-100,-100,-30,-30,40,0\r\n"
    "\"Tee\",2,1,0,0,0,0,2400,8,0,2500,3000,15,700,700,2500,2500,2500,-150,-150,-20,-20,30,0.05\r\n";

TEST_F(DatabaseCommandsTest, TheListingDoesNotDependOnTheTabAndOptionsTheWindowShowedBefore) {
  const std::string sniped = h.folder.write("sniped.tai", kSnipedBatchFile);
  const std::string listing = h.folder.file("sniped.tao");
  h.fileDialogs.answer(sniped);
  withDialog("mnudatabase", [&](DatabaseDialog& d) {
    commands->openInputFile(d);
    commands->saveResult(d);
  });
  const std::string first = ReadWholeFile(listing);
  EXPECT_NE(first.find("\r\nFar lv Built-up:L200x90x9.0x12.0 2500 9.0  -  3000 3000 20 600 600 4500 3000 "),
            std::string::npos)
      << first;

  // Back in the window, the continuous page with the other choices; then the listing again from
  // the database menu, without reading the file anew. Loading the first entry changes the page
  // and the options, whose handlers recalculate as the window does.
  h.control<QTabWidget>("sstabcont")->setCurrentIndex(0);
  h.control<QRadioButton>("optcontno")->setChecked(true);
  h.control<QRadioButton>("opplastyes")->setChecked(true);
  const std::size_t messagesBefore = h.notifier.messages.size();
  withDialog("mnudatabase", [&](DatabaseDialog& d) { commands->saveResult(d); });
  EXPECT_EQ(ReadWholeFile(listing), first);
  EXPECT_EQ(h.notifier.messages.size(), messagesBefore) << "no lv range message while listing";
}

TEST_F(DatabaseCommandsTest, AMalformedFileIsReportedAndChangesNothing) {
  const std::string bad = h.folder.write(
      "bad.tai", std::string(kBatchFile) + "\"Far\",0,7,0,0,0,0,0,0,0,3000,3000,20,600,600,3000,3000,3000,0,0,0,0,0,0\r\n");
  const std::string before = h.session.CurrentFile;
  h.fileDialogs.answer(bad);
  withDialog("mnudatabase", [&](DatabaseDialog& d) {
    commands->openInputFile(d);
    EXPECT_FALSE(d.entries()->isVisibleTo(&d));
  });
  ASSERT_FALSE(h.notifier.messages.empty());
  EXPECT_NE(h.notifier.messages.back().text.find("entry 3 (Far): catalogue row 7 is not in lprof.dat"),
            std::string::npos)
      << h.notifier.messages.back().text;
  EXPECT_EQ(h.session.CurrentFile, before);
  EXPECT_FALSE(commands->database().hasBeenRead);
  EXPECT_FALSE(h.window->menuAction("mnuolddatabase")->isVisible());
}

TEST_F(DatabaseCommandsTest, MissingFileCancelAndSaveResultBeforeAnyFile) {
  const std::string missing = h.folder.file("gone.tai");
  h.fileDialogs.answer(missing);
  h.fileDialogs.answerCancel();
  withDialog("mnudatabase", [&](DatabaseDialog& d) {
    commands->openInputFile(d);  // missing
    commands->openInputFile(d);  // cancelled
    commands->saveResult(d);     // nothing read yet
  });
  ASSERT_EQ(h.notifier.messages.size(), 2u);
  EXPECT_EQ(h.notifier.messages[0].text, "can't find file - " + missing);
  EXPECT_NE(h.notifier.messages[1].text.find("Open an input database file first"), std::string::npos);
  EXPECT_EQ(h.session.CurrentFile, "New File");
  EXPECT_FALSE(std::filesystem::exists(h.folder.file("gone.tao")));
}

}  // namespace
}  // namespace tavro
