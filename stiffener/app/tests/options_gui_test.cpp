// The options, the continuous/sniped tab, the z* buttons and the copy of the case into the window.
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <vector>

#include "stiffener/app/tests/support/tavro_window_fixture.h"

namespace stiffener::testing {
namespace {

class Options : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(h.start()); }
  bool enabled(const char* box) { return h.box(box)->isEnabled(); }
  TavroWindowHarness h;
};

struct OptionClick {
  const char* option;
  std::int16_t StiffenerCase::*flag;
  std::int16_t value;
  std::vector<const char*> enables;   // the boxes it enables
  std::vector<const char*> disables;  // the boxes it disables
};

TEST_F(Options, EachOptionSetsItsFlagItsBoxesAndRecalculatesOnce) {
  const std::vector<OptionClick> clicks = {
      {"optcontno", &StiffenerCase::ManualContinuous, 1, {"ilkc", "imcf", "imcs"}, {}},
      {"optcontyes", &StiffenerCase::ManualContinuous, 0, {}, {"ilkc", "imcf", "imcs"}},
      {"opplastno", &StiffenerCase::OnlyMomentCheck, 1, {}, {}},
      {"opplastyes", &StiffenerCase::OnlyMomentCheck, 0, {}, {}},
  };
  for (const OptionClick& click : clicks) {
    const long before = h.window->calculationCount();
    h.control<QRadioButton>(click.option)->click();
    EXPECT_EQ(h.session.record.*click.flag, click.value) << click.option;
    for (const char* box : click.enables) EXPECT_TRUE(enabled(box)) << click.option << " " << box;
    for (const char* box : click.disables) EXPECT_FALSE(enabled(box)) << click.option << " " << box;
    EXPECT_EQ(h.window->calculationCount() - before, 1) << click.option;
  }
  h.window->view().selectListIndex("sstabcont", 1);
  h.control<QRadioButton>("optsnipedno")->click();
  EXPECT_EQ(h.session.record.ManualSniped, 1);
  EXPECT_TRUE(enabled("ilks") && enabled("imsf"));
  h.control<QRadioButton>("optsnipedyes")->click();
  EXPECT_EQ(h.session.record.ManualSniped, 0);
  EXPECT_FALSE(enabled("ilks") || enabled("imsf"));
}

TEST_F(Options, OpeningTheSnipedPageSelectsItsRecommendedValuesAndHidesTheZStarFrame) {
  h.control<QRadioButton>("optcontno")->click();
  h.typeInto("ilkc", "2500");
  h.pressEnter("ilkc");
  h.window->view().selectListIndex("sstabcont", 1);
  EXPECT_EQ(h.session.record.Sniped, 1);
  EXPECT_TRUE(h.control<QRadioButton>("optsnipedyes")->isChecked());
  EXPECT_FALSE(enabled("ilks"));
  EXPECT_FALSE(h.control<QGroupBox>("frz")->isVisibleTo(h.control<QGroupBox>("fr4")));
  // Back on the continuous page the typed values are still chosen and kept.
  h.window->view().selectListIndex("sstabcont", 0);
  EXPECT_EQ(h.session.record.Sniped, 0);
  EXPECT_TRUE(h.control<QRadioButton>("optcontno")->isChecked());
  EXPECT_TRUE(enabled("ilkc"));
  EXPECT_EQ(h.session.record.lkc, 2500);
  EXPECT_EQ(h.box("ilkc")->text().toStdString(), "2500");
  EXPECT_TRUE(h.control<QGroupBox>("frz")->isVisibleTo(h.control<QGroupBox>("fr4")));
}

TEST_F(Options, TheZStarButtonsSetTheModeAndRecalculate) {
  const long before = h.window->calculationCount();
  h.control<QPushButton>("Command4")->click();
  EXPECT_EQ(h.session.record.ZStarOptimize, 1);
  h.control<QPushButton>("Command3")->click();
  EXPECT_EQ(h.session.record.ZStarOptimize, 0);
  EXPECT_EQ(h.window->calculationCount() - before, 2);
}

struct ShownCase {
  const char* name;
  std::int16_t Sniped, ManualContinuous, ManualSniped, OnlyMomentCheck;
  int tab;
  const char* checkedOption;  // the shown page's option
  bool typedBoxesEnabled;     // the shown page's boxes
  std::int16_t ManualSnipedAfter;
  bool zStarFrame;
};

class ShowProjectTable : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ShowProjectTable, BringsTabOptionsBoxesAndFlagsInLine) {
  const ShownCase& s = GetParam();
  TavroWindowHarness h;
  ASSERT_TRUE(h.start());
  auto& c = h.session.record;
  c.Sniped = s.Sniped;
  c.ManualContinuous = s.ManualContinuous;
  c.ManualSniped = s.ManualSniped;
  c.OnlyMomentCheck = s.OnlyMomentCheck;
  c.project = "Jacket";
  c.l = 2500;
  c.lv1 = c.lv2 = 2500;
  c.Sigx2 = -55.25f;
  h.window->showProject();

  EXPECT_EQ(h.control<QTabWidget>("sstabcont")->currentIndex(), s.tab);
  EXPECT_TRUE(h.control<QRadioButton>(s.checkedOption)->isChecked());
  for (const char* box : s.tab == 0 ? std::vector<const char*>{"ilkc", "imcf", "imcs"}
                                    : std::vector<const char*>{"ilks", "imsf"}) {
    EXPECT_EQ(h.box(box)->isEnabled(), s.typedBoxesEnabled) << box;
  }
  EXPECT_EQ(h.control<QRadioButton>("opplastyes")->isChecked(), s.OnlyMomentCheck == 0);
  EXPECT_EQ(h.control<QRadioButton>("opplastno")->isChecked(), s.OnlyMomentCheck != 0);
  EXPECT_EQ(c.ManualSniped, s.ManualSnipedAfter);
  EXPECT_EQ(h.control<QGroupBox>("frz")->isVisibleTo(h.control<QGroupBox>("fr4")), s.zStarFrame);
  EXPECT_EQ(h.box("iproj")->text().toStdString(), "Jacket");
  EXPECT_EQ(h.box("il")->text().toStdString(), "2500");
  EXPECT_EQ(h.box("isigx2")->text().toStdString(), "-55.3");
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, ShowProjectTable,
    ::testing::Values(ShownCase{"ContinuousRecommended", 0, 0, 0, 0, 0, "optcontyes", false, 0, true},
                      // A continuous case with recommended values clears the sniped choice.
                      ShownCase{"ContinuousRecommendedClearsSniped", 0, 0, 1, 1, 0, "optcontyes", false, 0, true},
                      ShownCase{"ContinuousTyped", 0, 1, 1, 0, 0, "optcontno", true, 1, true},
                      ShownCase{"SnipedRecommended", 1, 1, 0, 1, 1, "optsnipedyes", false, 0, false},
                      ShownCase{"SnipedTyped", 1, 0, 1, 0, 1, "optsnipedno", true, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A box being edited when a case is shown keeps the new case's value: the option handlers'
// recalculations move the focus, and that must not store the old text into the new case.
TEST_F(Options, ShowingACaseNeverStoresABoxesOldText) {
  h.typeInto("it", "33");
  auto& c = h.session.record;
  c.t = 14;
  c.lv1 = 100;  // the recalculation corrects it and takes the focus to ilv1
  c.ManualContinuous = 1;
  h.window->showProject();
  EXPECT_EQ(c.t, 14);
  EXPECT_EQ(h.box("it")->text().toStdString(), "14.0");
}

}  // namespace
}  // namespace stiffener::testing
