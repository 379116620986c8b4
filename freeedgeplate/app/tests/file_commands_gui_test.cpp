// The fenra2 File, Print, Help and launcher commands on its main window: what the window, the
// case, the recent-file list, the files on disk and the printed pages show after each command.
#include <QAction>

#include <gmock/gmock.h>

#include "freeedgeplate/app/project_file.h"
#include "freeedgeplate/app/tests/support/fenra2_window_fixture.h"

namespace fenra2::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using stiffener::testing::ReadWholeFile;

void trigger(Fenra2WindowHarness& h, const char* item) { h.window->menuAction(item)->trigger(); }

std::string recent(Fenra2WindowHarness& h, int k) {
  return h.settings.value("FENRA2", "Recent Files", "RecentFile" + std::to_string(k)).value_or("");
}

TEST(Fenra2Files, SaveTheDefaultsAndOpenThemAgain) {
  Fenra2WindowHarness h;
  ASSERT_TRUE(h.start());
  const std::string path = h.folder.file("case.fe2");
  h.fileDialogs.answer(path);
  trigger(h, "mnusave");
  ASSERT_TRUE(h.notifier.messages.empty()) << h.notifier.messages.front().text;
  EXPECT_EQ(ReadWholeFile(path), "\"Project\"\r\n\"Test\"\r\n0\r\n225\r\n210000\r\n1.15\r\n500\r\n20\r\n-100\r\n");
  EXPECT_EQ(h.session.CurrentFile, path);
  EXPECT_EQ(h.window->windowTitle().toStdString(), "FENRA2: " + path);
  EXPECT_EQ(recent(h, 1), path);
  const auto& request = h.fileDialogs.shown().front().request;
  EXPECT_EQ(request.defaultSuffix, "fe2");
  EXPECT_THAT(request.nameFilter, HasSubstr("*.fe2"));

  // Change the boxes, then open the file: every input and the results come back.
  h.typeInto("ib", "800");
  h.pressTab("ib");
  h.typeInto("iproj", "Other");
  h.pressEnter("iproj");
  const std::string otherUf = h.text("oufb");
  h.fileDialogs.answer(path);
  trigger(h, "mnuopen");
  EXPECT_EQ(h.session.record.s, 500);
  EXPECT_EQ(h.session.record.project, "Project");
  EXPECT_EQ(h.text("ib"), "500");
  EXPECT_EQ(h.text("iproj"), "Project");
  EXPECT_EQ(h.text("oufb"), "0.81");
  EXPECT_NE(otherUf, "0.81");
  // The file that is already open reads again, the recent list stays as it was.
  EXPECT_EQ(recent(h, 1), path);
  EXPECT_EQ(recent(h, 2), "");
}

TEST(Fenra2Files, SaveWritesInPlaceOnceTheFileIsKnown) {
  Fenra2WindowHarness h;
  ASSERT_TRUE(h.start());
  const std::string path = h.folder.file("a.fe2");
  h.fileDialogs.answer(path);
  trigger(h, "mnusave");
  // The box being edited is committed first: the file holds what the box shows.
  h.typeInto("it", "12");
  trigger(h, "mnusave");
  EXPECT_EQ(h.fileDialogs.shown().size(), 1u);
  freeedgeplate::FreeEdgePlateCase back;
  freeedgeplate::ReadProjectFile(path, back);
  EXPECT_EQ(back.t, 12);
  EXPECT_EQ(back.fy, 235);  // the band of 12 mm
}

TEST(Fenra2Files, AShortFileIsReportedAndChangesNothing) {
  Fenra2WindowHarness h;
  ASSERT_TRUE(h.start());
  const std::string text = freeedgeplate::ProjectFileText(h.session.record);
  const std::string path = h.folder.write("short.fe2", text.substr(0, text.rfind("-100")));
  h.typeInto("isigx1", "-50");
  h.pressTab("isigx1");
  h.fileDialogs.answer(path);
  trigger(h, "mnuopen");
  ASSERT_EQ(h.notifier.messages.size(), 1u);
  EXPECT_THAT(h.notifier.messages[0].text, StartsWith("can't read file - " + path));
  EXPECT_THAT(h.notifier.messages[0].text, HasSubstr("value 9 of 9 (Sigx)"));
  EXPECT_EQ(h.session.record.Sigx, -50);
  EXPECT_EQ(h.session.CurrentFile, "New File");
  EXPECT_EQ(recent(h, 1), "");
}

TEST(Fenra2Files, AMissingFileIsSaidByName) {
  Fenra2WindowHarness h;
  ASSERT_TRUE(h.start());
  const std::string path = h.folder.file("gone.fe2");
  h.fileDialogs.answer(path);
  trigger(h, "mnuopen");
  EXPECT_THAT(h.notifier.texts(), ElementsAre("can't find file - " + path));
  EXPECT_EQ(h.session.CurrentFile, "New File");
}

TEST(Fenra2Files, ACancelledDialogDoesNothing) {
  Fenra2WindowHarness h;
  ASSERT_TRUE(h.start());
  h.fileDialogs.answerCancel();
  trigger(h, "mnuopen");
  h.fileDialogs.answerCancel();
  trigger(h, "mnusaveas");
  EXPECT_TRUE(h.notifier.messages.empty());
  EXPECT_EQ(h.session.CurrentFile, "New File");
}

TEST(Fenra2Files, ARecentEntryOpensItsFileAndMovesToTheTop) {
  Fenra2WindowHarness h;
  ASSERT_TRUE(h.start());
  freeedgeplate::FreeEdgePlateCase c = h.session.record;
  c.t = 41;
  c.fy = 215;
  const std::string a = h.folder.write("a.fe2", freeedgeplate::ProjectFileText(c));
  const std::string b = h.folder.write("b.fe2", freeedgeplate::ProjectFileText(h.session.record));
  h.fileDialogs.answer(a);
  trigger(h, "mnuopen");
  h.fileDialogs.answer(b);
  trigger(h, "mnuopen");
  ASSERT_EQ(recent(h, 1), b);
  ASSERT_EQ(recent(h, 2), a);
  EXPECT_TRUE(h.window->menuAction("mnurecentfile2")->isVisible());
  EXPECT_EQ(h.window->menuAction("mnurecentfile2")->text().toStdString(), "2. " + a);

  trigger(h, "mnurecentfile2");
  EXPECT_EQ(h.session.CurrentFile, a);
  EXPECT_EQ(h.session.record.t, 41);
  EXPECT_EQ(h.session.record.fy, 215);
  EXPECT_EQ(h.text("ifyk"), "215");
  EXPECT_EQ(recent(h, 1), a);
  EXPECT_EQ(recent(h, 2), b);
  // The next Open starts in the entry's folder.
  h.fileDialogs.answerCancel();
  trigger(h, "mnuopen");
  EXPECT_EQ(h.fileDialogs.shown().back().request.startFolder, h.folder.path().string());
}

TEST(Fenra2Files, AFileWithTheUsersOwnGradeOpensItsFyBox) {
  Fenra2WindowHarness h;
  ASSERT_TRUE(h.start());
  freeedgeplate::FreeEdgePlateCase c = h.session.record;
  c.grade = 3;
  c.fy = 300;
  const std::string own = h.folder.write("own.fe2", freeedgeplate::ProjectFileText(c));
  c.grade = 9;  // past the table: the user's own grade too
  const std::string past = h.folder.write("past.fe2", freeedgeplate::ProjectFileText(c));
  c.grade = -1;  // below the table: said, and taken as the user's own grade
  const std::string below = h.folder.write("below.fe2", freeedgeplate::ProjectFileText(c));

  for (const std::string& path : {own, past, below}) {
    SCOPED_TRACE(path);
    h.fileDialogs.answer(path);
    trigger(h, "mnuopen");
    EXPECT_EQ(h.gradeList()->currentIndex(), 3);
    EXPECT_TRUE(h.box("ifyk")->isEnabled());
    EXPECT_EQ(h.text("ifyk"), "300");
    EXPECT_EQ(h.session.record.fy, 300);
    EXPECT_EQ(h.window->gradeName(), "User defined");
  }
  ASSERT_EQ(h.notifier.messages.size(), 1u);
  EXPECT_THAT(h.notifier.messages[0].text, HasSubstr("-1"));
}

TEST(Fenra2Files, AGradeBelowTheTableIsSaidOnceNotAtEveryThickness) {
  Fenra2WindowHarness h;
  ASSERT_TRUE(h.start());
  freeedgeplate::FreeEdgePlateCase c = h.session.record;
  c.grade = -1;
  c.fy = 300;
  h.fileDialogs.answer(h.folder.write("below.fe2", freeedgeplate::ProjectFileText(c)));
  trigger(h, "mnuopen");
  ASSERT_EQ(h.notifier.messages.size(), 1u);
  // The file's fy stands through changes of thickness, Enter and leaving alike, without a word.
  h.typeInto("it", "30");
  h.pressEnter("it");
  h.typeInto("it", "45");
  h.pressTab("it");
  EXPECT_EQ(h.session.record.fy, 300);
  EXPECT_EQ(h.text("ifyk"), "300");
  EXPECT_EQ(h.notifier.messages.size(), 1u);
}

TEST(Fenra2Files, OpeningWhileFyIsBeingTypedKeepsTheFyOfTheFile) {
  Fenra2WindowHarness h;
  ASSERT_TRUE(h.start());
  const std::string path = h.folder.write("table.fe2", freeedgeplate::ProjectFileText(h.session.record));
  h.chooseGrade(3);
  h.typeInto("ifyk", "400");  // typed, not yet left
  h.fileDialogs.answer(path);
  trigger(h, "mnuopen");
  // The fy box closes for the file's table grade without storing what it held.
  EXPECT_FALSE(h.box("ifyk")->isEnabled());
  EXPECT_EQ(h.session.record.grade, 0);
  EXPECT_EQ(h.session.record.fy, 225);
  EXPECT_EQ(h.text("ifyk"), "225");
  EXPECT_EQ(h.text("oufb"), "0.81");
}

TEST(Fenra2Files, RecentFilesOfEarlierRunsAppearOnActivation) {
  Fenra2WindowHarness h;
  h.settings.setValue("FENRA2", "Recent Files", "RecentFile1", "/cases/x.fe2");
  ASSERT_TRUE(h.start());
  EXPECT_TRUE(h.window->menuAction("mnurecentfile0")->isVisible());
  EXPECT_EQ(h.window->menuAction("mnurecentfile1")->text().toStdString(), "1. /cases/x.fe2");
  EXPECT_FALSE(h.window->menuAction("mnurecentfile2")->isVisible());
}

TEST(Fenra2Print, OnePagePerCopyWithTheBoxBeingEditedCommitted) {
  Fenra2WindowHarness h;
  ASSERT_TRUE(h.start());
  h.printer.choice = platform::PrintChoice{2};
  h.typeInto("ib", "600");  // typed, not yet left
  const report::PrintResult result = h.commands->print();
  EXPECT_EQ(result.outcome, report::PrintOutcome::Printed);
  ASSERT_EQ(h.printer.jobs.size(), 2u);
  EXPECT_EQ(h.printer.jobsSent(), 2);
  EXPECT_EQ(h.session.record.s, 600);
  const std::string shownUf = h.text("oufb");
  for (const auto& job : h.printer.jobs) {
    EXPECT_TRUE(job->page.findText("F E N R A 2"));
    EXPECT_TRUE(job->page.findText("600"));
    EXPECT_TRUE(job->page.findText(shownUf)) << shownUf;
    EXPECT_TRUE(job->page.findText("S235"));
    EXPECT_TRUE(job->page.findText("New File"));
  }
}

TEST(Fenra2Print, ACancelledDialogPrintsNothingAndAFailureIsSaid) {
  Fenra2WindowHarness h;
  ASSERT_TRUE(h.start());
  h.printer.choice = std::nullopt;
  trigger(h, "mnuprint");
  EXPECT_TRUE(h.printer.jobs.empty());
  EXPECT_TRUE(h.notifier.messages.empty());

  h.printer.choice = platform::PrintChoice{3};
  h.printer.failEndAtJob = 2;
  EXPECT_EQ(h.commands->print().outcome, report::PrintOutcome::Failed);
  EXPECT_EQ(h.printer.jobsSent(), 1);
  ASSERT_EQ(h.notifier.messages.size(), 1u);
  EXPECT_THAT(h.notifier.messages[0].text, HasSubstr("out of paper"));
}

TEST(Fenra2Common, HelpAboutAndTheLauncherComeFromTheProgramFolder) {
  Fenra2WindowHarness h;
  ASSERT_TRUE(h.start());
  trigger(h, "mnuhelpcont");
  trigger(h, "mnuhelpsearch");
  ASSERT_EQ(h.help.shown.size(), 2u);
  EXPECT_EQ(h.help.shown[0].kind, platform::RecordingHelpViewer::Kind::Contents);
  EXPECT_EQ(h.help.shown[0].helpFile, h.folder.file("fenra2.html"));
  EXPECT_EQ(h.help.shown[1].kind, platform::RecordingHelpViewer::Kind::Search);

  trigger(h, "mnuabout");
  EXPECT_THAT(h.modalRunner.titles, ElementsAre("About F E N R A 2"));

  h.starter.succeed = false;
  trigger(h, "mnukaldur");
  ASSERT_EQ(h.starter.starts.size(), 1u);
  EXPECT_EQ(h.starter.starts[0].path, h.folder.file("kaldur-norsok"));
  EXPECT_THAT(h.notifier.texts(), ElementsAre(StartsWith("can't start program - ")));
  EXPECT_TRUE(h.window->isVisible());  // the program keeps running

  h.starter.succeed = true;
  trigger(h, "mnukaldur");
  EXPECT_FALSE(h.window->isVisible());
}

}  // namespace
}  // namespace fenra2::testing
