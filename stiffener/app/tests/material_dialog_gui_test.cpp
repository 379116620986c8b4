// The material dialog, driven offscreen: grade choices, the four number boxes with their limits,
// icons and recalculations, and OK's final check.
#include "stiffener/app/material_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/fakes/recording_notifier.h"
#include "platform/core/fakes/recording_view_port.h"
#include "platform/core/fakes/scripted_modal_runner.h"
#include "platform/qt/numeric_field.h"
#include "stiffener/engine/calculate.h"
#include "stiffener/engine/grade_tables.h"
#include "stiffener/engine/section_properties.h"

namespace stiffener {
namespace {

using platform::MessageIcon;

MaterialGrade grade(const char* name, float fy) {
  return {name, {fy, 16, fy - 10, 40, fy - 20, 63, fy - 30, 80, fy - 40, 100, fy - 50, 150, fy - 60}};
}

class MaterialDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDefaults(record());
    session.mainForm = &main;
    session.notifier = &calculation;
    session.plateGrades.rows = {grade("S235", 235), grade("S275", 275), grade("S355", 355), grade("User defined", 0)};
    session.stiffenerGrades.rows = session.plateGrades.rows;
    ApplyPlateGrade(session, record().plateGrade);
    SelectStiffenerProfile(session, record().ProfileType);
    Calculate(session);
    main.clearLog();
  }

  int open(std::function<int(MaterialDialog&)> script) {
    runner.script = [&script](QDialog& d) { return script(static_cast<MaterialDialog&>(d)); };
    return RunMaterialDialog(DialogHost{session, messages, [this](QDialog& d) { return runner.run(d); },
                                        [this] { Calculate(session); }, nullptr});
  }

  static void showActive(QDialog& dialog) {
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  }

  static std::string focusName() {
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "";
  }

  StiffenerCase& record() { return session.record; }

  StiffenerSession session;
  platform::RecordingViewPort main;
  platform::RecordingNotifier messages;
  platform::RecordingNotifier calculation;
  platform::ScriptedModalRunner runner;
};

struct Message {
  std::string text;
  MessageIcon icon;
  friend bool operator==(const Message&, const Message&) = default;
};

std::ostream& operator<<(std::ostream& out, const Message& m) {
  return out << '"' << m.text << '"' << (m.icon == MessageIcon::Information ? " (information)" : "");
}

struct BoxEntry {
  const char* name;
  const char* box;
  const char* typed;
  Qt::Key key;
  std::vector<Message> messages;
  bool recalculated;
  const char* focus;
  float StiffenerCase::*field;
  float stored;
};

class MaterialBox : public MaterialDialogTest, public ::testing::WithParamInterface<BoxEntry> {};

TEST_P(MaterialBox, EntryGivesMessageIconAndRecalculation) {
  const BoxEntry& p = GetParam();
  // The user-defined grades, so that both yield-strength boxes take input.
  record().plateGrade = 3;
  record().stiffenerGrade = 3;
  std::vector<Message> shown;
  bool recalculated = false;
  std::string focus;
  open([&](MaterialDialog& d) {
    showActive(d);
    platform::NumericField* box = d.box(p.box);
    box->setFocus(Qt::OtherFocusReason);
    box->clear();
    messages.messages.clear();
    main.clearLog();
    QTest::keyClicks(box, QString::fromUtf8(p.typed));
    QTest::keyClick(box, p.key);
    for (const auto& m : messages.messages) shown.push_back({m.text, m.icon});
    recalculated = !main.log().empty();
    focus = focusName();
    d.reject();
    return d.result();
  });
  EXPECT_EQ(shown, p.messages);
  EXPECT_EQ(recalculated, p.recalculated);
  EXPECT_EQ(focus, p.focus);
  EXPECT_EQ(record().*p.field, p.stored);
}

constexpr MessageIcon kExcl = MessageIcon::Exclamation;
constexpr MessageIcon kInfo = MessageIcon::Information;

INSTANTIATE_TEST_SUITE_P(
    Limits, MaterialBox,
    ::testing::Values(
        BoxEntry{"FypAboveOnEnter", "ifyp", "3000", Qt::Key_Return, {{" 50 <= fyp <= 2000 ", kExcl}}, false, "ifyp",
                 &StiffenerCase::fyp, 3000},
        BoxEntry{"FypAtUpperLimit", "ifyp", "2000", Qt::Key_Return, {}, true, "cbofys", &StiffenerCase::fyp, 2000},
        // Leaving a yield strength recalculates also after a rejected value.
        BoxEntry{"FypBelowOnLeaving", "ifyp", "30", Qt::Key_Tab, {{" 50 <= fyp <= 2000 ", kExcl}}, true, "ifyp",
                 &StiffenerCase::fyp, 30},
        BoxEntry{"FysBelowOnLeaving", "ifys", "30", Qt::Key_Tab, {{" 50 <= fys <= 2000 ", kExcl}}, true, "ifys",
                 &StiffenerCase::fys, 30},
        BoxEntry{"FysAtLowerLimit", "ifys", "50", Qt::Key_Return, {}, true, "ie", &StiffenerCase::fys, 50},
        // E is tested as its box shows it; leaving E does not recalculate.
        BoxEntry{"EShownAs999Refused", "ie", "999.4", Qt::Key_Return, {{" 1000 <= E-modulus ", kExcl}}, false, "ie",
                 &StiffenerCase::E, 999.4f},
        // Left by Tab the typed value stays stored unrounded; Enter would end with the shown 1000.
        BoxEntry{"EShownAs1000Passes", "ie", "999.6", Qt::Key_Tab, {}, false, "igm", &StiffenerCase::E, 999.6f},
        BoxEntry{"EShownAs1000EnterStoresIt", "ie", "999.6", Qt::Key_Return, {}, false, "igm", &StiffenerCase::E, 1000},
        BoxEntry{"GmAtUpperLimit", "igm", "2.0", Qt::Key_Return, {}, false, "cbofyp", &StiffenerCase::gm, 2.0f},
        BoxEntry{"GmAtLowerLimit", "igm", "0.2", Qt::Key_Return, {}, false, "cbofyp", &StiffenerCase::gm, 0.2f},
        BoxEntry{"GmAboveOnEnterInformation", "igm", "2.01", Qt::Key_Return,
                 {{" 0.20 <= Material Factor <= 2.0 ", kInfo}}, false, "igm", &StiffenerCase::gm, 2.01f},
        BoxEntry{"GmAboveOnLeavingExclamation", "igm", "2.01", Qt::Key_Tab,
                 {{" 0.2 < Material Factor < 2.0 ", kExcl}}, false, "igm", &StiffenerCase::gm, 2.01f}),
    [](const ::testing::TestParamInfo<BoxEntry>& info) { return std::string(info.param.name); });

TEST_F(MaterialDialogTest, UserDefinedGradeMakesItsBoxBoldAndEnabledAndKeepsTheValue) {
  bool enabled = false, bold = false, recalculated = false;
  float fypBefore = 0;
  open([&](MaterialDialog& d) {
    fypBefore = record().fyp;
    EXPECT_FALSE(d.box("ifyp")->isEnabled());
    main.clearLog();
    d.plateGrades()->setCurrentIndex(3);
    emit d.plateGrades()->activated(3);
    enabled = d.box("ifyp")->isEnabled();
    bold = d.box("ifyp")->font().bold();
    recalculated = !main.log().empty();
    d.reject();
    return d.result();
  });
  EXPECT_TRUE(enabled);
  EXPECT_TRUE(bold);
  EXPECT_TRUE(recalculated);
  EXPECT_EQ(record().plateGrade, 3);
  EXPECT_EQ(record().fyp, fypBefore);
}

TEST_F(MaterialDialogTest, TableGradeDisablesTheBoxAndShowsTheTableValue) {
  record().stiffenerGrade = 3;
  record().fys = 999;
  std::string shown;
  bool enabledBefore = false, enabledAfter = true, boldAfter = false;
  open([&](MaterialDialog& d) {
    enabledBefore = d.box("ifys")->isEnabled();
    d.stiffenerGrades()->setCurrentIndex(1);
    emit d.stiffenerGrades()->activated(1);
    enabledAfter = d.box("ifys")->isEnabled();
    boldAfter = d.box("ifys")->font().bold();  // stays bold while the dialog is loaded
    shown = d.box("ifys")->text().toStdString();
    d.reject();
    return d.result();
  });
  EXPECT_TRUE(enabledBefore);
  EXPECT_FALSE(enabledAfter);
  EXPECT_TRUE(boldAfter);
  EXPECT_EQ(record().stiffenerGrade, 1);
  EXPECT_EQ(record().fys, 275.0f);  // the default angle's governing thickness 12 is in the first band
  EXPECT_EQ(shown, "275");
}

TEST_F(MaterialDialogTest, OpeningFillsBothListsAndSelectsTheChosenGrades) {
  record().plateGrade = 1;
  record().stiffenerGrade = 7;  // from a file: beyond the last row counts as the user-defined grade
  int plateIndex = -1, stiffenerIndex = -1, plateCount = 0;
  bool fysEnabled = false;
  std::string focus;
  open([&](MaterialDialog& d) {
    showActive(d);
    plateIndex = d.plateGrades()->currentIndex();
    stiffenerIndex = d.stiffenerGrades()->currentIndex();
    plateCount = d.plateGrades()->count();
    fysEnabled = d.box("ifys")->isEnabled();
    focus = focusName();
    d.reject();
    return d.result();
  });
  EXPECT_EQ(plateCount, 4);
  EXPECT_EQ(plateIndex, 1);
  EXPECT_EQ(stiffenerIndex, 3);
  EXPECT_TRUE(fysEnabled);
  EXPECT_EQ(focus, "cbofyp");
  EXPECT_EQ(record().fyp, 265.0f);  // grade 1 applied for t = 20 (second band)
}

TEST_F(MaterialDialogTest, OkWarnsClosesAndCalculatesWithTheTypedValue) {
  record().plateGrade = 3;
  bool accepted = false;
  open([&](MaterialDialog& d) {
    d.box("ifyp")->setText("3000");
    messages.messages.clear();
    main.clearLog();
    d.confirm();
    accepted = d.result() == QDialog::Accepted;
    return d.result();
  });
  EXPECT_TRUE(accepted);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{" 50 <= fyp <= 2000 "});
  EXPECT_EQ(record().fyp, 3000.0f);
  EXPECT_FALSE(main.log().empty());
}

TEST_F(MaterialDialogTest, OkAppliesTheTablePlateGradeAndStoresEAndGm) {
  record().plateGrade = 2;
  open([&](MaterialDialog& d) {
    d.box("ie")->setText("205000");
    d.box("igm")->setText("1.3");
    d.confirm();
    return d.result();
  });
  EXPECT_TRUE(messages.messages.empty());
  EXPECT_EQ(record().fyp, 345.0f);
  EXPECT_EQ(record().E, 205000.0f);
  EXPECT_EQ(record().gm, 1.3f);
}

TEST_F(MaterialDialogTest, OkGivesTheMaterialFactorsLeavingMessageWithTheExclamationIcon) {
  open([&](MaterialDialog& d) {
    d.box("igm")->setText("0.1");
    d.confirm();
    return d.result();
  });
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(messages.messages[0].text, " 0.2 < Material Factor < 2.0 ");
  EXPECT_EQ(messages.messages[0].icon, MessageIcon::Exclamation);
}

TEST_F(MaterialDialogTest, OkStaysOpenOnATextThatIsNoNumber) {
  session.DecimalSeparatorFlag = -1;
  bool accepted = true;
  open([&](MaterialDialog& d) {
    d.box("ie")->setText("abc");
    d.confirm();
    accepted = d.result() == QDialog::Accepted;
    d.reject();
    return d.result();
  });
  EXPECT_FALSE(accepted);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{"Input string mismatch "});
}

TEST_F(MaterialDialogTest, EnterInAGradeListMovesOn) {
  std::string afterPlate, afterStiffener;
  open([&](MaterialDialog& d) {
    showActive(d);
    d.plateGrades()->setFocus();
    QTest::keyClick(d.plateGrades(), Qt::Key_Return);
    afterPlate = focusName();
    QTest::keyClick(d.stiffenerGrades(), Qt::Key_Return);
    afterStiffener = focusName();
    d.reject();
    return d.result();
  });
  EXPECT_EQ(afterPlate, "cbofys");
  EXPECT_EQ(afterStiffener, "ie");
}

}  // namespace
}  // namespace stiffener
