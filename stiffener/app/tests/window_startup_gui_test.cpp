// The main window after start-up: caption, boxes, tab and options, results, layout, menus.
#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLayout>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>

#include <cmath>
#include <set>

#include "platform/core/number_format.h"
#include "platform/core/ports/view_port.h"
#include "stiffener/app/tests/support/tavro_window_fixture.h"

namespace stiffener::testing {
namespace {

class StartedWindow : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(h.start()); }
  TavroWindowHarness h;
};

TEST_F(StartedWindow, CaptionNamesTheNewFile) {
  EXPECT_EQ(h.window->windowTitle().toStdString(), "TAVRO: New File");
  EXPECT_EQ(h.session.CurrentFile, "New File");
  EXPECT_TRUE(h.notifier.messages.empty()) << h.notifier.texts().front();
}

TEST_F(StartedWindow, EveryBoxShowsTheDefaultCaseInItsPattern) {
  struct Shown {
    const char* box;
    const char* text;
  };
  const Shown shown[] = {
      {"iproj", "Project"}, {"iident", "Test"},    {"il", "3000"},      {"ilg", "3000"},
      {"it", "20.0"},       {"is1", "600"},        {"is2", "600"},      {"ilv1", "3000"},
      {"ilv2", "3000"},     {"ilt", "3000"},       {"isigx1", "-100.0"}, {"isigx2", "-100.0"},
      {"isigy1", "-30.0"},  {"isigy3", "-30.0"},   {"itau1", "40.0"},   {"ip1", "0.000"},
      {"imcf", "24.0"},     {"imcs", "12.0"},      {"ilks", "3000"},    {"imsf", "8.0"},
  };
  for (const Shown& s : shown) EXPECT_EQ(h.box(s.box)->text().toStdString(), s.text) << s.box;
  // The continuous page shows the recommended buckling length that the check wrote.
  EXPECT_EQ(h.box("ilkc")->text().toStdString(), platform::formatPattern(h.session.record.lkc, "#00"));
}

TEST_F(StartedWindow, ContinuousTabWithRecommendedValuesAndTheMomentOnlyOption) {
  EXPECT_EQ(h.control<QTabWidget>("sstabcont")->currentIndex(), 0);
  EXPECT_TRUE(h.control<QRadioButton>("optcontyes")->isChecked());
  EXPECT_TRUE(h.control<QRadioButton>("opplastyes")->isChecked());
  EXPECT_FALSE(h.control<QRadioButton>("opplastno")->isChecked());
  // The sniped page's options stay unselected until the page is first opened.
  EXPECT_FALSE(h.control<QRadioButton>("optsnipedyes")->isChecked());
  EXPECT_FALSE(h.control<QRadioButton>("optsnipedno")->isChecked());
  for (const char* name : {"ilkc", "imcf", "imcs"}) EXPECT_FALSE(h.box(name)->isEnabled()) << name;
  for (const char* name : {"il", "it", "isigx1"}) EXPECT_TRUE(h.box(name)->isEnabled()) << name;
  EXPECT_EQ(h.focusName(), "iproj");
}

TEST_F(StartedWindow, ShowsTheFirstResultsOfTheDefaultCase) {
  const auto& c = h.session.record;
  EXPECT_GE(h.window->calculationCount(), 1);
  const bool buckling = h.control<QGroupBox>("fr4")->isVisible();
  EXPECT_NE(buckling, h.control<QGroupBox>("fr5")->isVisible());
  EXPECT_TRUE(h.control<QGroupBox>("frz")->isVisibleTo(h.control<QGroupBox>("fr4")));
  if (buckling) {
    EXPECT_EQ(h.control<QLabel>("ouf1s")->text().toStdString(), platform::formatPattern(c.UF1s, "#0.00"));
    EXPECT_EQ(h.control<QLabel>("onsd")->text().toStdString(), platform::formatPattern(c.NSd, "#0.0"));
  } else {
    EXPECT_EQ(h.control<QLabel>("ouf1")->text().toStdString(), platform::formatPattern(c.UF1, "#0.00"));
  }
  EXPECT_FALSE(h.control<QLabel>("olk")->text().isEmpty());
  EXPECT_FALSE(h.control<QLabel>("stiffprof")->text().isEmpty());
  EXPECT_FALSE(h.control<QLabel>("Error_04")->isVisible());
  // The grade tables gave the yield strengths of grade 2 for 20 mm plate and the 12 mm flange.
  EXPECT_EQ(c.fyp, 345.0f);
  EXPECT_EQ(c.fys, 355.0f);
}

TEST_F(StartedWindow, HidesTheDefinitionPictureAndTheProbeBox) {
  EXPECT_FALSE(h.control<QLabel>("picsnco")->isVisible());
  EXPECT_FALSE(h.box("Test")->isVisible());
}

// Frames by fractions of the outer size, products in single precision rounded half to even.
void expectFramesByFractions(const tavro::TavroWindow& w) {
  const int W = w.frameGeometry().width(), H = w.frameGeometry().height();
  auto r = [](float v) { return static_cast<int>(std::nearbyint(v)); };
  struct Expected {
    const char* frame;
    QRect geometry;
  };
  const Expected expected[] = {
      {"fr1", QRect(r(W * 0.01f), 0, r(W * 0.4f), r(H * 0.65f))},
      {"fr2", QRect(r(W * 0.42f), 0, r(W * 0.56f), r(H * 0.65f))},
      {"fr4", QRect(r(W * 0.01f), r(H * 0.65f), r(W * 0.97f), r(H * 0.26f))},
      {"fr5", QRect(r(W * 0.01f), r(H * 0.65f), r(W * 0.97f), r(H * 0.26f))},
  };
  for (const Expected& e : expected) {
    EXPECT_EQ(w.findChild<QGroupBox*>(e.frame)->geometry(), e.geometry) << e.frame << " in " << W << "x" << H;
  }
  EXPECT_EQ(w.layoutValues().InputFrameWidth, r(W * 0.4f));
  EXPECT_EQ(w.layoutValues().OutputFrameTop, r(H * 0.65f));
}

TEST_F(StartedWindow, StartsAt1024By730AndLaysOutItsFramesByFractions) {
  EXPECT_EQ(h.window->frameGeometry().size(), QSize(1024, 730));
  expectFramesByFractions(*h.window);
  // 0.4 x 1024 = 409.6 and 0.65 x 730 = 474.5: the half goes to the even neighbour.
  EXPECT_EQ(h.window->layoutValues().InputFrameWidth, 410);
  EXPECT_EQ(h.window->layoutValues().UpperFrameHeight, 474);
}

// Inside the frames Qt layouts place the controls: at the start size every laid-out frame and
// panel (the hidden output frame too) has room for what its layout needs, so no caption or value
// is clipped and no two controls overlap.
TEST_F(StartedWindow, EveryLaidOutFrameHasRoomForItsControls) {
  // The error labels show when a run fails: the frames must hold them too.
  for (const char* name : {"Error_04", "ERROR_05"}) h.window->view().setVisible(name, true);
  for (QWidget* w : h.window->centralWidget()->findChildren<QWidget*>()) {
    QLayout* layout = w->layout();
    if (layout == nullptr || w->objectName().startsWith("qt_")) continue;  // Qt's own insides
    layout->activate();
    const QSize needed = layout->minimumSize();
    const QSize has = w->size();
    const std::string where = w->objectName().isEmpty() ? std::string(w->metaObject()->className()) + " in " +
                                                              w->parentWidget()->objectName().toStdString()
                                                        : w->objectName().toStdString();
    EXPECT_LE(needed.width(), has.width()) << where;
    EXPECT_LE(needed.height(), has.height()) << where;
  }
}

TEST_F(StartedWindow, TheLayoutFollowsAResizeOnlyAtTheNextActivation) {
  const QRect before = h.control<QGroupBox>("fr2")->geometry();
  h.window->resize(1300, 900);
  QApplication::processEvents();
  EXPECT_EQ(h.control<QGroupBox>("fr2")->geometry(), before);
  h.window->activate();
  expectFramesByFractions(*h.window);
}

TEST_F(StartedWindow, DefinitionButtonsShowThePictureCentredAndAClickHidesIt) {
  auto* picture = h.control<QLabel>("picsnco");
  for (const char* button : {"Command1", "Command2"}) {
    if (std::string(button) == "Command1") h.control<QTabWidget>("sstabcont")->setCurrentIndex(1);
    else h.control<QTabWidget>("sstabcont")->setCurrentIndex(0);
    QTest::mouseClick(h.control<QWidget>(button), Qt::LeftButton);
    ASSERT_TRUE(picture->isVisible()) << button;
    const QSize outer = h.window->frameGeometry().size();
    EXPECT_EQ(picture->pos(), QPoint(outer.width() / 2 - picture->width() / 2, outer.height() / 2 - picture->height() / 2));
    QTest::mouseClick(picture, Qt::LeftButton);
    EXPECT_FALSE(picture->isVisible()) << button;
  }
  QTest::mouseClick(h.control<QWidget>("Command2"), Qt::LeftButton);
  h.window->activate();
  EXPECT_FALSE(picture->isVisible());
}

// The captions beside the boxes and results of each frame, exactly as the window shows them.
TEST_F(StartedWindow, EachFrameCarriesItsCaptions) {
  using Texts = std::set<std::string>;
  auto captionsIn = [this](const char* frame) {
    Texts texts;
    for (QLabel* label : h.control<QWidget>(frame)->findChildren<QLabel*>()) {
      if (label->objectName().isEmpty() && !label->text().isEmpty()) texts.insert(label->text().toStdString());
    }
    return texts;
  };
  EXPECT_EQ(captionsIn("fr4"),
            (Texts{"se =", "z* =", "p0 =", "NSd =", "NksRd =", "NkpRd =", "NRd =", "MsRd =", "MpRd =", "M1sSd =",
                   "M1pSd =", "M2sSd =", "M2pSd =", "Sigxs =", "Sigys =", "UF1s =", "UF1p =", "UF2s =", "UF2p =",
                   "Pl:", "prd =", "UF =", "Stiffener", "Lateral ", "Support:", "Field:", "Usage Factor", "mm",
                   "MPa", "kN", "kNm"}));
  EXPECT_EQ(captionsIn("fr5"),
            (Texts{"Stiffener", "Lateral ", "Control", "Support:", "Field:", "Usage Factor", "se =", "p0 =",
                   "Sigxs =", "Sigys =", "MplRd =", "M1Sd =", "M2Sd =", "UF1 =", "UF2 =", "Pl", "prd =", "UF =",
                   "mm", "MPa", "kNm"}));
  EXPECT_EQ(captionsIn("fr22"), (Texts{"Sigx1=", "Sigx2=", "Sigy1=", "Sigy3 =", "Tau =", "psd ="}));
  EXPECT_EQ(captionsIn("fr21"),
            (Texts{"Stiff spacing: ", "s1 =", "s2 =", "Stiffener span: ", "l =", "Length of girder:", "Lg =",
                   "Plate thickness:", "t =", "Lat tors buckl length:", "lt =", "Sec. vert. stiffener: ", "lv1 =",
                   "lv2 =",
                   "Note: lv1 and lv2 are maximum distance between vertical secondary stiffeners for plate field 1 "
                   "and 2. The effect on the calculations are described in the Theory manual. "}));
  EXPECT_EQ(captionsIn("fr1c"), (Texts{"Recommended values:  lk = ", "mf = 24  ms =12", "Buckling length: ", "lk =",
                                       "mm =", "Moment factor - Field: ", "mf =", "Support: ", "ms ="}));
  EXPECT_EQ(captionsIn("fr1s"), (Texts{"Recommended values:  lk = l", "mf = 8", "Buckling length: ", "lk =", "mm =",
                                       "Moment factor - Field moment: ", "mf ="}));
  EXPECT_EQ(captionsIn("Frame3"), (Texts{"Use recommended values for momentfactors and buckling length:", "Definition:"}));
  EXPECT_EQ(captionsIn("Frame4"), (Texts{"Use recommended values for momentfactor and buckling length:", "Definition:"}));
  EXPECT_EQ(captionsIn("fr1p"), (Texts{"Only moment calculation if Nsd<= 0.1*Nkrd and stiffener in section class 1:"}));
  struct Titled {
    const char* name;
    const char* title;
  };
  for (const Titled& t : {Titled{"fr1", "General Input"}, Titled{"fr2", "Geometry && Stresses"},
                          Titled{"fr21", "Geometry (mm)"}, Titled{"fr22", "Stresses (MPa)"}, Titled{"fr4", "Output"},
                          Titled{"fr5", "Output"}, Titled{"frz", "z*"}, Titled{"Frame1", "Explanations"},
                          Titled{"Frame2", "Explanations"}, Titled{"Frame5", ""}}) {
    EXPECT_EQ(h.control<QGroupBox>(t.name)->title().toStdString(), t.title) << t.name;
  }
  auto* tabs = h.control<QTabWidget>("sstabcont");
  ASSERT_EQ(tabs->count(), 2);
  EXPECT_EQ(tabs->tabText(0).toStdString(), "Continuous stiffener ");
  EXPECT_EQ(tabs->tabText(1).toStdString(), "Sniped stiffener");
  for (const Titled& t : {Titled{"optcontyes", "Yes"}, Titled{"optcontno", "No"}, Titled{"optsnipedyes", "Yes"},
                          Titled{"optsnipedno", "No"}, Titled{"opplastyes", "Yes"}, Titled{"opplastno", "No"},
                          Titled{"Command3", "z* = 0"}, Titled{"Command4", "Optimize z*"}}) {
    EXPECT_EQ(h.control<QAbstractButton>(t.name)->text().toStdString(), t.title) << t.name;
  }
  for (const Titled& t : {Titled{"Label2", "Project name:"}, Titled{"Label1", "Identification:"},
                          Titled{"prof", "Profile:"}, Titled{"Error_04", "ERROR in Calculation !"},
                          Titled{"ERROR_05", "ERROR in Calculation !"}}) {
    EXPECT_EQ(h.control<QLabel>(t.name)->text().toStdString(), t.title) << t.name;
  }
  EXPECT_EQ(h.box("ip1")->toolTip().toStdString(), "(Positive on stiffener side; 0.10 MPa is about 10 water pressure)");
}

TEST_F(StartedWindow, EveryMenuItemCarriesItsNameAndCaption) {
  struct Item {
    const char* name;
    const char* caption;
    bool visible;
  };
  const Item items[] = {
      {"mnufile", "&File", true},          {"mnuopen", "&Open", true},
      {"mnusave", "&Save", true},          {"mnusaveas", "Save &As", true},
      {"mnurecentfile0", "", false},       {"mnurecentfile1", "RecentFile1", false},
      {"mnurecentfile4", "RecentFile4", false}, {"mnuexit", "&Exit", true},
      {"mnumat", "&Material", true},       {"mnustiff", "&Stiffener profile", true},
      {"mnustiffl", "&L-table", true},     {"mnustifflb", "L-built-up", true},
      {"mnustifft", "&T-table", true},     {"mnustifftb", "T-built-up", true},
      {"mnustifff", "&Flatbar-table", true}, {"mnustifffb", "Flatbar-built-up", true},
      {"mnustiffhp", "&HP-table", true},   {"mnustiffrhs", "&RHS", true},
      {"mnustiffusp", "&U-profile", true}, {"mnustiffib", "I-built-up", true},
      {"mnudb", "&Database", true},        {"mnudatabase", "&Open Database", true},
      {"mnuolddatabase", "&Back to opened Database", false},
      {"mnuprint", "&Print", true},        {"mnukaldur", "&KALDUR - NORSOK", true},
      {"mnuhelp", "&Help", true},          {"mnuhelpcont", "&Contents", true},
      {"mnuhelpsearch", "&Search for Help On . . . ", true},
      {"mnuabout", "&About TAVRO", true},
  };
  for (const Item& item : items) {
    QAction* action = h.window->menuAction(item.name);
    ASSERT_NE(action, nullptr) << item.name;
    EXPECT_EQ(action->text().toStdString(), item.caption) << item.name;
    EXPECT_EQ(action->isVisible(), item.visible) << item.name;
  }
  EXPECT_TRUE(h.window->menuAction("mnurecentfile0")->isSeparator());
  EXPECT_THROW(h.window->menuAction("mnunothing"), platform::UnknownControlError);
  // The menu items are reached by name through the window's view as well.
  h.window->view().setVisible("mnuolddatabase", true);
  EXPECT_TRUE(h.window->menuAction("mnuolddatabase")->isVisible());
}

TEST_F(StartedWindow, ExitClosesTheWindowWithoutAsking) {
  h.typeInto("it", "55");
  h.window->menuAction("mnuexit")->trigger();
  EXPECT_FALSE(h.window->isVisible());
}

// Start-up runs its steps in order: the grade tables, the plate grade, the default profile, the
// stiffener grade, the first results, the boxes and the caption, and only then the catalogues.
TEST(WindowStartUp, RunsItsStepsInOrder) {
  TavroWindowHarness h;
  std::vector<std::string> steps;
  tavro::TavroProcedures p = tavro::DefaultTavroProcedures();
  p.formatOnePointOne = [] { return std::string("1.1"); };
  auto record = [&steps](std::string step, auto inner) {
    return [&steps, step, inner](auto&&... args) {
      steps.push_back(step);
      return inner(args...);
    };
  };
  tavro::TavroWindow* window = nullptr;
  const auto shown = [&window] {
    return " [" + window->windowTitle().toStdString() + "|" +
           window->findChild<QLineEdit*>("il")->text().toStdString() + "]";
  };
  p.readMaterialTables = record("tables", p.readMaterialTables);
  p.applyPlateGrade = record("plate grade", p.applyPlateGrade);
  p.selectStiffenerProfile = record("profile", p.selectStiffenerProfile);
  p.applyStiffenerGrade = record("stiffener grade", p.applyStiffenerGrade);
  p.calculate = [&steps, &shown, inner = p.calculate](stiffener::StiffenerSession& s) {
    steps.push_back("calculate" + shown());
    inner(s);
  };
  p.loadProfileTables = [&steps, &shown, inner = p.loadProfileTables](stiffener::StiffenerSession& s) {
    steps.push_back("catalogues" + shown());
    return inner(s);
  };
  tavro::TavroWindow w(h.ports, h.session, QString::fromStdString(h.folder.path().string()), p);
  window = &w;
  ASSERT_TRUE(w.startUp());
  // The first results, then the case into the window: selecting "Yes" for the recommended
  // values and for the moment-only check each recalculate, before the boxes are written.
  const std::vector<std::string> expected = {"tables",          "plate grade",   "profile",
                                             "stiffener grade", "calculate [|]", "calculate [|]",
                                             "calculate [|]",   "catalogues [TAVRO: New File|3000]"};
  EXPECT_EQ(steps, expected);
  EXPECT_EQ(w.frameGeometry().size(), QSize(1024, 730));
}

TEST(WindowStartUp, AMissingGradeTableStopsTheStartWithAMessage) {
  TavroWindowHarness h(WindowOptions{"1.1", false});
  EXPECT_FALSE(h.window->startUp());
  ASSERT_FALSE(h.notifier.messages.empty());
  EXPECT_NE(h.notifier.messages.front().text.find("matpl.dat"), std::string::npos) << h.notifier.messages.front().text;
}

TEST(WindowStartUp, ACommaSystemShowsTheBoxesWithTheComma) {
  TavroWindowHarness h(WindowOptions{"1,1"});
  ASSERT_TRUE(h.start());
  EXPECT_NE(h.session.DecimalSeparatorFlag, 0);
  EXPECT_EQ(h.box("it")->text().toStdString(), "20,0");
  EXPECT_EQ(h.box("ip1")->text().toStdString(), "0,000");
}

}  // namespace
}  // namespace stiffener::testing
