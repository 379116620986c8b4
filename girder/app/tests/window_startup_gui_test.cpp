// The main window after start-up: caption, boxes, tab and options, layout, menus, the hidden
// pictures and a start without its data tables.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <cmath>

#include "girder/app/definition_picture.h"
#include "girder/app/tests/support/durva_window_fixture.h"
#include "platform/core/number_format.h"

namespace durva::testing {
namespace {

class StartedWindow : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(h.start()); }
  DurvaWindowHarness h;
};

TEST_F(StartedWindow, CaptionNamesTheNewFile) {
  EXPECT_EQ(h.window->windowTitle().toStdString(), "DURVA: New File");
  EXPECT_EQ(h.session.CurrentFile, "New File");
  EXPECT_TRUE(h.notifier.messages.empty()) << h.notifier.texts().front();
}

TEST_F(StartedWindow, EveryInputBoxShowsTheDefaultCaseInItsPattern) {
  struct Shown {
    const char* box;
    const char* text;
  };
  const Shown shown[] = {
      {"iproj", "Project"}, {"iident", "Test"},     {"is1", "600"},      {"il1", "3000"},     {"il2", "3000"},
      {"ilt", "3000"},      {"ilg", "6000"},        {"ing", "1"},        {"it", "20.0"},      {"isigx1", "-100.0"},
      {"isigx3", "-100.0"}, {"isigy1", "-30.0"},    {"itau1", "40.0"},   {"ip1", "0.100"},    {"im1", "0.0"},
      {"im2", "0.0"},       {"iv1", "0.0"},         {"imcf", "24.0"},    {"imcs", "12.0"},    {"imsf", "8.0"},
  };
  for (const Shown& s : shown) EXPECT_EQ(h.text(s.box), s.text) << s.box;
}

TEST_F(StartedWindow, ContinuousTabWithRecommendedValuesAndTheFirstMethod) {
  EXPECT_EQ(h.control<QTabWidget>("sstabcont")->currentIndex(), 0);
  EXPECT_EQ(h.control<QTabWidget>("sstabcont")->tabText(0).toStdString(), "Continuous girder");
  EXPECT_EQ(h.control<QTabWidget>("sstabcont")->tabText(1).toStdString(), "Sniped girder");
  EXPECT_TRUE(h.control<QRadioButton>("optcontyes")->isChecked());
  EXPECT_TRUE(h.control<QRadioButton>("owidthyes")->isChecked());
  EXPECT_FALSE(h.control<QRadioButton>("owidthno")->isChecked());
  // The sniped page's options stay unselected until the page is first opened.
  EXPECT_FALSE(h.control<QRadioButton>("optsnipedyes")->isChecked());
  EXPECT_FALSE(h.control<QRadioButton>("optsnipedno")->isChecked());
  for (const char* name : {"ilkc", "imcf", "imcs"}) EXPECT_FALSE(h.box(name)->isEnabled()) << name;
  for (const char* name : {"il1", "it", "isigx1", "iv1"}) EXPECT_TRUE(h.box(name)->isEnabled()) << name;
  EXPECT_TRUE(h.control<QGroupBox>("frz")->isVisible());
  EXPECT_FALSE(h.control<QLabel>("calcerror")->isVisible());
  EXPECT_EQ(h.focusName(), "iproj");
}

TEST_F(StartedWindow, StartUpAppliesTheGradesAndTheDefaultProfiles) {
  const auto& c = h.session.record;
  // Grade 2 for the 20 mm plate and the 20 mm flange that governs the built-up T girder.
  EXPECT_EQ(c.fyp, 345.0f);
  EXPECT_EQ(c.governingThickness, 20.0f);
  EXPECT_EQ(c.fyg, 345.0f);
  EXPECT_EQ(c.girderType, 3);
  EXPECT_EQ(c.stiffenerType, 0);
  EXPECT_FALSE(h.control<QLabel>("girderprof")->text().isEmpty());
  EXPECT_FALSE(h.control<QLabel>("stiffenerprof")->text().isEmpty());
  EXPECT_GE(h.window->calculationCount(), 3);
}

TEST_F(StartedWindow, FramesFollowTheFractionsOfTheOuterSize) {
  const QRect outer = h.window->frameGeometry();
  const LayoutValues& v = h.window->layoutValues();
  EXPECT_EQ(v.fr1Width, static_cast<int>(std::nearbyint(outer.width() * 0.37f)));
  EXPECT_EQ(v.fr1Height, static_cast<int>(std::nearbyint(outer.height() * 0.65f)));
  EXPECT_EQ(v.fr2Width, static_cast<int>(std::nearbyint(outer.width() * 0.59f)));
  EXPECT_EQ(v.fr2Height, v.fr1Height);
  EXPECT_EQ(h.control<QGroupBox>("fr1")->width(), v.fr1Width);
  EXPECT_EQ(h.control<QGroupBox>("fr2")->width(), v.fr2Width);
  EXPECT_EQ(h.control<QGroupBox>("fr4")->y(), v.fr2Height);

  // The right column's frames: geometry, stress and local forces down the left 45 of its 100
  // units, the sketch frame from 46 to the right edge, all within the panel.
  const auto* pic2 = h.window->findChild<QWidget*>("pic2");
  const QRect fr21 = h.control<QGroupBox>("fr21")->geometry();
  const QRect fr22 = h.control<QGroupBox>("fr22")->geometry();
  const QRect fr23 = h.control<QGroupBox>("fr23")->geometry();
  const QRect fr31 = h.control<QGroupBox>("fr31")->geometry();
  EXPECT_EQ(fr21.top(), 0);
  EXPECT_EQ(fr22.top(), fr21.bottom() + 1);
  EXPECT_EQ(fr23.top(), fr22.bottom() + 1);
  EXPECT_NEAR(fr23.bottom() + 1, pic2->height(), 1);
  EXPECT_NEAR(fr21.width(), 0.45 * pic2->width(), 1);
  EXPECT_NEAR(fr31.left(), 0.46 * pic2->width(), 1);
  EXPECT_NEAR(fr31.right() + 1, pic2->width(), 1);
  EXPECT_NEAR(fr31.height(), pic2->height(), 1);

  // A resize does not lay the frames out again; the next activation does.
  h.window->resize(h.window->width() + 100, h.window->height());
  QApplication::processEvents();
  EXPECT_EQ(h.control<QGroupBox>("fr1")->width(), v.fr1Width);
  h.window->activate();
  EXPECT_EQ(h.window->layoutValues().fr1Width,
            static_cast<int>(std::nearbyint(h.window->frameGeometry().width() * 0.37f)));
}

// A large girder has resistances and moments of six digits: a result label is wide enough to
// show them whole, never cutting off the leading digits, and stays inside the output frame.
TEST_F(StartedWindow, LargeResultsShowWholeInTheOutputFrame) {
  const QWidget* fr4 = h.control<QGroupBox>("fr4");
  for (const char* big : {"130008.3", "-130008.3"}) {
    for (const char* name : {"onsd", "onrd", "onksrd", "onkprd", "om1grd", "om1prd", "om2grd", "om2prd", "om1gsd",
                             "om1psd", "om2gsd", "om2psd", "ovrd", "ovsd"})
      h.window->view().setText(name, big);
    h.window->view().setText("shearnote", "UF > 0.50 additional control needed, ref ch 12.2.7/12.2.8");
    for (int round = 0; round < 3; ++round) QApplication::processEvents();
    for (const char* name : {"onrd", "om1grd", "om1gsd", "om2psd", "ovrd"}) {
      const auto* label = h.control<QLabel>(name);
      EXPECT_GE(label->contentsRect().width(), label->fontMetrics().horizontalAdvance(label->text()))
          << name << " " << big;
      EXPECT_LE(label->mapTo(fr4, QPoint(label->width(), 0)).x(), fr4->width()) << name << " " << big;
    }
  }
}

// The error line of a failed run names the failure whole, however long its message, clear of
// the results and the z* buttons.
TEST_F(StartedWindow, TheErrorLineOfAFailedRunShowsItsWholeMessage) {
  auto* fr4 = h.control<QGroupBox>("fr4");
  auto* error = h.control<QLabel>("calcerror");
  h.window->view().setText("calcerror",
                           "Calculation error: the axial force NSd = 12128.8 kN reaches the Euler force NE = 10430.5 "
                           "kN: the girder buckles, the interaction usage factors fail");
  h.window->view().setVisible("calcerror", true);
  h.window->view().setText("shearnote", "UF > 0.50 additional control needed, ref ch 12.2.7/12.2.8");
  for (int round = 0; round < 3; ++round) QApplication::processEvents();
  const QRect line(error->mapTo(fr4, QPoint(0, 0)), error->size());
  EXPECT_GE(line.height(), error->heightForWidth(line.width()));
  EXPECT_TRUE(fr4->contentsRect().contains(line)) << line.x() << "," << line.y() << " " << line.width() << "x"
                                                   << line.height();
  for (const char* other : {"frz", "onkprd", "om2prd", "ouf2p", "shearnote"}) {
    auto* w = fr4->findChild<QWidget*>(other);
    ASSERT_NE(w, nullptr) << other;
    EXPECT_FALSE(line.intersects(QRect(w->mapTo(fr4, QPoint(0, 0)), w->size()))) << other;
  }
}

// The frames take fixed fractions of the window: below its start size they would squeeze the
// results until leading digits are cut off, so the window is not made smaller than that.
TEST_F(StartedWindow, IsNotMadeSmallerThanItsStartSize) {
  const QSize start = h.window->frameGeometry().size();
  h.window->resize(800, 600);
  h.window->activate();
  QApplication::processEvents();
  EXPECT_GE(h.window->frameGeometry().width(), start.width());
  EXPECT_GE(h.window->frameGeometry().height(), start.height());
  const auto* le = h.control<QLabel>("le");
  EXPECT_GE(le->contentsRect().width(), le->fontMetrics().horizontalAdvance(le->text()));
}

TEST_F(StartedWindow, MenuBarCarriesEveryCommandByItsName) {
  struct Item {
    const char* name;
    const char* caption;
  };
  const Item items[] = {
      {"mnuopen", "&Open"}, {"mnusave", "&Save"}, {"mnusaveas", "Save &As"}, {"mnuexit", "&Exit"},
      {"mnumat", "&Material"}, {"mnugirder", "&Girder profile"}, {"mnugirdertb", "T-built-up"},
      {"mnugirderusp", "&U-profile"}, {"mnustiffener", "&Stiffener profile"}, {"mnustiffenrf", "&Flatbar-table"},
      {"mnustiffeneri", "&I-profile"}, {"mnudatabase", "&Open Database"}, {"mnuprint", "&Print"},
      {"mnukaldur", "&KALDUR - NORSOK"}, {"mnuhelpcont", "&Contents"},
      {"mnuhelpsearch", "&Search for Help On . . . "}, {"mnuabout", "&About DURVA"},
  };
  for (const Item& item : items) EXPECT_EQ(h.window->menuAction(item.name)->text().toStdString(), item.caption);
  EXPECT_EQ(h.window->menu("mnugirder")->actions().size(), 9);
  EXPECT_EQ(h.window->menu("mnustiffener")->actions().size(), 10);
  // Hidden until a recent file or a batch file exists.
  for (const char* hidden : {"mnurecentfile0", "mnurecentfile1", "mnurecentfile4", "mnuolddatabase"}) {
    EXPECT_FALSE(h.window->menuAction(hidden)->isVisible()) << hidden;
  }
  EXPECT_THROW(h.window->menuAction("mnunothing"), platform::UnknownControlError);
}

TEST_F(StartedWindow, GlassesShowTheDefinitionPictureAndAClickHidesIt) {
  auto* picture = h.control<QLabel>("picgirder");
  EXPECT_FALSE(picture->isVisible());
  h.control<QPushButton>("glasses1")->click();
  ASSERT_TRUE(picture->isVisible());
  const QRect outer = h.window->frameGeometry();
  const QPoint top = picture->mapTo(h.window.get(), QPoint(0, 0)) + (h.window->geometry().topLeft() - outer.topLeft());
  EXPECT_NEAR(top.y(), 0.25 * outer.height(), 1.5);
  EXPECT_NEAR(top.x(), 0.95 * (outer.width() - picture->width()), 1.5);
  QTest::mouseClick(picture, Qt::LeftButton);
  EXPECT_FALSE(picture->isVisible());
}

// Every text of the definition picture lies inside it: nothing is drawn on its outer edges.
TEST(DefinitionPicture, NoTextRunsOffItsEdges) {
  const QImage picture = definitionPicture().toImage();
  for (int y = 0; y < picture.height(); ++y) {
    for (int x : {0, 1, picture.width() - 2, picture.width() - 1}) {
      ASSERT_EQ(picture.pixelColor(x, y), QColor(Qt::white)) << "at " << x << ", " << y;
    }
  }
}

TEST_F(StartedWindow, TrippingBracketNoteWhileLtHasTheFocusForOpenSections) {
  auto* note = h.window->findChild<QWidget*>("piclt");
  ASSERT_NE(note, nullptr);
  struct Case {
    std::int16_t type;
    bool shown;
  };
  for (const Case& c : {Case{3, true}, Case{6, true}, Case{0, true}, Case{4, false}, Case{7, false}, Case{8, false}}) {
    h.session.record.girderType = c.type;
    h.box("ilt")->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(note->isVisible(), c.shown) << "girder type " << c.type;
    // Leaving Lt hides it again, whatever the type.
    h.box("is1")->setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(note->isVisible()) << "girder type " << c.type;
  }
  EXPECT_EQ(h.window->findChild<QLabel*>("olgto")->text().toStdString(),
            platform::formatPattern(h.session.record.LGto, "#0"));
  EXPECT_EQ(h.window->findChild<QLabel*>("text1")->text().toStdString(),
            "Recommended maximum distance between tripping brackets to avoid lateral torsional buckling (Ref Eq "
            "6.189 in NORSOK)");
}

// A failed run leaves no tripping-bracket distance of the run before it in the note.
TEST_F(StartedWindow, TheTrippingBracketNoteShowsADashAfterAFailedRun) {
  auto* distance = h.window->findChild<QLabel*>("olgto");
  h.box("ilt")->setFocus(Qt::MouseFocusReason);
  ASSERT_NE(distance->text().toStdString(), "-");
  // Below its limit: said, kept, and the torsional buckling stress divides by it.
  h.typeAndLeave("ilt", "0");
  ASSERT_EQ(h.session.CalculationError, 1);
  EXPECT_EQ(distance->text().toStdString(), "-");
}

TEST(StartWithoutTables, IsReportedAndDoesNotGoOn) {
  DurvaWindowHarness h(WindowOptions{"1.1", false});
  EXPECT_FALSE(h.window->startUp());
  ASSERT_FALSE(h.notifier.messages.empty());
  EXPECT_NE(h.notifier.texts().front().find("matpl.dat"), std::string::npos) << h.notifier.texts().front();
}

TEST(StartOnACommaSystem, ShowsTheCommaInTheBoxes) {
  DurvaWindowHarness h(WindowOptions{"1,1"});
  ASSERT_TRUE(h.start());
  EXPECT_NE(h.session.DecimalSeparatorFlag, 0);
  EXPECT_EQ(h.text("it"), "20,0");
  EXPECT_EQ(h.text("ip1"), "0,100");
}

}  // namespace
}  // namespace durva::testing

namespace durva::testing {
namespace {

TEST_F(StartedWindow, ShowsTheFirstResultsAndTheRecommendedValuesTheCheckWrote) {
  const auto& c = h.session.record;
  EXPECT_EQ(h.session.CalculationError, 0) << h.session.CalculationFailure;
  // The recommended buckling lengths and moment factors of both tabs, as the check stored them.
  EXPECT_EQ(c.lks, 0.8 * c.Lg);
  EXPECT_EQ(h.text("ilks"), "4800");
  EXPECT_EQ(h.text("ilkc"), platform::formatPattern(c.lkc, "#00"));
  EXPECT_EQ(c.lkc, static_cast<double>(c.lkRecommended));
  EXPECT_EQ(h.control<QLabel>("olk")->text().toStdString(), platform::formatPattern(c.lkRecommended, "#00"));
  struct Shown {
    const char* label;
    std::string text;
  };
  const Shown shown[] = {
      {"le", platform::formatPattern(c.le, "#0.0")},      {"ostsigxs", platform::formatPattern(c.Sigxs, "#0.0")},
      {"op0", platform::formatPattern(c.p0, "#0.000")},   {"oz", platform::formatPattern(1000 * c.zStar, "#0.0")},
      {"onsd", platform::formatPattern(c.NSd, "#0.0")},   {"onksrd", platform::formatPattern(c.NkgRd, "#0.0")},
      {"om2prd", platform::formatPattern(c.M2pRd, "#0.0")}, {"ovrd", platform::formatPattern(c.VRd, "#0.0")},
      {"ouf1g", platform::formatPattern(c.UF1g, "#0.00")}, {"ouf2g", platform::formatPattern(c.UF2g, "#0.00")},
      {"ouf1v", platform::formatPattern(c.UF1v, "#0.00")},
  };
  for (const Shown& s : shown) EXPECT_EQ(h.control<QLabel>(s.label)->text().toStdString(), s.text) << s.label;
}

}  // namespace
}  // namespace durva::testing
