#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "plate/app/tests/support/fenra1_window_fixture.h"

namespace fenra1::testing {
namespace {

TEST(Fenra1StartUp, ShowsTheDefaultCaseWithItsGradeAndFirstResults) {
  Fenra1Harness h;
  ASSERT_TRUE(h.start());
  const plate::PlateCase& c = h.session.record;
  EXPECT_EQ(h.window->windowTitle().toStdString(), "FENRA1: New File");
  EXPECT_EQ(h.session.CurrentFile, "New File");
  EXPECT_EQ(c.grade, 2);
  EXPECT_EQ(c.t, 10.0f);
  EXPECT_EQ(c.fy, 355);
  EXPECT_EQ(h.grades()->count(), 5);
  EXPECT_EQ(h.grades()->currentIndex(), 2);
  EXPECT_EQ(h.grades()->currentText().toStdString(), "S355");
  EXPECT_EQ(h.text("ify"), "355");
  EXPECT_FALSE(h.box("ify")->isEnabled());
  EXPECT_EQ(h.text("iproj"), "Project");
  EXPECT_EQ(h.text("iident"), "Test");
  EXPECT_EQ(h.text("ie"), "2.10E+5");
  EXPECT_EQ(h.text("igm"), "1.15");
  EXPECT_EQ(h.text("it"), "10.0");
  EXPECT_EQ(h.text("ia"), "2000");
  EXPECT_EQ(h.text("ib"), "1000");
  EXPECT_EQ(h.text("isigx1"), "-50.0");
  EXPECT_EQ(h.text("isigy3"), "0.0");
  EXPECT_EQ(h.text("ip"), "0.000");
  EXPECT_EQ(h.text("oufbu"), "0.39");
  EXPECT_EQ(h.text("or1"), "Sigxrd =");
  EXPECT_FALSE(h.window->findChild<QLabel*>("oerror")->isVisible());
  EXPECT_EQ(h.window->calculationCount(), 1);
  EXPECT_TRUE(h.notifier.messages.empty());
  EXPECT_FALSE(h.window->findChild<QLabel*>("test")->isVisible());
  EXPECT_EQ(h.focusName(), "iproj");
}

TEST(Fenra1StartUp, ACommaSystemShowsTheComma) {
  Fenra1Harness h({.systemOnePointOne = "1,1"});
  ASSERT_TRUE(h.start());
  EXPECT_NE(h.session.DecimalSeparatorFlag, 0);
  EXPECT_EQ(h.text("ie"), "2,10E+5");
  EXPECT_EQ(h.text("igm"), "1,15");
  EXPECT_EQ(h.text("oufbu"), "0,39");
}

TEST(Fenra1StartUp, WithoutTheGradeTableTheProgramCannotStart) {
  Fenra1Harness h({.grades = nullptr});
  EXPECT_FALSE(h.window->startUp());
  ASSERT_EQ(h.notifier.messages.size(), 1u);
  EXPECT_NE(h.notifier.messages[0].text.find("matpl.dat"), std::string::npos);
}

// The shipped table: grade 2 is S355, 355 MPa for the default 10 mm plate.
TEST(Fenra1StartUp, TheShippedGradeTableGivesTheDefaultYieldStrength) {
  const char* source = std::getenv("KALDUR_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  std::ifstream in(std::string(source) + "/data/matpl.dat", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const std::string shipped = text.str();
  Fenra1Harness h({.grades = shipped.c_str()});
  ASSERT_TRUE(h.start());
  EXPECT_EQ(h.session.record.fy, 355);
  EXPECT_EQ(h.grades()->itemText(2).toStdString(), "S355");
  EXPECT_TRUE(h.notifier.messages.empty());
}

TEST(Fenra1StartUp, FramesFollowTheWindowAfterItIsResizedAndActivated) {
  Fenra1Harness h;
  ASSERT_TRUE(h.start());
  h.window->resize(900, 640);
  QApplication::processEvents();
  h.window->activate();
  const QRect outer = h.window->frameGeometry();
  auto* fr2 = h.window->findChild<QGroupBox*>("fr2");
  auto* fr3 = h.window->findChild<QGroupBox*>("fr3");
  EXPECT_NEAR(fr2->geometry().left(), 0.42 * outer.width(), 0.5);
  EXPECT_NEAR(fr3->geometry().top(), 0.56 * outer.height(), 0.5);
  EXPECT_EQ(h.window->frameSizes().fr1Width, static_cast<int>(std::nearbyint(0.4 * outer.width())));
}

// An item of a menu as the user sees it; a separator shows as "-".
struct MenuItem {
  const char* name;
  const char* caption;
  bool visible = true;
};

struct BarItem {
  const char* name;
  const char* caption;
  std::vector<MenuItem> items;  // empty for a bar item that runs its command itself
};

TEST(Fenra1StartUp, TheMenusHoldTheirItemsInOrder) {
  Fenra1Harness h;
  ASSERT_TRUE(h.start());
  const BarItem expected[] = {
      {"mnufile",
       "&File",
       {{"mnuopen", "&Open"},
        {"mnusave", "&Save"},
        {"mnusaveas", "Save &As"},
        {"mnurecentfile0", "-", false},
        {"mnurecentfile1", "oldfile1", false},
        {"mnurecentfile2", "oldfile2", false},
        {"mnurecentfile3", "oldfile3", false},
        {"mnurecentfile4", "oldfile4", false},
        {"mnuspace", "-"},
        {"mnuexit", "&Exit"}}},
      {"mnuprint", "&Print", {}},
      {"mnukaldur", "&KALDUR - NORSOK", {}},
      {"mnuhelp",
       "&Help",
       {{"mnuhelpcont", "&Contents"},
        {"mnuhelpsearch", "&Search for Help On ..."},
        {"line", "-"},
        {"mnuabout", "&About FENRA1"}}},
  };
  const QList<QAction*> bar = h.window->menuBar()->actions();
  ASSERT_EQ(bar.size(), static_cast<qsizetype>(std::size(expected)));
  for (qsizetype i = 0; i < bar.size(); ++i) {
    const BarItem& want = expected[i];
    SCOPED_TRACE(want.name);
    QMenu* menu = bar[i]->menu();
    EXPECT_EQ((menu ? menu->objectName() : bar[i]->objectName()).toStdString(), want.name);
    EXPECT_EQ(bar[i]->text().toStdString(), want.caption);
    const QList<QAction*> items = menu ? menu->actions() : QList<QAction*>{};
    ASSERT_EQ(items.size(), static_cast<qsizetype>(want.items.size()));
    for (qsizetype k = 0; k < items.size(); ++k) {
      const MenuItem& item = want.items[static_cast<std::size_t>(k)];
      EXPECT_EQ(items[k]->objectName().toStdString(), item.name) << "item " << k;
      EXPECT_EQ(items[k]->isSeparator() ? "-" : items[k]->text().toStdString(), item.caption) << item.name;
      EXPECT_EQ(items[k]->isVisible(), item.visible) << item.name;
    }
  }
  EXPECT_THROW(h.window->menuAction("mnudatabase"), platform::UnknownControlError);
}

}  // namespace
}  // namespace fenra1::testing

namespace fenra1::testing {
namespace {

TEST(Fenra1StartUp, TheWindowStartsAt1024By730AndCentred) {
  Fenra1Harness h;
  ASSERT_TRUE(h.window->startUp());
  const QRect outer = h.window->frameGeometry();  // not yet shown: no frame
  EXPECT_EQ(outer.size(), QSize(1024, 730));
  const QRect screen = h.window->screen()->geometry();
  EXPECT_EQ(outer.left(), screen.x() + (screen.width() - 1024) / 2) << screen.width();
  EXPECT_EQ(outer.top(), screen.y() + (screen.height() - 730) / 2) << screen.height();
}

TEST(Fenra1StartUp, AMaximisedWindowKeepsItsSize) {
  Fenra1Harness h;
  h.window->resize(600, 400);
  h.window->setWindowState(Qt::WindowMaximized);
  ASSERT_TRUE(h.window->startUp());
  EXPECT_NE(h.window->size(), QSize(1024, 730));
}

TEST(Fenra1StartUp, TheReportDefaultsFollowTheCaseDefaults) {
  Fenra1Procedures procedures = DefaultFenra1Procedures();
  std::string projectSeen;
  procedures.setReportDefaults = [&](plate::PlateSession& s) { projectSeen = s.record.project; };
  procedures.formatOnePointOne = [] { return std::string("1.1"); };
  Fenra1Harness h;
  Fenra1Window window(h.ports, h.session, h.folder.path(), procedures);
  ASSERT_TRUE(window.startUp());
  EXPECT_EQ(projectSeen, "Project");
}

}  // namespace
}  // namespace fenra1::testing
