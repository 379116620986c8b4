// The option buttons, the tab and the z* buttons: each sets its flag, governs its boxes and
// recalculates; ShowProject brings the window in line with the case.
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "girder/app/tests/support/durva_window_fixture.h"

namespace durva::testing {
namespace {

class Options : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(h.start()); }
  QRadioButton* option(const char* name) { return h.control<QRadioButton>(name); }
  QTabWidget* tab() { return h.control<QTabWidget>("sstabcont"); }
  DurvaWindowHarness h;
};

TEST_F(Options, TypedValuesEnableTheirBoxesAndRecommendedOnesDisableThem) {
  const long runs = h.window->calculationCount();
  option("optcontno")->click();
  EXPECT_EQ(h.session.record.ManualContinuous, 1);
  for (const char* name : {"ilkc", "imcf", "imcs"}) EXPECT_TRUE(h.box(name)->isEnabled()) << name;
  EXPECT_GT(h.window->calculationCount(), runs);
  option("optcontyes")->click();
  EXPECT_EQ(h.session.record.ManualContinuous, 0);
  for (const char* name : {"ilkc", "imcf", "imcs"}) EXPECT_FALSE(h.box(name)->isEnabled()) << name;
}

TEST_F(Options, TheSnipedTabSetsTheFlagChoosesItsOptionAndHidesTheZStarButtons) {
  tab()->setCurrentIndex(1);
  EXPECT_EQ(h.session.record.Sniped, 1);
  EXPECT_TRUE(option("optsnipedyes")->isChecked());
  for (const char* name : {"ilks", "imsf"}) EXPECT_FALSE(h.box(name)->isEnabled()) << name;
  EXPECT_FALSE(h.control<QGroupBox>("frz")->isVisibleTo(h.window.get()));
  option("optsnipedno")->click();
  EXPECT_EQ(h.session.record.ManualSniped, 1);
  for (const char* name : {"ilks", "imsf"}) EXPECT_TRUE(h.box(name)->isEnabled()) << name;

  tab()->setCurrentIndex(0);
  EXPECT_EQ(h.session.record.Sniped, 0);
  EXPECT_TRUE(h.control<QGroupBox>("frz")->isVisibleTo(h.window.get()));
}

TEST_F(Options, MethodButtonsApplyTheGirderProfileAgainAndRecalculate) {
  const long runs = h.window->calculationCount();
  option("owidthno")->click();
  EXPECT_EQ(h.session.record.EffectiveWidthMethod, 1);
  option("owidthyes")->click();
  EXPECT_EQ(h.session.record.EffectiveWidthMethod, 0);
  EXPECT_GE(h.window->calculationCount(), runs + 2);
}

TEST_F(Options, ZStarButtonsSetTheOptimisation) {
  h.control<QPushButton>("Command4")->click();
  EXPECT_EQ(h.session.record.ZStarOptimize, 1);
  h.control<QPushButton>("Command3")->click();
  EXPECT_EQ(h.session.record.ZStarOptimize, 0);
}

TEST_F(Options, ShowProjectOfASnipedCaseWithTypedValues) {
  // The continuous boxes keep what their own options last gave them.
  option("optcontno")->click();
  auto& c = h.session.record;
  c.Sniped = 1;
  c.ManualSniped = 1;
  c.lks = 4321;
  h.window->showProject();
  EXPECT_EQ(tab()->currentIndex(), 1);
  EXPECT_TRUE(option("optsnipedno")->isChecked());
  EXPECT_TRUE(h.box("ilks")->isEnabled());
  EXPECT_TRUE(h.box("imsf")->isEnabled());
  EXPECT_TRUE(h.box("ilkc")->isEnabled());
  EXPECT_FALSE(h.control<QGroupBox>("frz")->isVisibleTo(h.window.get()));
  EXPECT_EQ(h.text("ilks"), "4321");
}

TEST_F(Options, ShowProjectOfAContinuousCaseWithRecommendedValuesClearsTheSnipedChoice) {
  auto& c = h.session.record;
  c.ManualSniped = 1;
  h.window->showProject();
  EXPECT_EQ(c.ManualSniped, 0);
  EXPECT_TRUE(option("optcontyes")->isChecked());
}

TEST_F(Options, ShowProjectUnderTheSecondMethodRunsItsHandlersOnceAndStops) {
  auto& c = h.session.record;
  c.EffectiveWidthMethod = 1;
  const long runs = h.window->calculationCount();
  h.window->showProject();
  EXPECT_TRUE(option("owidthno")->isChecked());
  EXPECT_FALSE(option("owidthyes")->isChecked());
  // The method button's run, once again for the show that follows it, and no more.
  EXPECT_GE(h.window->calculationCount(), runs + 1);
  EXPECT_LE(h.window->calculationCount(), runs + 2);
}

}  // namespace
}  // namespace durva::testing
