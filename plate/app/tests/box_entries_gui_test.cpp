// The number boxes as a user meets them: Enter and leaving, limits and their messages, the
// parsing of typed numbers, the grade list and what each box recalculates or redraws.
#include <QComboBox>
#include <QLabel>

#include "plate/app/tests/support/fenra1_window_fixture.h"

namespace fenra1::testing {
namespace {

struct EntryCase {
  const char* box;
  const char* typed;
  const char* message;  // "" when accepted
  const char* shown;    // the box's text afterwards
};

void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.box << " <- \"" << c.typed << "\""; }

class EnterInABox : public ::testing::TestWithParam<EntryCase> {};

TEST_P(EnterInABox, StoresReformatsAndChecksTheLimit) {
  const EntryCase& e = GetParam();
  Fenra1Harness h;
  ASSERT_TRUE(h.start());
  h.typeInto(e.box, e.typed);
  h.pressEnter(e.box);
  if (*e.message == '\0') {
    EXPECT_TRUE(h.notifier.messages.empty()) << h.notifier.messages[0].text;
    EXPECT_NE(h.focusName(), e.box) << "an accepted value moves on";
  } else {
    ASSERT_FALSE(h.notifier.messages.empty());
    EXPECT_EQ(h.notifier.messages[0].text, e.message);
    EXPECT_EQ(h.notifier.messages[0].icon, platform::MessageIcon::Exclamation);
    EXPECT_EQ(h.focusName(), e.box) << "a rejected value keeps the focus";
  }
  EXPECT_EQ(h.text(e.box), e.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, EnterInABox,
    ::testing::Values(EntryCase{"igm", "0.5", "", "0.50"}, EntryCase{"igm", "2.5", "", "2.50"},
                      EntryCase{"igm", "0.49", " 0.5 < gm < 2.5 ", "0.49"},
                      EntryCase{"igm", "2.51", " 0.5 < gm < 2.5 ", "2.51"},
                      EntryCase{"ia", "40", " 50 <= a ", "40"}, EntryCase{"ia", "800", " a >= b ", "800"},
                      EntryCase{"ia", "abc", " 50 <= a ", "00"}, EntryCase{"ib", "3000", "", "3000"},
                      EntryCase{"ib", "49", " 50 <= b ", "49"}, EntryCase{"ie", "999", " 1000 <= E-modulus ", "9.99E+2"},
                      EntryCase{"ie", "1000", "", "1.00E+3"}, EntryCase{"ie", "999.6", "", "1.00E+3"},
                      EntryCase{"it", "0.1", "", "0.1"}, EntryCase{"it", "0.09", " 0.1 <= t ", "0.1"},
                      EntryCase{"ip", "-0.01", " 0 <= p ", "-0.010"}, EntryCase{"ip", "0,1", "", "0.100"},
                      EntryCase{"isigx1", "1 2", "", "12.0"}, EntryCase{"itau", "  -50", "", "-50.0"}),
    [](const auto& info) { return std::to_string(info.index) + "_" + info.param.box; });

TEST(Fenra1Boxes, ATypedValueReachesTheCaseAsASingleAndRecalculates) {
  Fenra1Harness h;
  ASSERT_TRUE(h.start());
  const long before = h.window->calculationCount();
  h.enterAndLeave("isigx1", "-100.1");
  EXPECT_EQ(h.session.record.Sigx1, static_cast<double>(-100.1f));
  EXPECT_GT(h.window->calculationCount(), before);
  EXPECT_EQ(h.session.record.PlateStressCase, 2);
}

TEST(Fenra1Boxes, OnACommaSystemANonNumberIsAMismatchAndTheFieldStays) {
  Fenra1Harness h({.systemOnePointOne = "1,1"});
  ASSERT_TRUE(h.start());
  const long before = h.window->calculationCount();
  h.typeInto("ia", "abc");
  h.pressEnter("ia");
  ASSERT_EQ(h.notifier.texts().size(), 1u);
  EXPECT_EQ(h.notifier.texts()[0], "Input string mismatch ");
  EXPECT_EQ(h.session.record.l, 2000.0f);
  EXPECT_EQ(h.focusName(), "ia");
  h.pressTab("ia");
  EXPECT_EQ(h.session.record.l, 2000.0f);
  EXPECT_EQ(h.window->calculationCount(), before) << "nothing recalculated";

  h.notifier.messages.clear();
  h.enterAndLeave("ia", "2500,5");
  EXPECT_TRUE(h.notifier.messages.empty());
  EXPECT_EQ(h.session.record.l, 2500.5f);
}

TEST(Fenra1Boxes, ARejectedModulusIsKeptButNotRecalculatedOnLeaving) {
  Fenra1Harness h;
  ASSERT_TRUE(h.start());
  const long before = h.window->calculationCount();
  h.enterAndLeave("ie", "999");
  EXPECT_EQ(h.session.record.E, 999);
  EXPECT_EQ(h.window->calculationCount(), before);
  h.notifier.messages.clear();
  h.enterAndLeave("ie", "205000");
  EXPECT_EQ(h.session.record.E, 205000);
  EXPECT_TRUE(h.notifier.messages.empty());
  EXPECT_GT(h.window->calculationCount(), before);
}

TEST(Fenra1Boxes, ARejectedLengthStaysAndIsCheckedWith) {
  Fenra1Harness h;
  ASSERT_TRUE(h.start());
  const long before = h.window->calculationCount();
  h.enterAndLeave("ia", "800");
  EXPECT_EQ(h.session.record.l, 800.0f);
  EXPECT_GT(h.window->calculationCount(), before) << "the check runs with the rejected value";
  EXPECT_EQ(h.notifier.texts().front(), " a >= b ");
}

TEST(Fenra1Boxes, TheYieldStrengthFollowsTheThicknessEvenWhenTheThicknessIsRejected) {
  Fenra1Harness h;
  ASSERT_TRUE(h.start());
  h.enterAndLeave("it", "20");
  EXPECT_EQ(h.session.record.fy, 345);
  EXPECT_EQ(h.text("ify"), "345");
  EXPECT_EQ(h.text("it"), "20.0");
  h.enterAndLeave("it", "0.05");
  EXPECT_EQ(h.notifier.texts().front(), " 0.1 <= t ");
  EXPECT_EQ(h.session.record.t, 0.05f) << "a rejected value stays in the case";
  EXPECT_EQ(h.session.record.fy, 355);
}

TEST(Fenra1Boxes, TheUserGradeOpensTheFyBoxAndAnotherGradeClosesIt) {
  Fenra1Harness h;
  ASSERT_TRUE(h.start());
  QLineEdit* ify = h.box("ify");
  h.chooseGrade(4);
  EXPECT_EQ(h.session.record.grade, 4);
  EXPECT_TRUE(ify->isEnabled());
  EXPECT_TRUE(ify->font().bold());
  EXPECT_EQ(h.focusName(), "ify");
  EXPECT_EQ(h.session.record.fy, 355) << "fy waits for a typed value";

  h.typeInto("ify", "49.6");
  h.pressEnter("ify");
  EXPECT_TRUE(h.notifier.messages.empty());
  EXPECT_EQ(h.session.record.fy, 50);
  EXPECT_EQ(h.text("ify"), "50");
  EXPECT_EQ(h.focusName(), "ie");

  // The user's fy survives a change of thickness.
  h.enterAndLeave("it", "30");
  EXPECT_EQ(h.session.record.fy, 50);

  h.enterAndLeave("ify", "2001");
  EXPECT_EQ(h.notifier.texts().front(), " 50 <= fy <= 2000 ");
  EXPECT_EQ(h.session.record.fy, 2001);

  h.chooseGrade(1);
  EXPECT_EQ(h.session.record.fy, 265);
  EXPECT_EQ(h.text("ify"), "265");
  EXPECT_FALSE(ify->isEnabled());
  EXPECT_TRUE(ify->font().bold()) << "the bold text stays";
}

TEST(Fenra1Boxes, AYieldStrengthBeyondItsFieldIsAMismatchNotAQuietNothing) {
  Fenra1Harness h;
  ASSERT_TRUE(h.start());
  h.chooseGrade(4);
  h.typeInto("ify", "40000");
  h.pressEnter("ify");
  ASSERT_EQ(h.notifier.texts().size(), 1u);
  EXPECT_EQ(h.notifier.texts()[0], "Input string mismatch ");
  EXPECT_EQ(h.session.record.fy, 355);
  EXPECT_EQ(h.focusName(), "ify");
}

TEST(Fenra1Boxes, EnterWalksTheBoxesInTheirOrder) {
  Fenra1Harness h;
  ASSERT_TRUE(h.start());
  const char* order[] = {"iproj", "iident", "cbofy", "ie", "igm", "ia", "ib", "it", "isigx1",
                         "isigx2", "isigy1", "isigy3", "itau", "ip", "iproj"};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
    ASSERT_EQ(h.focusName(), order[i]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  }
  EXPECT_EQ(h.focusName(), "iproj");
  EXPECT_TRUE(h.notifier.messages.empty());
}

TEST(Fenra1Boxes, ADoubleQuoteInATextBoxBecomesAnApostrophe) {
  Fenra1Harness h;
  ASSERT_TRUE(h.start());
  h.typeInto("iproj", "Deck \"A\"");
  h.pressEnter("iproj");
  EXPECT_EQ(h.session.record.project, "Deck 'A'");
  EXPECT_EQ(h.focusName(), "iident");
}

TEST(Fenra1Boxes, AStressBoxRedrawsTheSketchAndTheShearBoxDoesNot) {
  Fenra1Harness h;
  ASSERT_TRUE(h.start());
  QApplication::processEvents();
  int drawn = h.sketchDrawings;
  h.enterAndLeave("itau", "10");
  QApplication::processEvents();
  EXPECT_EQ(h.sketchDrawings, drawn);
  h.enterAndLeave("isigy1", "-20");
  QApplication::processEvents();
  EXPECT_GT(h.sketchDrawings, drawn);
}

TEST(Fenra1Boxes, AUsageFactorAboveOneTurnsLightRed) {
  Fenra1Harness h;
  ASSERT_TRUE(h.start());
  auto* oufbu = h.window->findChild<QLabel*>("oufbu");
  EXPECT_EQ(oufbu->palette().color(oufbu->backgroundRole()), QColor(255, 255, 255));
  h.enterAndLeave("isigx1", "-200");
  h.enterAndLeave("isigx2", "-200");
  EXPECT_GT(h.session.record.UFbu, 1.0);
  EXPECT_EQ(oufbu->palette().color(oufbu->backgroundRole()), QColor(255, 0, 0));
}

TEST(Fenra1Boxes, ACalculationThatFailsIsShownNotLeftWithOldResults) {
  Fenra1Harness h;
  ASSERT_TRUE(h.start());
  h.enterAndLeave("itau", "250");  // above fy / sqrt(3)
  auto* error = h.window->findChild<QLabel*>("oerror");
  EXPECT_TRUE(error->isVisible());
  EXPECT_NE(error->text().toStdString().find("Ct"), std::string::npos);
  EXPECT_EQ(h.text("oufbu"), "-");
  h.enterAndLeave("itau", "20");
  EXPECT_FALSE(error->isVisible());
  EXPECT_NE(h.text("oufbu"), "-");
}

TEST(Fenra1Boxes, TheTransverseMessageDuringARunStartsNoOtherRun) {
  Fenra1Harness h;
  ASSERT_TRUE(h.start());
  h.enterAndLeave("isigy1", "-300");
  h.notifier.messages.clear();
  const long before = h.window->calculationCount();
  h.enterAndLeave("isigy3", "-300");
  ASSERT_FALSE(h.notifier.messages.empty());
  EXPECT_EQ(h.notifier.messages.back().text, " cy - neg root: Sigy-stress too high");
  EXPECT_EQ(h.notifier.messages.back().icon, platform::MessageIcon::Information);
  EXPECT_EQ(h.window->calculationCount(), before + 1);
  EXPECT_EQ(h.session.record.Cy, 0.0001);
}

}  // namespace
}  // namespace fenra1::testing
