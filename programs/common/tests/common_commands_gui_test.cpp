// Help, the launcher start, the about box and the recent-file menu entries as every program uses
// them.
#include "programs/common/common_commands.h"

#include <QAction>
#include <QLineEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/core/fakes/recording_help_viewer.h"
#include "platform/core/fakes/recording_notifier.h"
#include "platform/core/fakes/recording_program_starter.h"
#include "platform/qt/qt_help_viewer.h"
#include "platform/qt/qt_program_starter.h"
#include "programs/common/about_box.h"
#include "programs/common/qt_recent_file_menu.h"

namespace stiffener::common {
namespace {

// The identity the fixture's tests share. Its page name has to match the file that SetUp writes,
// or the help window would find no page.
ProgramIdentity Tavro() { return {"TAVRO", "TAVRO", "tavro", "tavro.html", {"tai", "tao"}}; }

// The program's folder with its help page, and another current folder, as after a file dialog.
class CommonCommandsTest : public ::testing::Test {
 protected:
  // Both folders hold a tavro.html, and the current folder is the one with the wrong page. Code
  // that looked up the bare file name would therefore find a page, but with the decoy's text.
  void SetUp() override {
    ASSERT_TRUE(appFolder.isValid() && elsewhere.isValid());
    QFile page(QDir(appFolder.path()).filePath("tavro.html"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    // The words "Stiffener help." stand only in this page, which is how a test tells it from the
    // decoy.
    page.write("<html><body><h1 id=\"contents\">Contents</h1><p>Stiffener help.</p></body></html>");
    page.close();
    // A help page of the same name in the current folder must not be the one shown.
    QFile decoy(QDir(elsewhere.path()).filePath("tavro.html"));
    ASSERT_TRUE(decoy.open(QIODevice::WriteOnly));
    decoy.write("<html><body>Wrong folder.</body></html>");
    decoy.close();
    // The current folder belongs to the whole process, so it is kept here for TearDown to put
    // back.
    saved = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    // The ports point at the fixture's own recorders. A test that needs a real viewer or starter
    // replaces the pointer before it makes its CommonCommands.
    ports.help = &help;
    ports.notifier = &notifier;
    ports.programStarter = &starter;
  }
  // Runs before the members are destroyed, so the process has left the temporary folder by the
  // time QTemporaryDir removes it.
  void TearDown() override { QDir::setCurrent(saved); }

  QTemporaryDir appFolder;
  QTemporaryDir elsewhere;
  QString saved;
  platform::RecordingHelpViewer help;
  platform::RecordingNotifier notifier;
  platform::RecordingProgramStarter starter;
  platform::ProgramPorts ports;
};

TEST_F(CommonCommandsTest, HelpOpensThePageOfTheProgramFolder) {
  CommonCommands commands(Tavro(), ports, appFolder.path().toStdString());
  commands.showHelpContents();
  commands.showHelpSearch();
  // Built from the program's folder and not from the current one, so the comparison fails for a
  // relative name as well as for the decoy's path.
  const std::string expected = QDir(appFolder.path()).filePath("tavro.html").toStdString();
  ASSERT_EQ(help.shown.size(), 2u);
  EXPECT_EQ(help.shown[0].kind, platform::RecordingHelpViewer::Kind::Contents);
  EXPECT_EQ(help.shown[0].helpFile, expected);
  EXPECT_EQ(help.shown[1].kind, platform::RecordingHelpViewer::Kind::Search);
  EXPECT_EQ(help.shown[1].helpFile, expected);
}

// The same rule as above with the real window: the text shown proves which of the two pages was
// loaded. Search goes first, so the window has to be created by that command too, and Contents
// must then still show the right page.
TEST_F(CommonCommandsTest, TheHelpWindowShowsThatPageAfterTheCurrentFolderChanged) {
  platform::QtHelpViewer viewer;
  ports.help = &viewer;
  CommonCommands commands(Tavro(), ports, appFolder.path().toStdString());
  commands.showHelpSearch();
  ASSERT_NE(viewer.window(), nullptr);
  EXPECT_FALSE(viewer.window()->pageMissing());
  EXPECT_TRUE(viewer.window()->browser()->toPlainText().contains("Stiffener help."));
  commands.showHelpContents();
  EXPECT_TRUE(viewer.window()->browser()->toPlainText().contains("Stiffener help."));
}

TEST_F(CommonCommandsTest, TheLauncherStartsFromTheProgramFolderByItsFullPath) {
  CommonCommands commands(Tavro(), ports, appFolder.path().toStdString());
  EXPECT_TRUE(commands.startLauncher());
  ASSERT_EQ(starter.starts.size(), 1u);
  // The recorder starts nothing, so the launcher need not exist in the folder. Path and working
  // folder are both expected to be absolute.
  EXPECT_EQ(starter.starts[0].path, QDir(appFolder.path()).filePath("kaldur-norsok").toStdString());
  EXPECT_EQ(starter.starts[0].workingFolder, QDir(appFolder.path()).absolutePath().toStdString());
  EXPECT_TRUE(notifier.messages.empty());
}

TEST_F(CommonCommandsTest, ALauncherThatCannotStartIsReportedAndTheProgramGoesOn) {
  platform::QtProgramStarter real;  // there is no launcher in the folder
  ports.programStarter = &real;
  CommonCommands commands(Tavro(), ports, appFolder.path().toStdString());
  EXPECT_FALSE(commands.startLauncher());
  ASSERT_EQ(notifier.messages.size(), 1u);
  // rfind with position 0 can match only at the start, so this tests a prefix: the fixed words and
  // the launcher's full path must open the message, and whatever reason follows is left open.
  EXPECT_EQ(notifier.texts()[0].rfind("can't start program - " + commands.launcherPath(), 0), 0u);
}

TEST(AboutBox, ShowsTheProgramsTextsCentredOnTheMainWindow) {
  QMainWindow main;
  main.setGeometry(140, 90, 900, 640);
  main.show();
  // The frame geometry includes the window manager's border, which is known only once the window
  // is on the screen.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  AboutBox box(TavroAboutText(), &main);
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  EXPECT_EQ(box.windowTitle(), "About T A V R O");
  // The label is used without a null test, so a missing name stops the test program instead of
  // failing one check.
  auto text = [&](const char* name) { return box.findChild<QLabel*>(name)->text(); };
  EXPECT_EQ(text("ab1"), "T A V R O");
  EXPECT_EQ(text("ab2"), "Version 1.6");
  EXPECT_EQ(text("ab3"), "Buckling Control of a Stiffener based on");
  EXPECT_EQ(text("ab4"), "NORSOK - Design of Steel Structures -  N-004, Rev 1 Dec 98");
  EXPECT_EQ(text("ab5"), "");
  const QPoint mainCentre = main.frameGeometry().center();
  const QPoint boxCentre = box.frameGeometry().center();
  // Centres are whole pixels, so an odd difference in size between the two windows can leave them
  // one apart.
  EXPECT_LE(std::abs(mainCentre.x() - boxCentre.x()), 1);
  EXPECT_LE(std::abs(mainCentre.y() - boxCentre.y()), 1);

  // Wherever the main window stands.
  box.close();
  // Moving the main window while the box is closed shows that the box is placed at each show, not
  // once when it is made.
  main.move(20, 10);
  box.show();
  EXPECT_LE(std::abs(main.frameGeometry().center().x() - box.frameGeometry().center().x()), 1);

  QTest::mouseClick(box.findChild<QPushButton*>("cmdAbout"), Qt::LeftButton);
  EXPECT_FALSE(box.isVisible());
}

TEST(QtRecentFileMenu, ShowsAPathWithAnAmpersandAsItStands) {
  std::array<QAction*, 5> actions{};
  QObject owner;
  // The actions start hidden, as the menu expects, so a visible one must have been shown by the
  // calls below. The owner deletes them at the end of the test.
  for (auto& a : actions) {
    a = new QAction(&owner);
    a->setVisible(false);
  }
  QtRecentFileMenu menu(actions);
  menu.showSeparator();
  menu.showEntry(1, "1. /work/R&D/a&b.tavro");
  EXPECT_TRUE(actions[0]->isVisible());
  EXPECT_TRUE(actions[1]->isVisible());
  // Qt reads a single "&" in an action's text as the mark of a shortcut letter, and "&&" as a
  // plain ampersand. Both ampersands of the path must therefore be doubled.
  EXPECT_EQ(actions[1]->text(), "1. /work/R&&D/a&&b.tavro");
  EXPECT_FALSE(actions[2]->isVisible());
  // The array ends at index 4, so 7 must be turned away before it is used as an index.
  menu.showEntry(7, "7. nothing");  // no such entry: ignored
}

}  // namespace
}  // namespace stiffener::common

namespace stiffener::common {
namespace {

TEST(ShippedHelp, TheStiffenerHelpPageOpensAtItsContentsAndCanBeSearched) {
  // The page is read from the source tree, so the test needs this variable in its environment and
  // fails at the next line without it.
  const char* source = std::getenv("KALDUR_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  platform::QtHelpViewer viewer;
  const QString page = QDir(source).filePath("help/tavro.html");
  viewer.showSearch(page.toStdString());
  platform::HelpWindow* window = viewer.window();
  ASSERT_FALSE(window->pageMissing());
  EXPECT_TRUE(window->windowTitle().contains("TAVRO"));
  // Each text must be found in the page as displayed. A change to the help page that drops one of
  // them fails here, and the message names the text.
  for (const char* topic : {"Lg >= s1 + s2", "0.1 <= t", "50 <= fy <= 2000", "*.tavro", "*.tai", "red"}) {
    window->searchField()->setText(topic);
    EXPECT_TRUE(window->findNext()) << topic;
  }
}

}  // namespace
}  // namespace stiffener::common
