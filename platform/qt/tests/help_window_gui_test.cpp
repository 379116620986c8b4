// The help window: the page at its contents, the search field that finds text in it, and a
// missing help file said in the window.
#include "platform/qt/help_window.h"

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include "platform/qt/qt_help_viewer.h"

namespace platform {
namespace {

class HelpWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    page = folder.filePath("prog.html");
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html><head><title>PROG help</title></head><body>"
               "<h1 id=\"contents\">Contents</h1><p>Plate thickness t in mm.</p>"
               "<p>Yield strength fy.</p><p>The plate thickness again.</p></body></html>");
  }
  QTemporaryDir folder;
  QString page;
};

TEST_F(HelpWindowTest, ContentsShowsThePage) {
  HelpWindow window;
  window.showContents(page);
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(window.pageMissing());
  EXPECT_EQ(window.loadedFile(), page);
  EXPECT_TRUE(window.browser()->toPlainText().contains("Plate thickness t in mm."));
  EXPECT_EQ(window.windowTitle(), "PROG help");
  EXPECT_FALSE(window.isModal());
}

TEST_F(HelpWindowTest, SearchFocusesTheFieldAndFindsEachOccurrenceInTurn) {
  HelpWindow window;
  window.showSearch(page);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  EXPECT_TRUE(window.searchField()->hasFocus());

  QTest::keyClicks(window.searchField(), "plate thickness");
  QTest::keyClick(window.searchField(), Qt::Key_Return);
  const int first = window.browser()->textCursor().position();
  EXPECT_TRUE(window.browser()->textCursor().hasSelection());
  EXPECT_TRUE(window.findNext());
  const int second = window.browser()->textCursor().position();
  EXPECT_GT(second, first);
  EXPECT_TRUE(window.findNext());  // wraps to the first again
  EXPECT_EQ(window.browser()->textCursor().position(), first);
  EXPECT_FALSE(window.status().isEmpty());

  window.searchField()->setText("girder");
  EXPECT_FALSE(window.findNext());
  EXPECT_TRUE(window.status().contains("girder"));
}

TEST_F(HelpWindowTest, AMissingHelpFileIsSaidInTheWindow) {
  HelpWindow window;
  const QString missing = folder.filePath("none.html");
  window.showContents(missing);
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(window.pageMissing());
  EXPECT_TRUE(window.browser()->toPlainText().contains("was not found"));
  EXPECT_TRUE(window.browser()->toPlainText().contains(missing));
  window.searchField()->setText("thickness");
  EXPECT_FALSE(window.findNext());
}

TEST_F(HelpWindowTest, TheViewerKeepsOneWindow) {
  QtHelpViewer viewer;
  viewer.showContents(page.toStdString());
  HelpWindow* first = viewer.window();
  viewer.showSearch(page.toStdString());
  EXPECT_EQ(viewer.window(), first);
  EXPECT_TRUE(first->isVisible());
}

}  // namespace
}  // namespace platform
