// The material dialog of the girder program: the grade lists, the yield-strength boxes of the
// user-defined grades, E and gm with their limits, the Enter chain and OK.
#include <QComboBox>
#include <QPushButton>

#include "girder/app/material_dialog.h"
#include "girder/app/tests/support/durva_window_fixture.h"
#include "platform/qt/numeric_field.h"

namespace durva::testing {
namespace {

constexpr std::int16_t kUserGrade = 4;  // the last row of the fixture tables

class MaterialDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(h.start()); }

  // Opens the dialog from the menu and runs `steps` on it while it is shown and active.
  void withDialog(std::function<void(MaterialDialog&)> steps) {
    h.modal.script = [steps](QDialog& d) {
      d.show();
      QApplication::setActiveWindow(&d);
      EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
      auto& dialog = static_cast<MaterialDialog&>(d);
      dialog.activate();
      steps(dialog);
      return 0;
    };
    h.window->menuAction("mnumat")->trigger();
    EXPECT_EQ(h.modal.runs, 1);
  }
  static std::string text(MaterialDialog& d, const char* box) { return d.box(box)->text().toStdString(); }
  static std::string focus() {
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName().toStdString() : std::string();
  }
  static void type(MaterialDialog& d, const char* box, const QString& value) {
    {
      const platform::InputBox::SuppressLeaving quiet;
      d.box(box)->setFocus(Qt::MouseFocusReason);
    }
    d.box(box)->selectAll();
    QTest::keyClicks(d.box(box), value);
  }
  static void enter(MaterialDialog& d, const char* box) { QTest::keyClick(d.box(box), Qt::Key_Return); }

  DurvaWindowHarness h;
};

TEST_F(MaterialDialogTest, TableGradesShowTheirValuesInDisabledBoxes) {
  withDialog([this](MaterialDialog& d) {
    EXPECT_EQ(d.windowTitle().toStdString(), "Material");
    EXPECT_EQ(d.plateGrades()->count(), 5);
    EXPECT_EQ(d.girderGrades()->count(), 5);
    EXPECT_EQ(d.plateGrades()->currentIndex(), 2);
    EXPECT_EQ(d.girderGrades()->currentText().toStdString(), "S355");
    EXPECT_FALSE(d.box("ifyp")->isEnabled());
    EXPECT_FALSE(d.box("ifys")->isEnabled());
    EXPECT_EQ(text(d, "ifyp"), "345");
    EXPECT_EQ(text(d, "ie"), "2.10E+5");
    EXPECT_EQ(text(d, "igm"), "1.15");
    EXPECT_EQ(focus(), "cbofyp");
    EXPECT_FALSE(d.okButton()->autoDefault());
  });
  EXPECT_TRUE(h.notifier.messages.empty());
}

TEST_F(MaterialDialogTest, UserDefinedGradesKeepTheirTypedStrengths) {
  h.session.record.plateGrade = kUserGrade;
  h.session.record.girderGrade = kUserGrade;
  h.session.record.fyp = 50;
  h.session.record.fyg = 420;
  withDialog([](MaterialDialog& d) {
    EXPECT_TRUE(d.box("ifyp")->isEnabled());
    EXPECT_TRUE(d.box("ifyp")->font().bold());
    EXPECT_EQ(text(d, "ifyp"), "050");
    EXPECT_EQ(focus(), "ifyp");
    EXPECT_TRUE(d.box("ifys")->isEnabled());
    EXPECT_TRUE(d.box("ifys")->font().bold());
    EXPECT_EQ(text(d, "ifys"), "420");
  });
  EXPECT_EQ(h.session.record.fyp, 50.0f);
  EXPECT_EQ(h.session.record.fyg, 420.0f);
}

TEST_F(MaterialDialogTest, AGradeBeyondTheTableCountsAsTheUserDefinedGrade) {
  h.session.record.plateGrade = 25;  // from a file written while the table held more rows
  h.session.record.fyp = 290;
  withDialog([](MaterialDialog& d) {
    EXPECT_EQ(d.plateGrades()->currentIndex(), d.plateGrades()->count() - 1);
    EXPECT_TRUE(d.box("ifyp")->isEnabled());
  });
  EXPECT_EQ(h.session.record.plateGrade, kUserGrade);
  EXPECT_EQ(h.session.record.fyp, 290.0f);
}

TEST_F(MaterialDialogTest, ChoosingAGradeRecalculatesAndTheUserGradeKeepsThePreviousStrength) {
  withDialog([this](MaterialDialog& d) {
    const long runs = h.window->calculationCount();
    d.plateGradeChosen(kUserGrade);
    EXPECT_EQ(h.session.record.plateGrade, kUserGrade);
    EXPECT_EQ(h.session.record.fyp, 345.0f);
    EXPECT_TRUE(d.box("ifyp")->isEnabled());
    EXPECT_GT(h.window->calculationCount(), runs);
    d.plateGradeChosen(0);
    EXPECT_EQ(h.session.record.fyp, 225.0f);  // S235 for 20 mm
    EXPECT_FALSE(d.box("ifyp")->isEnabled());
    EXPECT_TRUE(d.box("ifyp")->font().bold()) << "the bold weight is not taken back";
    EXPECT_EQ(text(d, "ifyp"), "225");
  });
}

TEST_F(MaterialDialogTest, YieldStrengthModulusAndFactorLimits) {
  h.session.record.plateGrade = kUserGrade;
  withDialog([this](MaterialDialog& d) {
    type(d, "ifyp", "49.6");
    enter(d, "ifyp");
    EXPECT_EQ(text(d, "ifyp"), "50");
    EXPECT_EQ(h.notifier.texts().back(), " 50 <= fyp <= 2000 ");
    EXPECT_EQ(h.session.record.fyp, 49.6f);
    EXPECT_EQ(focus(), "ifyp");
    enter(d, "ifyp");
    EXPECT_EQ(h.session.record.fyp, 50.0f);
    EXPECT_EQ(focus(), "cbofys");

    h.notifier.messages.clear();
    type(d, "ie", "999.6");
    enter(d, "ie");
    EXPECT_TRUE(h.notifier.messages.empty());
    EXPECT_EQ(h.session.record.E, 1000.0f) << "the leaving after Enter reads the rewritten 1.00E+3";
    EXPECT_EQ(focus(), "igm");
    type(d, "ie", "999.4");
    enter(d, "ie");
    EXPECT_EQ(text(d, "ie"), "9.99E+2");
    EXPECT_EQ(h.notifier.texts().back(), " 1000 <= E-modulus ");

    h.notifier.messages.clear();
    type(d, "igm", "2.01");
    enter(d, "igm");
    EXPECT_EQ(h.notifier.texts().back(), " 0.20 <= Material Factor <= 2.0 ");
    QTest::keyClick(d.box("igm"), Qt::Key_Tab);
    EXPECT_EQ(h.notifier.texts().back(), " 0.2 < Material Factor < 2.0 ");
    for (const char* accepted : {"0.2", "2.0"}) {
      h.notifier.messages.clear();
      type(d, "igm", accepted);
      enter(d, "igm");
      EXPECT_TRUE(h.notifier.messages.empty()) << accepted;
      EXPECT_EQ(focus(), "cbofyp") << accepted;
    }
  });
}

TEST_F(MaterialDialogTest, EnterRunsThroughTheListsAndBoxes) {
  withDialog([](MaterialDialog& d) {
    d.plateGrades()->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(d.plateGrades(), Qt::Key_Return);
    EXPECT_EQ(focus(), "cbofys");
    QTest::keyClick(d.girderGrades(), Qt::Key_Return);
    EXPECT_EQ(focus(), "ie");
    enter(d, "ie");
    EXPECT_EQ(focus(), "igm");
    enter(d, "igm");
    EXPECT_EQ(focus(), "cbofyp");
  });
}

TEST_F(MaterialDialogTest, OkWithARejectedStrengthClosesKeepsItAndSkipsTheBand) {
  h.session.record.plateGrade = kUserGrade;
  bool closed = false;
  withDialog([&closed](MaterialDialog& d) {
    d.box("ifyp")->setText("30");
    d.okButton()->click();
    closed = d.result() == QDialog::Accepted;
  });
  EXPECT_TRUE(closed);
  ASSERT_FALSE(h.notifier.messages.empty());
  EXPECT_EQ(h.notifier.texts().front(), " 50 <= fyp <= 2000 ");
  EXPECT_EQ(h.session.record.fyp, 30.0f);
}

TEST_F(MaterialDialogTest, OkWithOnlyTheFactorRejectedStillReadsThePlateBand) {
  withDialog([this](MaterialDialog& d) {
    h.session.record.t = 50;  // thickness changed behind the dialog: OK takes its band
    d.box("igm")->setText("3");
    d.okButton()->click();
  });
  EXPECT_EQ(h.notifier.texts().back(), " 0.2 < Material Factor < 2.0 ");
  EXPECT_EQ(h.session.record.gm, 3.0f);
  EXPECT_EQ(h.session.record.fyp, 335.0f);  // S355 for 50 mm
}

}  // namespace
}  // namespace durva::testing
