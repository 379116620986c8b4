// The main window's number boxes: Enter stores, rewrites, tests and moves on; leaving repeats the
// test and recalculates in every case; the limit messages; the Enter chain; the text boxes.
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

#include "girder/app/tests/support/durva_window_fixture.h"

namespace durva::testing {
namespace {

class Boxes : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(h.start()); }
  // Lets the typed values of both tabs be edited.
  void chooseTypedValues() {
    h.control<QRadioButton>("optcontno")->setChecked(true);
    h.control<QTabWidget>("sstabcont")->setCurrentIndex(1);
    h.control<QRadioButton>("optsnipedno")->setChecked(true);
    h.control<QTabWidget>("sstabcont")->setCurrentIndex(0);
    ASSERT_TRUE(h.activate());
  }
  DurvaWindowHarness h;
};

struct LimitCase {
  const char* box;
  const char* accepted;
  const char* rejected;
  const char* enterMessage;
  const char* leavingMessage;
};

const LimitCase kLimits[] = {
    {"il1", "50", "49.99", " l1 >= 50 ", " l1 >= 50 "},
    {"il2", "50", "49.99", " l2 >= 50 ", " l2 >= 50 "},
    {"ilg", "50", "20", " Lg >= 50  ", " Lg >= 50 "},
    {"ilt", "50", "49.99", " 50 <= lt ", " 50 <= lt "},
    {"is1", "10", "9.99", " 10 <= s1  ", " 10 <= s1  "},
    {"it", "0.1", "0.09", " 0.1 <= t ", " 0.1 <= t "},
    {"ing", "1", "0.99", " ng >= 1 ", " ng >= 1 "},
    {"ilkc", "50", "49.99", " 50 <= lkc ", " 50 <= lkc "},
    {"ilks", "50", "49.99", " 50 <= lks ", " 50 <= lks "},
    {"imcf", "40", "40.01", " 3 <= moment factor <= 40 ", " 3 < moment factor < 40 "},
    {"imcf", "3", "2.99", " 3 <= moment factor <= 40 ", " 3 < moment factor < 40 "},
    {"imcs", "40", "41", " 3 <= moment factor <= 40 ", " 3 <= moment factor <= 40 "},
    {"imsf", "3", "2.99", " 3 <= moment factor <= 40 ", " 3 < moment factor < 40 "},
};

TEST_F(Boxes, EveryLimitAcceptsItsBoundAndNamesItselfWhenBroken) {
  chooseTypedValues();
  for (const LimitCase& c : kLimits) {
    if (std::string(c.box) == "ilks" || std::string(c.box) == "imsf") {
      h.control<QTabWidget>("sstabcont")->setCurrentIndex(1);
    } else {
      h.control<QTabWidget>("sstabcont")->setCurrentIndex(0);
    }
    h.notifier.messages.clear();
    h.typeInto(c.box, c.accepted);
    h.pressEnter(c.box);
    EXPECT_TRUE(h.notifier.messages.empty()) << c.box << " " << c.accepted;
    EXPECT_NE(h.focusName(), c.box) << c.box << " keeps the focus after an accepted value";

    h.typeInto(c.box, c.rejected);
    h.pressEnter(c.box);
    ASSERT_FALSE(h.notifier.messages.empty()) << c.box << " " << c.rejected;
    EXPECT_EQ(h.notifier.texts().back(), c.enterMessage) << c.box;
    EXPECT_EQ(h.focusName(), c.box);

    h.notifier.messages.clear();
    h.typeInto(c.box, c.rejected);
    const long runs = h.window->calculationCount();
    h.pressTab(c.box);
    ASSERT_FALSE(h.notifier.messages.empty()) << c.box;
    EXPECT_EQ(h.notifier.texts().front(), c.leavingMessage) << c.box;
    EXPECT_EQ(h.focusName(), c.box) << "the focus comes back";
    // A rejected value stays in the case and is calculated with.
    EXPECT_GT(h.window->calculationCount(), runs) << c.box;

    // Put the bound back for the next box.
    h.typeInto(c.box, c.accepted);
    h.pressEnter(c.box);
  }
}

TEST_F(Boxes, EnterStoresThePatternsValueWhileAClickKeepsTheTypedOne) {
  // 49.6 shows as "50", is rejected since 49.6 is stored, and a second Enter accepts the "50".
  h.typeInto("il1", "49.6");
  h.pressEnter("il1");
  EXPECT_EQ(h.text("il1"), "50");
  EXPECT_EQ(h.notifier.texts().back(), " l1 >= 50 ");
  EXPECT_EQ(h.session.record.l1, static_cast<double>(49.6f));
  EXPECT_EQ(h.focusName(), "il1");
  h.notifier.messages.clear();
  h.pressEnter("il1");
  EXPECT_TRUE(h.notifier.messages.empty());
  EXPECT_EQ(h.session.record.l1, 50);
  EXPECT_EQ(h.focusName(), "il2");

  // Enter ends with the shown value; a click away keeps the full one.
  h.typeInto("il2", "3000.4");
  h.pressEnter("il2");
  EXPECT_EQ(h.session.record.l2, 3000);
  h.typeAndLeave("ilg", "6000.4");
  EXPECT_EQ(h.text("ilg"), "6000");
  EXPECT_EQ(h.session.record.Lg, static_cast<double>(6000.4f));
}

TEST_F(Boxes, SmallSpacingAndThinPlateStayInTheCaseAndAreCalculatedWith) {
  h.typeInto("is1", "5");
  h.pressEnter("is1");
  EXPECT_EQ(h.text("is1"), "05");
  EXPECT_EQ(h.notifier.texts().back(), " 10 <= s1  ");
  EXPECT_EQ(h.session.record.s, 5);

  h.notifier.messages.clear();
  h.typeInto("it", "0.05");
  const long runs = h.window->calculationCount();
  h.pressTab("it");
  EXPECT_EQ(h.notifier.texts().front(), " 0.1 <= t ");
  EXPECT_EQ(h.focusName(), "it");
  EXPECT_EQ(h.session.record.t, static_cast<double>(0.05f));
  EXPECT_GT(h.window->calculationCount(), runs);
}

TEST_F(Boxes, EnterNeverRecalculatesLeavingAlwaysDoes) {
  h.typeInto("isigx1", "-120");
  const long before = h.window->calculationCount();
  h.pressEnter("isigx1");
  // The one run is the leaving that the move to the next box made.
  EXPECT_EQ(h.window->calculationCount(), before + 1);
  EXPECT_EQ(h.session.record.Sigx1, -120);
  EXPECT_EQ(h.text("isigx1"), "-120.0");
  EXPECT_EQ(h.focusName(), "isigx3");

  // Leaving an unchanged box still recalculates.
  const long unchanged = h.window->calculationCount();
  h.pressTab("isigx3");
  EXPECT_EQ(h.window->calculationCount(), unchanged + 1);
}

TEST_F(Boxes, EnterChainRunsThroughTheWindowAndBackToTheProjectName) {
  const char* chain[] = {"il1", "il2", "ilg", "ilt", "is1", "it", "ing", "isigx1", "isigx3", "isigy1",
                         "itau1", "ip1", "im1", "im2", "iv1", "iproj"};
  h.box("il1")->setFocus(Qt::MouseFocusReason);
  for (std::size_t i = 0; i + 1 < std::size(chain); ++i) {
    ASSERT_EQ(h.focusName(), chain[i]);
    h.pressEnter(chain[i]);
  }
  EXPECT_EQ(h.focusName(), "iproj");
  h.pressEnter("iproj");
  EXPECT_EQ(h.focusName(), "iident");
  EXPECT_TRUE(h.notifier.messages.empty()) << h.notifier.texts().front();
}

TEST_F(Boxes, IdentificationLeadsToTheTypedValuesOfTheShownTabWhenChosen) {
  struct Case {
    int tab;
    bool typed;
    const char* next;
  };
  for (const Case& c : {Case{0, false, "il1"}, Case{0, true, "ilkc"}, Case{1, false, "il1"}, Case{1, true, "ilks"}}) {
    h.control<QTabWidget>("sstabcont")->setCurrentIndex(c.tab);
    const char* option = c.tab == 0 ? (c.typed ? "optcontno" : "optcontyes") : (c.typed ? "optsnipedno" : "optsnipedyes");
    h.control<QRadioButton>(option)->setChecked(true);
    ASSERT_TRUE(h.activate());
    h.typeInto("iident", "G1");
    h.pressEnter("iident");
    EXPECT_EQ(h.focusName(), c.next) << "tab " << c.tab << (c.typed ? " typed" : " recommended");
  }
  EXPECT_EQ(h.session.record.ident, "G1");
  // The typed values' last boxes lead on to the girder spacing.
  h.control<QTabWidget>("sstabcont")->setCurrentIndex(0);
  h.control<QRadioButton>("optcontno")->setChecked(true);
  ASSERT_TRUE(h.activate());
  h.box("imcs")->setFocus(Qt::MouseFocusReason);
  h.pressEnter("imcs");
  EXPECT_EQ(h.focusName(), "il1");
}

TEST_F(Boxes, TextBoxesStoreTheirTextAsTypedWithoutDoubleQuotes) {
  h.typeAndLeave("iproj", "  Deck \"A\" ");
  EXPECT_EQ(h.session.record.project, "  Deck 'A' ");
  const long runs = h.window->calculationCount();
  h.typeAndLeave("iident", "x");
  EXPECT_EQ(h.session.record.ident, "x");
  EXPECT_EQ(h.window->calculationCount(), runs);
}

TEST_F(Boxes, PointSystemReadsACommaAsThePointAndAWordAsZero) {
  h.typeInto("it", "1,5");
  h.pressEnter("it");
  EXPECT_EQ(h.session.record.t, 1.5);
  EXPECT_EQ(h.text("it"), "1.5");

  h.typeInto("il1", "abc");
  h.pressEnter("il1");
  EXPECT_EQ(h.text("il1"), "00");
  EXPECT_EQ(h.notifier.texts().back(), " l1 >= 50 ");
}

TEST_F(Boxes, ThePlatesYieldStrengthFollowsItsThickness) {
  EXPECT_EQ(h.session.record.fyp, 345.0f);  // S355, 20 mm
  h.typeInto("it", "50");
  h.pressEnter("it");
  EXPECT_EQ(h.session.record.fyp, 335.0f);  // S355 above 40 mm
  h.typeAndLeave("it", "12");
  EXPECT_EQ(h.session.record.fyp, 355.0f);
  // The user-defined grade keeps its typed strength.
  h.session.record.plateGrade = h.session.plateGrades.last();
  h.session.record.fyp = 300;
  h.typeAndLeave("it", "60");
  EXPECT_EQ(h.session.record.fyp, 300.0f);
}

TEST_F(Boxes, ARunThatFailsIsShownInTheOutputFrameAndTheNextGoodRunClearsIt) {
  h.typeAndLeave("im1", "1e30");  // a support moment beyond any section
  h.typeInto("it", "0");
  h.pressTab("it");
  EXPECT_EQ(h.session.CalculationError, 1);
  auto* label = h.control<QLabel>("calcerror");
  EXPECT_TRUE(label->isVisible());
  EXPECT_FALSE(label->text().isEmpty());
  EXPECT_NE(h.control<QLabel>("ouf1g")->text().toStdString(), "0.00");
  h.typeAndLeave("im1", "0");
  h.typeInto("it", "20");
  h.pressEnter("it");
  EXPECT_EQ(h.session.CalculationError, 0) << h.session.CalculationFailure;
  EXPECT_FALSE(label->isVisible());
}

TEST(BoxesOnACommaSystem, AWordIsAMismatchThatChangesNothing) {
  DurvaWindowHarness h(WindowOptions{"1,1"});
  ASSERT_TRUE(h.start());
  for (const char* name : {"isigx1", "isigy1"}) {
    h.notifier.messages.clear();
    const double before = name == std::string("isigx1") ? h.session.record.Sigx1 : h.session.record.Sigy;
    h.typeInto(name, "abc");
    const long runs = h.window->calculationCount();
    h.pressTab(name);
    ASSERT_FALSE(h.notifier.messages.empty());
    EXPECT_EQ(h.notifier.texts().front(), "Input string mismatch ");
    EXPECT_EQ(h.focusName(), name);
    EXPECT_EQ(h.text(name), "abc");
    EXPECT_EQ(name == std::string("isigx1") ? h.session.record.Sigx1 : h.session.record.Sigy, before);
    EXPECT_EQ(h.window->calculationCount(), runs);
    h.typeInto(name, "-100");
    h.pressEnter(name);
  }
}

}  // namespace
}  // namespace durva::testing
