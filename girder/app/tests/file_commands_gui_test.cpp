// File > Open, Save, Save As and the recent files on the girder window: reading into a scratch
// record, atomic saves, every failure said, and Save never writing over a batch file.
#include <QAction>
#include <QRadioButton>
#include <QTabWidget>

#include "girder/app/project_file.h"
#include "girder/app/tests/support/durva_window_fixture.h"

namespace durva::testing {
namespace {

// Each test gets its own started window, folder and settings. The answer to a file dialog has to
// be queued before the menu item is triggered, because the command asks for it while it runs.
class FileCommandsTest : public ::testing::Test {
 protected:
  // A fatal failure here makes gtest skip the test body, so no test runs on a window that did not
  // start.
  void SetUp() override { ASSERT_TRUE(h.start()); }
  void trigger(const char* item) { h.window->menuAction(item)->trigger(); }
  // A missing entry reads as an empty string, so a comparison with "" means that nothing was
  // recorded.
  std::string recent(int k) const {
    return h.settings.value("DURVA", "Recent Files", "RecentFile" + std::to_string(k)).value_or("");
  }
  // A project file of the default case with some values changed.
  std::string writeProject(const std::string& name, std::function<void(girder::GirderCase&)> change) {
    // `change` runs after the defaults and the 999 strengths, so a test can override any of them
    // before the text is written.
    girder::GirderCase c;
    girder::SetDefaults(c);
    c.fyp = 999;  // a table grade: the table's value replaces it when the file is opened
    c.fyg = 999;
    change(c);
    return h.folder.write(name, ProjectFileText(c));
  }
  DurvaWindowHarness h;
};

TEST_F(FileCommandsTest, SaveOfANewCaseAsksForANameAndPutsItFirstInTheRecentList) {
  const std::string path = h.folder.file("first.durva");
  h.fileDialogs.answer(path);
  trigger("mnusave");
  ASSERT_EQ(h.fileDialogs.shown().size(), 1u);
  const auto& shown = h.fileDialogs.shown().front();
  EXPECT_EQ(shown.kind, platform::ScriptedFileDialogs::Kind::Save);
  EXPECT_EQ(shown.request.defaultSuffix, "durva");
  EXPECT_NE(shown.request.nameFilter.find("*.durva"), std::string::npos);
  EXPECT_TRUE(h.notifier.messages.empty()) << h.notifier.texts().front();
  EXPECT_EQ(h.window->windowTitle().toStdString(), "DURVA: " + path);
  EXPECT_EQ(h.session.CurrentFile, path);
  EXPECT_EQ(recent(1), path);
  EXPECT_TRUE(h.window->menuAction("mnurecentfile1")->isVisible());
  EXPECT_EQ(h.window->menuAction("mnurecentfile1")->text().toStdString(), "1. " + path);
  // The file holds the default case with the yield strengths the tables gave.
  girder::GirderCase back;
  // Reading into a separate case proves what is on disk; the window's own record would hold these
  // values even if the file did not.
  ReadProjectFile(path, back);
  EXPECT_EQ(back.fyp, 345.0f);
  EXPECT_EQ(back.girderType, 3);
  // Compared exactly: the text form of 0.1 has to read back as the same double.
  EXPECT_EQ(back.psd, 0.1);
}

TEST_F(FileCommandsTest, SaveOfAnOpenedFileWritesInPlaceWithoutADialog) {
  const std::string path = writeProject("open.durva", [](girder::GirderCase& c) { c.ident = "Frame 7"; });
  h.fileDialogs.answer(path);
  trigger("mnuopen");
  ASSERT_EQ(h.session.CurrentFile, path);
  // A second entry is planted after the open. Saving a file that already stands first must neither
  // list it twice nor push this entry down.
  h.settings.setValue("DURVA", "Recent Files", "RecentFile2", "/elsewhere/other.durva");
  h.typeAndLeave("il1", "2500");
  trigger("mnusave");
  // The dialog list keeps growing through the test; its one entry is the Open dialog.
  EXPECT_EQ(h.fileDialogs.shown().size(), 1u) << "no second dialog";
  girder::GirderCase back;
  ReadProjectFile(path, back);
  EXPECT_EQ(back.l1, 2500);
  EXPECT_EQ(back.ident, "Frame 7");
  EXPECT_EQ(recent(1), path);
  EXPECT_EQ(recent(2), "/elsewhere/other.durva");
}

TEST_F(FileCommandsTest, SaveCommitsTheBoxBeingEditedFirst) {
  const std::string path = h.folder.file("typed.durva");
  // The text is not in the record yet. Save has to commit the box before it writes, or the file
  // would keep the old stress.
  h.typeInto("isigx1", "-155");  // still in the box, not yet left
  h.fileDialogs.answer(path);
  trigger("mnusave");
  girder::GirderCase back;
  ReadProjectFile(path, back);
  EXPECT_EQ(back.Sigx1, -155);
  // The commit must also bring the results up to date, not just store the number.
  EXPECT_FALSE(h.window->inputNewerThanResults());
}

TEST_F(FileCommandsTest, OpenReadsTheFileShowsItAndTakesTableGradesFromTheTables) {
  // Each value here differs from the default or selects a control: ManualSniped = 1 checks the
  // "no" button and enables the lks box, method 1 checks the "no" width button, and 0.25 is shown
  // with three decimals.
  const std::string path = writeProject("sniped.durva", [](girder::GirderCase& c) {
    c.project = "Jacket";
    c.Sniped = 1;
    c.ManualSniped = 1;
    c.lks = 3500;
    c.mfSniped = 10;
    c.EffectiveWidthMethod = 1;
    c.t = 25;
    c.psd = 0.25;
  });
  h.fileDialogs.answer(path);
  trigger("mnuopen");
  EXPECT_TRUE(h.notifier.messages.empty()) << h.notifier.texts().front();
  const auto& c = h.session.record;
  EXPECT_EQ(h.window->windowTitle().toStdString(), "DURVA: " + path);
  EXPECT_EQ(c.project, "Jacket");
  EXPECT_EQ(h.text("iproj"), "Jacket");
  EXPECT_EQ(h.text("it"), "25.0");
  EXPECT_EQ(h.text("ip1"), "0.250");
  // Page 1 is the sniped one, chosen by the file's Sniped = 1.
  EXPECT_EQ(h.control<QTabWidget>("sstabcont")->currentIndex(), 1);
  EXPECT_TRUE(h.control<QRadioButton>("optsnipedno")->isChecked());
  EXPECT_TRUE(h.box("ilks")->isEnabled());
  EXPECT_EQ(h.text("ilks"), "3500");
  EXPECT_TRUE(h.control<QRadioButton>("owidthno")->isChecked());
  // Grade 2 for 25 mm plate: the file's 999 stands only for the user-defined grade.
  EXPECT_EQ(c.fyp, 345.0f);
  EXPECT_NE(c.fyg, 999.0f);
  EXPECT_EQ(recent(1), path);
}

TEST_F(FileCommandsTest, OpenThatIsCancelledChangesNothing) {
  h.fileDialogs.answerCancel();
  trigger("mnuopen");
  EXPECT_TRUE(h.notifier.messages.empty());
  EXPECT_EQ(h.session.CurrentFile, "New File");
}

TEST_F(FileCommandsTest, OpenOfAMissingOrTruncatedFileSaysSoAndKeepsTheCase) {
  // Only a path is formed here; nothing is written under it.
  const std::string missing = h.folder.file("nothere.durva");
  h.fileDialogs.answer(missing);
  trigger("mnuopen");
  ASSERT_EQ(h.notifier.messages.size(), 1u);
  EXPECT_EQ(h.notifier.texts().front(), "can't find file - " + missing);
  EXPECT_EQ(h.window->windowTitle().toStdString(), "DURVA: New File");

  h.notifier.messages.clear();
  // Half of a valid project text starts out readable and fails part-way, which is the case where a
  // reader filling the live record directly would leave it half changed.
  const std::string whole = ProjectFileText(h.session.record);
  const std::string cut = h.folder.write("cut.durva", whole.substr(0, whole.size() / 2));
  const double l1 = h.session.record.l1;
  h.fileDialogs.answer(cut);
  trigger("mnuopen");
  ASSERT_EQ(h.notifier.messages.size(), 1u);
  // A search instead of an exact match, since the message may go on after the path.
  EXPECT_NE(h.notifier.texts().front().find("can't read file - " + cut), std::string::npos);
  EXPECT_EQ(h.session.record.l1, l1);
  EXPECT_EQ(h.session.CurrentFile, "New File");
  // Neither failed open may enter the recent list.
  EXPECT_EQ(recent(1), "");
}

TEST_F(FileCommandsTest, SaveNeverWritesOverABatchInputFileOrListing) {
  for (const char* name : {"set.dui", "set.duo"}) {
    const std::string batch = h.folder.write(name, "batch contents\r\n");
    // Sets the state in which a batch file is the current file, without going through the database
    // dialog.
    h.session.CurrentFile = batch;
    const std::string project = h.folder.file(std::string(name) + ".durva");
    h.fileDialogs.answer(project);
    // Dialogs add up over both passes of the loop, so the count is taken just before each Save: 0
    // to 1 for "set.dui", then 1 to 2 for "set.duo".
    const std::size_t dialogs = h.fileDialogs.shown().size();
    trigger("mnusave");
    EXPECT_EQ(h.fileDialogs.shown().size(), dialogs + 1) << name << ": Save asks for a project file's name";
    EXPECT_EQ(h.folder.read(name), "batch contents\r\n") << name;
    EXPECT_EQ(h.session.CurrentFile, project);
  }
}

TEST_F(FileCommandsTest, AFailedSaveIsSaidAndKeepsTheCurrentFile) {
  // The parent folders do not exist, so the write fails although the dialog returned a name.
  const std::string path = h.folder.path() + "/no/such/folder/case.durva";
  h.fileDialogs.answer(path);
  trigger("mnusaveas");
  ASSERT_EQ(h.notifier.messages.size(), 1u);
  EXPECT_EQ(h.notifier.texts().front().rfind("can't save file - " + path, 0), 0u) << h.notifier.texts().front();
  // The new name may be taken over only after a successful write; otherwise a later Save would go
  // to a file that was never made.
  EXPECT_EQ(h.session.CurrentFile, "New File");
  EXPECT_EQ(recent(1), "");
}

TEST_F(FileCommandsTest, ARecentFileThatWasDeletedIsSaid) {
  const std::string path = writeProject("gone.durva", [](girder::GirderCase&) {});
  const std::string other = writeProject("other.durva", [](girder::GirderCase& c) { c.ident = "Other"; });
  h.settings.setValue("DURVA", "Recent Files", "RecentFile1", other);
  h.settings.setValue("DURVA", "Recent Files", "RecentFile2", path);
  // The window is activated while both files exist and the second is deleted only afterwards, so
  // its menu item is still there to be triggered.
  h.window->activate();
  QFile::remove(QString::fromStdString(path));
  trigger("mnurecentfile2");
  ASSERT_EQ(h.notifier.messages.size(), 1u);
  EXPECT_EQ(h.notifier.texts().front(), "can't find file - " + path);

  // The first message is cleared so that the check below speaks only for the file that still
  // exists; one failed entry must not spoil the others.
  h.notifier.messages.clear();
  trigger("mnurecentfile1");
  EXPECT_TRUE(h.notifier.messages.empty());
  EXPECT_EQ(h.session.record.ident, "Other");
  EXPECT_EQ(h.session.CurrentFile, other);
}

}  // namespace
}  // namespace durva::testing
