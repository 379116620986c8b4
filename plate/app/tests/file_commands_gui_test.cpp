// Open, Save, Save As and the recent files of fenra1, with the plate project file.
#include <QFile>
#include <QLabel>

#include "plate/app/project_file.h"
#include "plate/app/tests/support/fenra1_window_fixture.h"

namespace fenra1::testing {
namespace {

std::string ReadAll(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

const char* const kResultLabels[] = {"osigjvm", "oufvm", "olamdap", "ocx", "ocy", "oct", "osigxsd", "osigysd",
                                     "oufbu", "osigjla", "oprd", "oufla", "or1", "or2", "or3", "or4", "or5", "or6"};
const char* const kInputBoxes[] = {"iproj", "iident", "ify", "ie", "igm", "ia", "ib", "it",
                                   "isigx1", "isigx2", "isigy1", "isigy3", "itau", "ip"};

TEST(Fenra1Files, SavingTheDefaultCaseAndOpeningItAgainGivesTheSameWindow) {
  Fenra1Harness h;
  ASSERT_TRUE(h.start());
  const std::string file = h.path("plate.fe1");
  h.fileDialogs.answer(file);
  h.window->menuAction("mnusave")->trigger();
  ASSERT_TRUE(h.notifier.messages.empty());
  EXPECT_EQ(h.session.CurrentFile, file);
  EXPECT_EQ(h.window->windowTitle().toStdString(), "FENRA1: " + file);
  EXPECT_EQ(h.settings.value("mainform", "Recent Files", "RecentFile1"), file);
  EXPECT_EQ(ReadAll(file), ProjectFileText(h.session.record));
  const auto& request = h.fileDialogs.shown().back().request;
  EXPECT_EQ(request.defaultSuffix, "fe1");
  EXPECT_NE(request.nameFilter.find("*.fe1"), std::string::npos);

  std::map<std::string, std::string> before;
  for (const char* n : kResultLabels) before[n] = h.text(n);
  for (const char* n : kInputBoxes) before[n] = h.text(n);

  h.enterAndLeave("isigx1", "-150");
  h.enterAndLeave("ia", "3000");
  h.fileDialogs.answer(file);
  h.window->menuAction("mnuopen")->trigger();
  for (const auto& [name, text] : before) EXPECT_EQ(h.text(name.c_str()), text) << name;
  EXPECT_EQ(h.session.record.Sigx1, -50.0);
}

TEST(Fenra1Files, OpeningTheOpenFileLeavesTheRecentListAlone) {
  Fenra1Harness h;
  ASSERT_TRUE(h.start());
  const std::string a = h.path("a.fe1");
  const std::string b = h.path("b.fe1");
  h.fileDialogs.answer(a);
  h.window->menuAction("mnusaveas")->trigger();
  h.fileDialogs.answer(b);
  h.window->menuAction("mnusaveas")->trigger();
  ASSERT_EQ(h.settings.value("mainform", "Recent Files", "RecentFile1"), b);
  h.fileDialogs.answer(b);
  h.window->menuAction("mnuopen")->trigger();
  EXPECT_EQ(h.settings.value("mainform", "Recent Files", "RecentFile1"), b);
  EXPECT_EQ(h.settings.value("mainform", "Recent Files", "RecentFile2"), a);
  EXPECT_TRUE(h.window->menuAction("mnurecentfile2")->isVisible());
  EXPECT_EQ(h.window->menuAction("mnurecentfile2")->text().toStdString(), "2. " + a);

  // The second entry to the top.
  h.window->menuAction("mnurecentfile2")->trigger();
  EXPECT_EQ(h.session.CurrentFile, a);
  EXPECT_EQ(h.settings.value("mainform", "Recent Files", "RecentFile1"), a);
}

TEST(Fenra1Files, AMissingOrBrokenFileIsSaidAndTheCaseStays) {
  Fenra1Harness h;
  ASSERT_TRUE(h.start());
  h.enterAndLeave("ia", "2500");
  const std::string missing = h.path("missing.fe1");
  h.fileDialogs.answer(missing);
  h.window->menuAction("mnuopen")->trigger();
  ASSERT_EQ(h.notifier.texts().size(), 1u);
  EXPECT_EQ(h.notifier.texts()[0], "can't find file - " + missing);

  const std::string broken = h.path("broken.fe1");
  h.write("broken.fe1", "\"P\"\r\n\"I\"\r\n2\r\n355\r\n210000\r\n1.15\r\n");
  h.fileDialogs.answer(broken);
  h.window->menuAction("mnuopen")->trigger();
  ASSERT_EQ(h.notifier.texts().size(), 2u);
  EXPECT_EQ(h.notifier.texts()[1].rfind("can't read file - " + broken, 0), 0u);
  EXPECT_EQ(h.session.record.l, 2500.0f);
  EXPECT_EQ(h.session.record.project, "Project");
  EXPECT_EQ(h.session.CurrentFile, "New File");
  EXPECT_FALSE(h.settings.value("mainform", "Recent Files", "RecentFile1").has_value());
}

TEST(Fenra1Files, AFileOfTheUserGradeKeepsItsFyAndOpensTheFyBox) {
  Fenra1Harness h;
  ASSERT_TRUE(h.start());
  h.write("user.fe1",
          "\"Deck\"\r\n\"A\"\r\n4\r\n60\r\n210000\r\n1.15\r\n2000\r\n1000\r\n30\r\n-50\r\n-50\r\n0\r\n0\r\n0\r\n0\r\n");
  h.fileDialogs.answer(h.path("user.fe1"));
  h.window->menuAction("mnuopen")->trigger();
  EXPECT_TRUE(h.notifier.messages.empty());
  EXPECT_EQ(h.session.record.fy, 60) << "the grade is not applied again";
  EXPECT_EQ(h.text("ify"), "060");
  EXPECT_TRUE(h.box("ify")->isEnabled());
  EXPECT_EQ(h.grades()->currentIndex(), 4);
  EXPECT_EQ(h.text("iproj"), "Deck");
  EXPECT_EQ(h.text("it"), "30.0");

  // A table grade's file keeps its saved fy too, with the box closed.
  h.write("table.fe1",
          "\"Deck\"\r\n\"B\"\r\n1\r\n300\r\n210000\r\n1.15\r\n2000\r\n1000\r\n10\r\n-50\r\n-50\r\n0\r\n0\r\n0\r\n0\r\n");
  h.fileDialogs.answer(h.path("table.fe1"));
  h.window->menuAction("mnuopen")->trigger();
  EXPECT_EQ(h.session.record.fy, 300);
  EXPECT_FALSE(h.box("ify")->isEnabled());
}

TEST(Fenra1Files, AGradeOutsideTheListCountsAsTheUserGrade) {
  Fenra1Harness h;
  ASSERT_TRUE(h.start());
  for (const char* grade : {"-1", "17"}) {
    SCOPED_TRACE(grade);
    h.notifier.messages.clear();
    h.write("odd.fe1", std::string("\"Deck\"\r\n\"A\"\r\n") + grade +
                           "\r\n300\r\n210000\r\n1.15\r\n2000\r\n1000\r\n10\r\n-50\r\n-50\r\n0\r\n0\r\n0\r\n0\r\n");
    h.fileDialogs.answer(h.path("odd.fe1"));
    h.window->menuAction("mnuopen")->trigger();
    EXPECT_EQ(h.session.record.fy, 300);
    EXPECT_EQ(h.grades()->currentIndex(), 4) << "the list shows the user-defined grade";
    EXPECT_TRUE(h.box("ify")->isEnabled());
    EXPECT_EQ(h.notifier.messages.size(), grade[0] == '-' ? 1u : 0u) << "a negative grade is said";
    // A change of thickness leaves the file's fy alone.
    const std::size_t said = h.notifier.messages.size();
    h.enterAndLeave("it", "30");
    EXPECT_EQ(h.session.record.fy, 300);
    EXPECT_EQ(h.notifier.messages.size(), said);
  }
}

TEST(Fenra1Files, SaveWritesTheValueBeingEditedAndItsResults) {
  Fenra1Harness h;
  ASSERT_TRUE(h.start());
  const std::string file = h.path("edit.fe1");
  h.typeInto("isigx1", "-120");  // typed, not yet left
  h.fileDialogs.answer(file);
  h.window->menuAction("mnusave")->trigger();
  EXPECT_EQ(h.session.record.Sigx1, -120.0);
  EXPECT_NE(ReadAll(file).find("\r\n-120\r\n"), std::string::npos);
  EXPECT_FALSE(h.window->inputNewerThanResults());
  EXPECT_EQ(h.session.record.PlateStressCase, 2);
}

TEST(Fenra1Files, ACancelledDialogDoesNothing) {
  Fenra1Harness h;
  ASSERT_TRUE(h.start());
  h.fileDialogs.answerCancel();
  h.window->menuAction("mnuopen")->trigger();
  h.fileDialogs.answerCancel();
  h.window->menuAction("mnusave")->trigger();
  EXPECT_TRUE(h.notifier.messages.empty());
  EXPECT_EQ(h.session.CurrentFile, "New File");
}

TEST(Fenra1Files, ASaveThatFailsIsSaidAndTheOldFileStays) {
  Fenra1Harness h;
  ASSERT_TRUE(h.start());
  const std::string file = h.path("no/such/folder/x.fe1");
  h.fileDialogs.answer(file);
  h.window->menuAction("mnusave")->trigger();
  ASSERT_EQ(h.notifier.texts().size(), 1u);
  EXPECT_EQ(h.notifier.texts()[0].rfind("can't save file - " + file, 0), 0u);
  EXPECT_EQ(h.session.CurrentFile, "New File");
}

TEST(Fenra1Commands, PrintCommitsTheEditedBoxThenRunsThePrintCommand) {
  Fenra1Harness h;
  ASSERT_TRUE(h.start());
  double printedSigx1 = 0;
  h.commands->setPrintCommand([&] { printedSigx1 = h.session.record.Sigx1; });
  h.typeInto("isigx1", "-75");
  h.window->menuAction("mnuprint")->trigger();
  EXPECT_EQ(printedSigx1, -75.0);
}

TEST(Fenra1Commands, HelpTheAboutBoxAndTheLauncher) {
  Fenra1Harness h;
  ASSERT_TRUE(h.start());
  h.window->menuAction("mnuhelpcont")->trigger();
  h.window->menuAction("mnuhelpsearch")->trigger();
  ASSERT_EQ(h.help.shown.size(), 2u);
  EXPECT_EQ(h.help.shown[0].helpFile, h.path("fenra1.html"));
  EXPECT_EQ(h.help.shown[0].kind, platform::RecordingHelpViewer::Kind::Contents);
  EXPECT_EQ(h.help.shown[1].kind, platform::RecordingHelpViewer::Kind::Search);

  h.window->menuAction("mnuabout")->trigger();
  ASSERT_EQ(h.modalRunner.titles.size(), 1u);
  EXPECT_EQ(h.modalRunner.titles[0], "About F E N R A 1 ");

  h.starter.succeed = false;
  h.window->menuAction("mnukaldur")->trigger();
  EXPECT_TRUE(h.window->isVisible()) << "a launcher that cannot start leaves the program running";
  ASSERT_EQ(h.notifier.texts().size(), 1u);
  h.starter.succeed = true;
  h.window->menuAction("mnukaldur")->trigger();
  ASSERT_EQ(h.starter.starts.size(), 2u);
  EXPECT_EQ(h.starter.starts[1].path, h.path("kaldur-norsok"));
  EXPECT_FALSE(h.window->isVisible());
}

}  // namespace
}  // namespace fenra1::testing
