// The ten profile dialogs, driven offscreen: opening applies the type and recalculates, a list
// choice copies its row, the built-up boxes test their limits, OK checks every box in order.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFrame>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/fakes/scripted_modal_runner.h"
#include "platform/core/number_format.h"
#include "platform/qt/picture_box.h"
#include "stiffener/engine/calculate.h"
#include "stiffener/engine/section_properties.h"
#include "stiffener/profiles/dialog/profile_dialog.h"
#include "stiffener/profiles/dialog/stiffener_profile_dialog.h"
#include "support/dialog_session.h"

namespace stiffener {
namespace {

using Messages = std::vector<std::string>;

class ProfileDialogTest : public ::testing::Test {
 protected:
  // Opens the dialog of `type` as the menu does (the type is set first) and runs `script` on it.
  int open(int type, std::function<int(profiles::ProfileDialog&)> script) {
    s.session.record.ProfileType = static_cast<std::int16_t>(type);
    runner.script = [&script](QDialog& d) {
      auto& dialog = static_cast<profiles::ProfileDialog&>(d);
      return script(dialog);
    };
    return RunStiffenerProfileDialog(DialogHost{s.session, s.messages, [this](QDialog& d) { return runner.run(d); },
                                                [this] { Calculate(s.session); }, nullptr});
  }

  static void showActive(QDialog& dialog) {
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  }

  // The close box: nothing of OK runs.
  static int closeBox(QDialog& dialog) {
    dialog.reject();
    return dialog.result();
  }

  StiffenerCase& record() { return s.session.record; }

  testing::DialogSession s;
  platform::ScriptedModalRunner runner;
};

struct TypeCase {
  int type;
  const char* dialog;
  const char* caption;
  bool catalogue;
};

class EveryProfileType : public ProfileDialogTest, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(EveryProfileType, OpeningAppliesTheTypeAndTheCloseBoxKeepsIt) {
  const TypeCase& p = GetParam();
  // A chosen row of each catalogue other than the first, to see that the chosen one is copied.
  record().catalogueRow = {1, 1, 1, 1};
  record().H = 321;  // the built-up dialogs keep the case's dimensions
  std::string title, name, listText, heightText, areaText;
  int listIndex = -1;
  bool hasList = false;
  open(p.type, [&](profiles::ProfileDialog& d) {
    title = d.windowTitle().toStdString();
    name = d.objectName().toStdString();
    hasList = d.catalogueList() != nullptr;
    if (hasList) {
      listIndex = d.catalogueList()->currentIndex();
      listText = d.catalogueList()->currentText().toStdString();
    }
    heightText = d.view().text(p.catalogue ? "sth" : "isth");
    areaText = d.view().text("sta");
    return closeBox(d);
  });

  EXPECT_EQ(title, p.caption);
  EXPECT_EQ(name, p.dialog);
  EXPECT_EQ(hasList, p.catalogue);
  EXPECT_EQ(record().ProfileType, p.type);
  // The main window shows the new type's designation before the user touches anything.
  EXPECT_EQ(s.main.control("stiffprof").text, StiffenerDesignation(record(), p.type, '.'));
  EXPECT_TRUE(s.recalculated());
  EXPECT_EQ(areaText, platform::formatPattern(record().A, "##0"));
  if (p.catalogue) {
    EXPECT_EQ(listIndex, 1);
    EXPECT_NE(record().H, 321.0) << "the chosen catalogue row replaces the dimensions";
    EXPECT_EQ(heightText, platform::formatPattern(record().H, "##0"));
  } else {
    EXPECT_EQ(record().H, 321.0);
    EXPECT_EQ(heightText, "321");
  }
  EXPECT_TRUE(s.messages.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, EveryProfileType,
    ::testing::Values(TypeCase{0, "stiffl", "L-table", true}, TypeCase{1, "stifflb", "L-built-up", false},
                      TypeCase{2, "stifft", "T-table", true}, TypeCase{3, "stifftb", "T-built-up", false},
                      TypeCase{4, "stifff", "Flatbar-table", true},
                      TypeCase{5, "stifffb", "Flatbar-built-up", false}, TypeCase{6, "stiffhp", "HP-table", true},
                      TypeCase{7, "stiffrhs", "RHS", false}, TypeCase{8, "stiffusp", "U-profile", false},
                      TypeCase{9, "stiffib", "I-built-up", false}));

TEST_F(ProfileDialogTest, CatalogueRowIsCopiedOnOpening) {
  record().catalogueRow.L = 2;
  open(0, closeBox);
  EXPECT_EQ(record().H, 200.0);
  EXPECT_EQ(record().B, 100.0);
  EXPECT_EQ(record().tw, 10.0);
  EXPECT_EQ(record().tf, 14.0);
  EXPECT_EQ(s.main.control("stiffprof").text, "L 200x100x10.0x14.0");
}

TEST_F(ProfileDialogTest, PickingAnEntryUpdatesTheDialogAndTheMainWindowAtOnce) {
  std::string dims, area, classes;
  open(2, [&](profiles::ProfileDialog& d) {
    s.clearMainLog();
    QComboBox* list = d.catalogueList();
    list->setCurrentIndex(1);
    emit list->activated(1);
    dims = d.view().text("sth") + " " + d.view().text("stb") + " " + d.view().text("sttw") + " " +
           d.view().text("sttf");
    area = d.view().text("sta");
    classes = d.view().text("webclass1");
    return closeBox(d);
  });
  EXPECT_EQ(record().catalogueRow.T, 1);
  EXPECT_EQ(dims, "250 120 10.0 15.0");
  EXPECT_EQ(area, platform::formatPattern(record().A, "##0"));
  EXPECT_FALSE(classes.empty());
  EXPECT_EQ(s.main.control("stiffprof").text, "T 250x120x10.0x15.0");
  EXPECT_TRUE(s.recalculated());
}

TEST_F(ProfileDialogTest, OpeningGivesTheSameResultsAsPickingTheRowAgain) {
  record().catalogueRow.F = 1;
  std::string opened, picked;
  open(4, [&](profiles::ProfileDialog& d) {
    opened = d.view().text("stiy") + d.view().text("iy") + d.view().text("webclassn");
    emit d.catalogueList()->activated(1);
    picked = d.view().text("stiy") + d.view().text("iy") + d.view().text("webclassn");
    return closeBox(d);
  });
  EXPECT_EQ(opened, picked);
}

TEST_F(ProfileDialogTest, RowOutsideTheCatalogueIsSaidAndTheFirstRowShown) {
  record().catalogueRow.HP = 45;  // the catalogue holds two rows
  int listIndex = -1;
  open(6, [&](profiles::ProfileDialog& d) {
    listIndex = d.catalogueList()->currentIndex();
    return closeBox(d);
  });
  ASSERT_EQ(s.messages.messages.size(), 1u);
  EXPECT_NE(s.messages.texts()[0].find("hprof.dat"), std::string::npos);
  EXPECT_EQ(listIndex, 0);
  EXPECT_EQ(record().catalogueRow.HP, 0);
  EXPECT_EQ(record().H, 200.0);
}

TEST_F(ProfileDialogTest, OkInACatalogueDialogOnlyRecalculates) {
  std::string before;
  open(0, [&](profiles::ProfileDialog& d) {
    before = s.main.control("ouf1s").text;
    s.clearMainLog();
    QTest::mouseClick(d.okButton(), Qt::LeftButton);
    return d.result();
  });
  EXPECT_EQ(runner.runs, 1);
  EXPECT_TRUE(s.recalculated());
  EXPECT_EQ(s.main.control("ouf1s").text, before);
}

TEST_F(ProfileDialogTest, SketchBoxDrawsTheTypesSketchWithoutFailing) {
  for (int type = 0; type < 10; ++type) {
    std::string error = "not painted";
    open(type, [&](profiles::ProfileDialog& d) {
      d.sketchBox()->grab();
      error = d.sketchBox()->lastPaintError();
      return closeBox(d);
    });
    EXPECT_EQ(error, "") << type;
  }
}

TEST_F(ProfileDialogTest, FlatBarCatalogueDialogIsWidenedAroundItsOuterFrame) {
  int width = 0, frameWidth = 0, frameLeft = 0;
  open(4, [&](profiles::ProfileDialog& d) {
    showActive(d);
    width = d.width();
    frameWidth = d.outerFrame()->width();
    frameLeft = d.outerFrame()->x();
    return closeBox(d);
  });
  EXPECT_NEAR(width, 1.06 * frameWidth, 1.0);
  EXPECT_NEAR(frameLeft, 0.02 * width, 1.0);
}

// One entry in a built-up box: the text typed, then Enter or Tab.
struct BoxEntry {
  const char* name;
  int type;
  const char* box;
  const char* typed;
  Qt::Key key;
  Messages messages;
  double stored;      // the field after the entry
  const char* shown;  // the box text after the entry
  const char* focus;  // the box that holds the focus after the entry
  bool recalculated;
};

std::ostream& operator<<(std::ostream& out, const BoxEntry& e) { return out << e.name; }

class BuiltUpBox : public ProfileDialogTest, public ::testing::WithParamInterface<BoxEntry> {};

double& fieldOf(StiffenerCase& c, const std::string& box) {
  if (box == "isth") return c.H;
  if (box == "istb") return c.B;
  if (box == "isttw") return c.tw;
  return c.tf;
}

TEST_P(BuiltUpBox, EntryGivesMessageValueTextAndFocus) {
  const BoxEntry& p = GetParam();
  std::string shown, focus;
  bool recalculated = false;
  open(p.type, [&](profiles::ProfileDialog& d) {
    showActive(d);
    QLineEdit* box = d.box(p.box);
    box->setFocus(Qt::OtherFocusReason);
    box->clear();
    s.clearMainLog();
    s.messages.messages.clear();
    QTest::keyClicks(box, QString::fromUtf8(p.typed));
    QTest::keyClick(box, p.key);
    recalculated = s.recalculated();
    shown = box->text().toStdString();
    focus = QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "";
    return closeBox(d);
  });
  EXPECT_EQ(s.messages.texts(), p.messages);
  EXPECT_EQ(fieldOf(record(), p.box), p.stored);
  EXPECT_EQ(shown, p.shown);
  EXPECT_EQ(focus, p.focus);
  EXPECT_EQ(recalculated, p.recalculated);
}

constexpr double f(float v) { return static_cast<double>(v); }

INSTANTIATE_TEST_SUITE_P(
    Limits, BuiltUpBox,
    ::testing::Values(
        // Enter with a value below the limit: message, focus stays, nothing recalculated.
        BoxEntry{"HBelowLimitOnEnter", 1, "isth", "4.9", Qt::Key_Return, {" H >= 5 "}, f(4.9f), "5", "isth", false},
        BoxEntry{"TfBelowLimitOnEnter", 1, "isttf", "0.9", Qt::Key_Return, {" tf >= 1 "}, f(0.9f), "0.9", "isttf", false},
        BoxEntry{"RhsWallWarnsAsTw", 7, "isttw", "0.5", Qt::Key_Return, {" tw >= 1 "}, 0.5, "0.5", "isttw", false},
        // The limits themselves pass; Enter moves on and the leaving recalculates.
        BoxEntry{"HAtLimit", 9, "isth", "5", Qt::Key_Return, {}, 5, "5", "istb", true},
        BoxEntry{"BAtLimit", 3, "istb", "5", Qt::Key_Return, {}, 5, "5", "isttw", true},
        BoxEntry{"TwAtLimit", 5, "isttw", "1", Qt::Key_Return, {}, 1, "1.0", "isth", true},
        BoxEntry{"TfAtLimitBackToH", 1, "isttf", "1", Qt::Key_Return, {}, 1, "1.0", "isth", true},
        BoxEntry{"UWallBackToH", 8, "isttw", "6", Qt::Key_Return, {}, 6, "6.0", "isth", true},
        BoxEntry{"FlatBarHToTw", 5, "isth", "120", Qt::Key_Return, {}, 120, "120", "isttw", true},
        // Enter ends with the value the box shows; Tab keeps the typed one.
        BoxEntry{"EnterStoresTheShownValue", 1, "isth", "23.6", Qt::Key_Return, {}, 24, "24", "istb", true},
        BoxEntry{"TabKeepsTheTypedValue", 1, "isth", "23.6", Qt::Key_Tab, {}, f(23.6f), "24", "istb", true},
        BoxEntry{"TeeWidthWholeMillimetres", 3, "istb", "50.4", Qt::Key_Tab, {}, f(50.4f), "50", "isttw", true},
        BoxEntry{"AngleWidthOneDecimal", 1, "istb", "50.4", Qt::Key_Tab, {}, f(50.4f), "50.4", "isttw", true},
        // Leaving with a value below the limit warns, returns the focus and still recalculates.
        BoxEntry{"TabBelowLimitRecalculates", 9, "isttf", "0.5", Qt::Key_Tab, {" tf >= 1 "}, 0.5, "0.5", "isttf", true},
        // An empty box reads as 0 on a point system: the limit message, not a mismatch.
        BoxEntry{"EmptyIsZero", 3, "isth", "", Qt::Key_Return, {" H >= 5 "}, 0, "0", "isth", false}),
    [](const ::testing::TestParamInfo<BoxEntry>& info) { return std::string(info.param.name); });

TEST_F(ProfileDialogTest, RoundedUpValueIsAcceptedOnTheSecondEnter) {
  std::string focus;
  open(1, [&](profiles::ProfileDialog& d) {
    showActive(d);
    QLineEdit* box = d.box("isth");
    box->setFocus(Qt::OtherFocusReason);
    box->clear();
    QTest::keyClicks(box, "4.6");
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Return);
    focus = QApplication::focusWidget()->objectName().toStdString();
    return closeBox(d);
  });
  EXPECT_EQ(s.messages.texts(), Messages{" H >= 5 "});
  EXPECT_EQ(record().H, 5.0);
  EXPECT_EQ(focus, "istb");
}

TEST_F(ProfileDialogTest, TabOrderIsTheBoxesThenOk) {
  std::vector<std::string> order;
  open(3, [&](profiles::ProfileDialog& d) {
    showActive(d);
    order.push_back(QApplication::focusWidget()->objectName().toStdString());
    for (int i = 0; i < 4; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      order.push_back(QApplication::focusWidget()->objectName().toStdString());
    }
    return closeBox(d);
  });
  EXPECT_EQ(order, (std::vector<std::string>{"isth", "istb", "isttw", "isttf", "Command1"}));
}

TEST_F(ProfileDialogTest, OkWarnsForEveryFailingBoxInOrderAndClosesAllTheSame) {
  record().H = 3;  // as read from a file
  record().tw = 0.5;
  bool accepted = false;
  std::string widthShown;
  open(1, [&](profiles::ProfileDialog& d) {
    showActive(d);
    s.messages.messages.clear();
    s.clearMainLog();
    // The box being edited is left by the click first, so its own message comes before OK's.
    QTest::mouseClick(d.okButton(), Qt::LeftButton);
    accepted = d.result() == QDialog::Accepted;
    widthShown = d.view().text("istb");
    return d.result();
  });
  EXPECT_TRUE(accepted);
  EXPECT_EQ(s.messages.texts(), (Messages{" H >= 5 ", " H >= 5 ", " tw >= 1 "}));
  EXPECT_EQ(record().H, 3.0);
  EXPECT_EQ(record().tw, 0.5);
  EXPECT_EQ(widthShown, "90.0");
  EXPECT_TRUE(s.recalculated());
}

TEST_F(ProfileDialogTest, OkRewritesTheWholeMillimetreWidthWithOneDecimal) {
  std::string widthShown;
  open(7, [&](profiles::ProfileDialog& d) {
    EXPECT_EQ(d.view().text("istb"), "90");
    d.onOk();
    widthShown = d.view().text("istb");
    return d.result();
  });
  EXPECT_EQ(widthShown, "90.0");
  EXPECT_TRUE(s.messages.messages.empty());
}

TEST_F(ProfileDialogTest, OkKeepsTheDialogOpenWhenABoxHoldsNoNumber) {
  s.session.DecimalSeparatorFlag = -1;  // comma system: a non-number is refused
  bool accepted = true;
  double heightAfter = 0;
  open(3, [&](profiles::ProfileDialog& d) {
    d.view().setText("istb", "abc");
    d.onOk();
    accepted = d.result() == QDialog::Accepted;
    heightAfter = record().H;
    return closeBox(d);
  });
  EXPECT_FALSE(accepted);
  EXPECT_EQ(s.messages.texts(), Messages{"Input string mismatch "});
  EXPECT_EQ(heightAfter, 200.0);
}

TEST_F(ProfileDialogTest, ANonNumberOnACommaSystemKeepsTheFieldAndSkipsTheRecalculation) {
  s.session.DecimalSeparatorFlag = -1;
  bool recalculated = true;
  std::string shown;
  open(9, [&](profiles::ProfileDialog& d) {
    showActive(d);
    QLineEdit* box = d.box("isth");
    box->setFocus(Qt::OtherFocusReason);
    box->setText("xyz");
    s.clearMainLog();
    QTest::keyClick(box, Qt::Key_Tab);
    recalculated = s.recalculated();
    shown = box->text().toStdString();
    return closeBox(d);
  });
  EXPECT_EQ(s.messages.texts(), Messages{"Input string mismatch "});
  EXPECT_EQ(record().H, 200.0);
  EXPECT_EQ(shown, "xyz");
  EXPECT_FALSE(recalculated);
}

}  // namespace
}  // namespace stiffener
