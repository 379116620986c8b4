// Typing into the number boxes of the fenra2 window: one table of entries (box, text, Enter or
// Tab) with the messages, the stored value, the box text, the focus owner and whether the case
// was recalculated, from the start-up case.
#include <ostream>
#include <vector>

#include "freeedgeplate/app/tests/support/fenra2_window_fixture.h"

namespace fenra2::testing {
namespace {

enum class Key { Enter, Tab };

constexpr double F(double v) { return static_cast<double>(static_cast<float>(v)); }

struct Entry {
  const char* box;
  const char* text;
  Key key;
  std::vector<std::string> messages;
  double (*field)(const freeedgeplate::FreeEdgePlateCase&);
  double stored;
  const char* shown;
  const char* focus;
  bool recalculates;
};

std::ostream& operator<<(std::ostream& os, const Entry& e) {
  return os << e.box << " \"" << e.text << "\" " << (e.key == Key::Enter ? "Enter" : "Tab");
}

#define FIELD(name) [](const freeedgeplate::FreeEdgePlateCase& c) { return static_cast<double>(c.name); }

const std::vector<Entry> kEntries = {
    // Width: Enter moves on to t, leaving recalculates, also with a rejected value.
    {"ib", "600", Key::Enter, {}, FIELD(s), 600, "600", "it", true},
    {"ib", "40", Key::Enter, {" 50 <= b "}, FIELD(s), 40, "40", "ib", false},
    {"ib", "40", Key::Tab, {" 50 <= b "}, FIELD(s), 40, "40", "ib", true},
    // Thickness: compared in single precision; 0.1 itself passes.
    {"it", "0.1", Key::Enter, {}, FIELD(t), F(0.1), "0.1", "isigx1", true},
    {"it", "0.05", Key::Enter, {" 0.1 <= t "}, FIELD(t), F(0.05), "0.1", "it", false},
    {"it", "0.05", Key::Tab, {" 0.1 <= t "}, FIELD(t), F(0.05), "0.1", "it", true},
    // Material factor: both ends accepted.
    {"igm", "0.5", Key::Enter, {}, FIELD(gm), 0.5, "0.50", "ib", true},
    {"igm", "2.5", Key::Enter, {}, FIELD(gm), 2.5, "2.50", "ib", true},
    {"igm", "0.49", Key::Enter, {" 0.5 < gm < 2.5 "}, FIELD(gm), F(0.49), "0.49", "igm", false},
    {"igm", "2.51", Key::Tab, {" 0.5 < gm < 2.5 "}, FIELD(gm), F(2.51), "2.51", "igm", true},
    // E is checked as the box shows it, at three significant digits; leaving reads the
    // rewritten box back, so 1004 is kept as 1000.
    {"ie", "1004", Key::Enter, {}, FIELD(E), 1000, "1.00E+3", "igm", true},
    {"ie", "1004", Key::Tab, {}, FIELD(E), 1004, "1.00E+3", "igm", true},
    {"ie", "999", Key::Enter, {" 1000 <= E-modulus "}, FIELD(E), 999, "9.99E+2", "ie", false},
    {"ie", "999", Key::Tab, {" 1000 <= E-modulus "}, FIELD(E), 999, "9.99E+2", "ie", true},
    {"ie", "210000.5", Key::Enter, {}, FIELD(E), 210000, "2.10E+5", "igm", true},
    // Beyond the field's range: refused as a mismatch, nothing changes.
    {"ie", "3e9", Key::Enter, {"Input string mismatch "}, FIELD(E), 210000, "3e9", "ie", false},
    // Stress: 0 passes, tension is reported and still checked on leaving.
    {"isigx1", "0", Key::Enter, {}, FIELD(Sigx), 0, "0.0", "iproj", true},
    {"isigx1", "5", Key::Enter, {" Sigx < 0  (compression stress) "}, FIELD(Sigx), 5, "5.0", "isigx1", false},
    {"isigx1", "5", Key::Tab, {" Sigx < 0  (compression stress) "}, FIELD(Sigx), 5, "5.0", "isigx1", true},
    {"isigx1", "-120,25", Key::Tab, {}, FIELD(Sigx), F(-120.25), "-120.3", "iproj", true},
    // A point system reads what it can and 0 for the rest.
    {"ib", "abc", Key::Tab, {" 50 <= b "}, FIELD(s), 0, "00", "ib", true},
};

class BoxEntries : public ::testing::TestWithParam<Entry> {};

TEST_P(BoxEntries, StoreReformatCheckAndRecalculate) {
  const Entry& e = GetParam();
  Fenra2WindowHarness h;
  ASSERT_TRUE(h.start());
  const long before = h.window->calculationCount();
  h.typeInto(e.box, QString::fromUtf8(e.text));
  if (e.key == Key::Enter) h.pressEnter(e.box);
  else h.pressTab(e.box);

  EXPECT_EQ(h.notifier.texts(), e.messages);
  EXPECT_EQ(e.field(h.session.record), e.stored);
  EXPECT_EQ(h.text(e.box), e.shown);
  EXPECT_EQ(h.focusName(), e.focus);
  EXPECT_EQ(h.window->calculationCount() > before, e.recalculates);
}

INSTANTIATE_TEST_SUITE_P(Fenra2, BoxEntries, ::testing::ValuesIn(kEntries));

TEST(Fenra2Boxes, ARejectedStressIsStillChecked) {
  Fenra2WindowHarness h;
  ASSERT_TRUE(h.start());
  h.typeInto("isigx1", "5");
  h.pressTab("isigx1");
  EXPECT_LT(h.session.record.UF, 0);
  EXPECT_EQ(h.text("oufb"), "-0.04");
}

TEST(Fenra2Boxes, ARejectedModulusIsStillCheckedOnLeaving) {
  Fenra2WindowHarness h;
  ASSERT_TRUE(h.start());
  h.typeInto("ie", "999");
  h.pressTab("ie");
  EXPECT_EQ(h.session.record.E, 999);
  // E = 999 makes the plate very slender: a failing usage factor.
  EXPECT_GT(h.session.record.UF, 1);
}

TEST(Fenra2Boxes, ThicknessTakesTheYieldStrengthOfItsBand) {
  Fenra2WindowHarness h;
  ASSERT_TRUE(h.start());
  h.typeInto("it", "41");
  h.pressEnter("it");
  EXPECT_EQ(h.session.record.fy, 215);
  EXPECT_EQ(h.text("ifyk"), "215");
  EXPECT_EQ(h.focusName(), "isigx1");
  // The check follows the new strength once the box was left.
  freeedgeplate::FreeEdgePlateCase expected = h.session.record;
  freeedgeplate::Calculate(expected);
  EXPECT_EQ(h.session.record.UF, expected.UF);

  // Also a rejected thickness sets the strength of its band.
  h.typeInto("it", "0.05");
  h.pressTab("it");
  EXPECT_EQ(h.session.record.fy, 235);
}

TEST(Fenra2Boxes, OnACommaSystemANonNumberIsAMismatch) {
  Fenra2WindowHarness h({"1,1"});
  ASSERT_TRUE(h.start());
  const long before = h.window->calculationCount();
  h.typeInto("ib", "abc");
  h.pressTab("ib");
  EXPECT_EQ(h.notifier.texts(), std::vector<std::string>{"Input string mismatch "});
  EXPECT_EQ(h.session.record.s, 500);
  EXPECT_EQ(h.focusName(), "ib");
  EXPECT_EQ(h.window->calculationCount(), before);
}

TEST(Fenra2Boxes, EnterRunsTheWholeChain) {
  Fenra2WindowHarness h;
  ASSERT_TRUE(h.start());
  const char* chain[] = {"iproj", "iident", "cbofyk", "ie", "igm", "ib", "it", "isigx1", "iproj"};
  {
    const platform::InputBox::SuppressLeaving quiet;
    h.box("iproj")->setFocus(Qt::MouseFocusReason);
  }
  for (std::size_t i = 0; i + 1 < std::size(chain); ++i) {
    ASSERT_EQ(h.focusName(), chain[i]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(h.focusName(), chain[i + 1]) << "after " << chain[i];
  }
  EXPECT_TRUE(h.notifier.messages.empty());
}

TEST(Fenra2Boxes, TextBoxesKeepAnApostropheForADoubleQuote) {
  Fenra2WindowHarness h;
  ASSERT_TRUE(h.start());
  h.typeInto("iproj", "Leg \"B\"");
  h.pressEnter("iproj");
  EXPECT_EQ(h.session.record.project, "Leg 'B'");
  EXPECT_EQ(h.text("iproj"), "Leg 'B'");
  EXPECT_EQ(h.focusName(), "iident");
}

TEST(Fenra2Boxes, AWidthOfZeroIsReportedAndNoResultStands) {
  Fenra2WindowHarness h;
  ASSERT_TRUE(h.start());
  h.typeInto("ib", "0");
  h.pressTab("ib");
  EXPECT_EQ(h.notifier.texts(), std::vector<std::string>{" 50 <= b "});
  EXPECT_EQ(h.text("oufb"), "-");
  EXPECT_EQ(h.text("osigxrd"), "-");
  auto* error = h.window->findChild<QLabel*>("oerror");
  EXPECT_TRUE(error->isVisible());
  EXPECT_NE(error->text().toStdString().find("the plate width s is 0 mm"), std::string::npos);
  EXPECT_EQ(h.window->findChild<QLabel*>("oufb")->palette().color(QPalette::Window), QColor(255, 0, 0));
  // A good value clears the error.
  h.typeInto("ib", "500");
  h.pressEnter("ib");
  EXPECT_EQ(h.text("oufb"), "0.81");
  EXPECT_FALSE(error->isVisible());
}

// Grade list: a table grade gives fy without recalculating; the user's own grade opens the box.
TEST(Fenra2Grades, ATableGradeSetsFyButNotTheResults) {
  Fenra2WindowHarness h;
  ASSERT_TRUE(h.start());
  const long before = h.window->calculationCount();
  h.chooseGrade(2);
  EXPECT_EQ(h.session.record.grade, 2);
  EXPECT_EQ(h.session.record.fy, 345);
  EXPECT_EQ(h.text("ifyk"), "345");
  EXPECT_FALSE(h.box("ifyk")->isEnabled());
  EXPECT_EQ(h.window->calculationCount(), before);
  EXPECT_EQ(h.text("oufb"), "0.81");
  // Leaving any box brings the results up to date.
  h.typeInto("ib", "500");
  h.pressTab("ib");
  EXPECT_EQ(h.text("oufb"), "0.63");
}

TEST(Fenra2Grades, TheUserDefinedGradeOpensTheFyBox) {
  Fenra2WindowHarness h;
  ASSERT_TRUE(h.start());
  h.chooseGrade(3);
  EXPECT_EQ(h.session.record.grade, 3);
  EXPECT_TRUE(h.box("ifyk")->isEnabled());
  EXPECT_TRUE(h.box("ifyk")->font().bold());
  EXPECT_EQ(h.focusName(), "ifyk");
  EXPECT_EQ(h.session.record.fy, 225);  // kept until one is typed

  h.typeInto("ifyk", "355");
  h.pressEnter("ifyk");
  EXPECT_EQ(h.focusName(), "ie");
  EXPECT_EQ(h.session.record.fy, 355);
  EXPECT_EQ(h.text("oufb"), "0.62");
  // fy typed for the user's own grade survives a change of thickness.
  h.typeInto("it", "41");
  h.pressEnter("it");
  EXPECT_EQ(h.session.record.fy, 355);

  // Out of its range: reported, kept and checked.
  h.typeInto("ifyk", "2001");
  h.pressTab("ifyk");
  EXPECT_EQ(h.notifier.texts().back(), " 50 <= fyk <= 2000 ");
  EXPECT_EQ(h.session.record.fy, 2001);
  // Beyond 16 bits: refused as a mismatch, nothing changes.
  h.typeInto("ifyk", "40000");
  h.pressEnter("ifyk");
  EXPECT_EQ(h.notifier.texts().back(), "Input string mismatch ");
  EXPECT_EQ(h.session.record.fy, 2001);
}

TEST(Fenra2Grades, EnterInTheListMovesToE) {
  Fenra2WindowHarness h;
  ASSERT_TRUE(h.start());
  h.gradeList()->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(h.gradeList(), Qt::Key_Return);
  EXPECT_EQ(h.focusName(), "ie");
}

}  // namespace
}  // namespace fenra2::testing
