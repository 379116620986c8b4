// What counts as leaving a box, the re-entrancy guard, the span box's extra steps and the commit
// before a command reads the case.
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

#include "platform/qt/input_box.h"
#include "stiffener/app/tests/support/tavro_window_fixture.h"
#include "stiffener/engine/grade_tables.h"

namespace stiffener::testing {
namespace {

class Leaving : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.start());
    h.notifier.messages.clear();
  }
  TavroWindowHarness h;
};

TEST_F(Leaving, TheSpanSetsLtAndKeepsTheSecondaryDistancesWithinIt) {
  h.typeInto("il", "2000");
  h.pressTab("il");
  EXPECT_EQ(h.session.record.l, 2000);
  for (const char* box : {"ilv1", "ilv2", "ilt"}) EXPECT_EQ(h.box(box)->text().toStdString(), "2000") << box;
  EXPECT_EQ(h.session.record.lt, 2000);
  EXPECT_EQ(h.session.record.lv1, 2000);
  EXPECT_TRUE(h.notifier.messages.empty());
}

// l = 40 is below every bound: the span keeps lt, clamps lv1 and lv2 to 40 and recalculates,
// and the recalculation lifts lv1 back to s1, taking the focus to ilv1. The focus moves and
// messages of that one leaving end after a bounded number of messages.
TEST_F(Leaving, ATooSmallSpanEndsAfterABoundedNumberOfMessages) {
  const long before = h.window->calculationCount();
  const long leavingBefore = platform::InputBox::leavingCount();
  h.typeInto("il", "40");
  h.pressTab("il");
  const auto texts = h.notifier.texts();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.front(), " l >= 50 ");
  EXPECT_LE(texts.size(), 4u);
  EXPECT_EQ(h.session.record.l, 40);
  EXPECT_EQ(h.session.record.lt, 3000);
  EXPECT_LE(h.window->calculationCount() - before, 2);
  EXPECT_LE(platform::InputBox::leavingCount() - leavingBefore, 2);
  // Leaving again repeats the test, once.
  h.notifier.messages.clear();
  h.typeInto("il", "40");
  h.pressTab("il");
  ASSERT_FALSE(h.notifier.messages.empty());
  EXPECT_EQ(h.notifier.texts().front(), " l >= 50 ");
  EXPECT_LE(h.notifier.messages.size(), 4u);
}

// Two boxes holding rejected values (from a loaded case) cannot take the focus from each other.
TEST_F(Leaving, TwoRejectedBoxesDoNotPingPong) {
  h.session.record.Lg = 40;
  h.session.record.lt = 10;
  h.window->showProject();
  h.notifier.messages.clear();
  h.typeInto("ilg", "40");
  h.pressTab("ilg");  // to it
  h.typeInto("ilt", "10");
  QTest::mouseClick(h.box("ilg"), Qt::LeftButton);
  const auto texts = h.notifier.texts();
  ASSERT_EQ(texts.size(), 2u) << ::testing::PrintToString(texts) << " focus " << h.focusName();
  EXPECT_EQ(texts[0], " Lg >= 50 ");
  EXPECT_EQ(texts[1], " 50 <= lt ");
  EXPECT_EQ(h.focusName(), "ilt");
}

TEST_F(Leaving, DisablingTheFocusedBoxFromCodeIsNotLeaving) {
  h.control<QRadioButton>("optcontno")->click();
  h.typeInto("ilkc", "10");
  const long before = h.window->calculationCount();
  h.window->view().setChecked("optcontyes", true);  // its handler disables ilkc
  EXPECT_FALSE(h.box("ilkc")->isEnabled());
  EXPECT_TRUE(h.notifier.messages.empty()) << h.notifier.texts().front();
  EXPECT_NE(h.session.record.lkc, 10);
  EXPECT_EQ(h.window->calculationCount() - before, 1);  // the option's own recalculation
}

TEST_F(Leaving, AClickOnTheTabBarLeavesTheBoxBeforeThePageChanges) {
  h.control<QRadioButton>("optcontno")->click();
  h.typeInto("ilkc", "2500");
  auto* bar = h.control<QTabWidget>("sstabcont")->tabBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
  EXPECT_EQ(h.session.record.lkc, 2500);
  EXPECT_EQ(h.session.record.Sniped, 1);
  EXPECT_TRUE(h.notifier.messages.empty()) << h.notifier.texts().front();
}

TEST_F(Leaving, AMessageBoxOrMenuTakingTheFocusIsNotLeaving) {
  h.typeInto("it", "25");
  const long before = h.window->calculationCount();
  QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
  QApplication::sendEvent(h.box("it"), &popup);
  QFocusEvent window(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(h.box("it"), &window);
  EXPECT_EQ(h.session.record.t, 20);
  EXPECT_EQ(h.window->calculationCount(), before);
}

TEST_F(Leaving, ThePlateThicknessReappliesThePlateGrade) {
  h.typeInto("it", "50");
  h.pressTab("it");
  EXPECT_EQ(h.session.record.t, 50);
  EXPECT_EQ(h.session.record.fyp, 335.0f);  // grade 2, 40 < t <= 63
  h.typeInto("it", "10");
  h.pressEnter("it");
  EXPECT_EQ(h.session.record.fyp, 355.0f);  // t <= 16
}

// A grade number outside the list (said once, when its file was read) keeps the typed yield
// strength; a thickness typed later says nothing more about it.
TEST_F(Leaving, ThePlateThicknessKeepsQuietAboutAGradeOutsideTheList) {
  h.session.record.plateGrade = -1;
  h.session.record.fyp = 300;
  h.typeInto("it", "50");
  h.pressEnter("it");
  EXPECT_EQ(h.session.record.t, 50);
  EXPECT_EQ(h.session.record.fyp, 300.0f);
  EXPECT_TRUE(h.notifier.messages.empty()) << h.notifier.texts().front();
}

TEST_F(Leaving, CommitStoresTheBoxBeingEditedAndRecalculates) {
  h.typeInto("isigx1", "-150");
  EXPECT_EQ(h.session.record.Sigx1, -100);
  const long before = h.window->calculationCount();
  h.window->commitPendingInput();
  EXPECT_EQ(h.session.record.Sigx1, -150);
  EXPECT_EQ(h.window->calculationCount() - before, 1);
  EXPECT_FALSE(h.window->inputNewerThanResults());
}

TEST_F(Leaving, CommitRecalculatesARejectedValueThatWasNotCalculated) {
  h.typeInto("ilv1", "100");
  h.pressEnter("ilv1");  // rejected: stored, not calculated
  EXPECT_TRUE(h.window->inputNewerThanResults());
  const long before = h.window->calculationCount();
  {
    // A menu took the focus meanwhile: the box with the window's focus is committed.
    const platform::InputBox::SuppressLeaving quiet;
    h.box("ilv1")->clearFocus();
  }
  h.window->commitPendingInput();
  EXPECT_EQ(h.window->calculationCount() - before, 1);
  EXPECT_FALSE(h.window->inputNewerThanResults());
  EXPECT_EQ(h.session.record.lv1, 600);  // the recalculation lifted it to s1
}

TEST(CommaSystem, ANonNumberIsAMismatchAndChangesNothing) {
  TavroWindowHarness h(WindowOptions{"1,1"});
  ASSERT_TRUE(h.start());
  h.notifier.messages.clear();
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Tab}) {
    h.typeInto("it", "abc");
    const long before = h.window->calculationCount();
    QTest::keyClick(h.box("it"), key);
    EXPECT_EQ(h.notifier.texts(), std::vector<std::string>{"Input string mismatch "});
    EXPECT_EQ(h.session.record.t, 20);
    EXPECT_EQ(h.box("it")->text().toStdString(), "abc");
    EXPECT_EQ(h.focusName(), "it");
    EXPECT_EQ(h.window->calculationCount(), before);
    h.notifier.messages.clear();
  }
  h.typeInto("it", "12.5");
  h.pressEnter("it");
  EXPECT_EQ(h.session.record.t, 12.5);
  EXPECT_EQ(h.box("it")->text().toStdString(), "12,5");
}

TEST(PointSystem, ANumberBeyondSinglePrecisionIsAMismatch) {
  TavroWindowHarness h;
  ASSERT_TRUE(h.start());
  h.notifier.messages.clear();
  h.typeInto("isigx1", "1e40");
  h.pressTab("isigx1");
  EXPECT_EQ(h.notifier.texts(), std::vector<std::string>{"Input string mismatch "});
  EXPECT_EQ(h.session.record.Sigx1, -100);
}

TEST(PlateThickness, ATooThinPlateIsShownRoundedAndASecondEnterAcceptsIt) {
  TavroWindowHarness h;
  ASSERT_TRUE(h.start());
  h.notifier.messages.clear();
  h.typeInto("it", "0.06");
  h.pressEnter("it");
  EXPECT_EQ(h.notifier.texts(), std::vector<std::string>{" 0.1 <= t "});
  EXPECT_EQ(h.box("it")->text().toStdString(), "0.1");
  h.notifier.messages.clear();
  const long before = h.window->calculationCount();
  h.pressEnter("it");
  EXPECT_EQ(h.session.record.t, static_cast<double>(0.1f));
  EXPECT_EQ(h.focusName(), "is1");
  EXPECT_GT(h.window->calculationCount(), before);
  // The box itself says nothing more; what the check says of so thin a plate is its own.
  for (const auto& text : h.notifier.texts()) EXPECT_EQ(text.find(" 0.1 <= t "), std::string::npos);
}

}  // namespace
}  // namespace stiffener::testing
