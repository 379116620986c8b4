// The girder program's nineteen profile dialogs, driven offscreen: opening applies the member's
// type (a girder dialog also recalculates), a list choice copies its row, the web-class option
// sets its flag, the built-up boxes test their limits and OK checks every box in order.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

#include "girder/engine/girder_profile.h"
#include "girder/profiles/dialog/girder_profile_dialog.h"
#include "girder/profiles/steps/profile_dialog_steps.h"
#include "platform/core/fakes/scripted_modal_runner.h"
#include "platform/core/number_format.h"
#include "platform/qt/picture_box.h"
#include "stiffener/profiles/dialog/profile_dialog.h"
#include "support/girder_dialog_session.h"

namespace girder {
namespace {

using Messages = std::vector<std::string>;
using Script = std::function<int(profiles::ProfileDialog&)>;

class GirderDialogTest : public ::testing::Test {
 protected:
  GirderDialogHost host() {
    return {s.session, s.messages, [this](QDialog& d) { return runner.run(d); }, [this] { s.recalculate(); },
            nullptr};
  }
  void script(Script body) {
    runner.script = [body = std::move(body)](QDialog& d) { return body(static_cast<profiles::ProfileDialog&>(d)); };
  }
  // Opens a dialog as its menu item does: the type is set first.
  int openGirder(int type, Script body) {
    record().girderType = static_cast<std::int16_t>(type);
    script(std::move(body));
    return RunGirderProfileDialog(host());
  }
  int openStiffener(int type, Script body) {
    record().stiffenerType = static_cast<std::int16_t>(type);
    script(std::move(body));
    return RunStiffenerProfileDialog(host());
  }

  static void showActive(QDialog& dialog) {
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  }
  static int closeBox(QDialog& dialog) {
    dialog.reject();
    return dialog.result();
  }
  static std::string focused() {
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "";
  }

  GirderCase& record() { return s.session.record; }

  testing::GirderDialogSession s;
  platform::ScriptedModalRunner runner;
};

struct TypeCase {
  int type;
  const char* dialog;
  const char* caption;
  bool catalogue;
  bool webClassOption;
};

std::ostream& operator<<(std::ostream& out, const TypeCase& c) { return out << c.dialog; }

class EveryGirderType : public GirderDialogTest, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(EveryGirderType, OpeningAppliesTheTypeRecalculatesAndShowsIt) {
  const TypeCase& p = GetParam();
  record().girder.catalogueRow = {1, 1, 1, 1};  // a row other than the first, to see it copied
  record().girder.H = 321;                      // the built-up dialogs keep the case's dimensions
  std::string title, name, heightText, areaText, outerCaption, effectiveText;
  int listIndex = -1;
  bool hasList = false, hasOption = false;
  openGirder(p.type, [&](profiles::ProfileDialog& d) {
    title = d.windowTitle().toStdString();
    name = d.objectName().toStdString();
    hasList = d.catalogueList() != nullptr;
    if (hasList) listIndex = d.catalogueList()->currentIndex();
    hasOption = d.findChild<QRadioButton*>("oclassyes") != nullptr;
    heightText = d.view().text(p.catalogue ? "sth" : "isth");
    areaText = d.view().text("sta");
    effectiveText = d.view().text("iy") + " " + d.view().text("ez") + " " + d.view().text("webclassn");
    outerCaption = static_cast<QGroupBox*>(d.outerFrame())->title().toStdString();
    return closeBox(d);
  });
  EXPECT_EQ(title, p.caption);
  EXPECT_EQ(name, p.dialog);
  EXPECT_EQ(hasList, p.catalogue);
  EXPECT_EQ(hasOption, p.webClassOption);
  // The properties with the effective plate are those of the check run for the new type.
  EXPECT_EQ(s.session.CalculationError, 0) << s.session.CalculationFailure;
  EXPECT_EQ(effectiveText, platform::formatPattern(record().Ie, "0.000E+0") + " " +
                               platform::formatPattern(record().zpPlastic - record().t / 2, "##0.0") + " " +
                               platform::generalText(record().webClassN));
  EXPECT_EQ(outerCaption, "Girder data ");
  EXPECT_EQ(record().girderType, p.type);
  EXPECT_EQ(s.main.control("girderprof").text,
            ProfileDesignation(p.type, record().girder.H, record().girder.B, record().girder.tw, record().girder.tf, '.'));
  EXPECT_GE(s.recalculations, 1);
  EXPECT_EQ(areaText, platform::formatPattern(record().girder.A, "##0"));
  // Opening after a girder of another type (the default T-built-up) reports no failed check:
  // the option chosen while the boxes are filled must not check the section of the old type.
  EXPECT_TRUE(s.calculation.messages.empty()) << s.calculation.texts().front();
  if (p.catalogue) {
    EXPECT_EQ(listIndex, 1);
    EXPECT_NE(record().girder.H, 321.0) << "the chosen catalogue row replaces the dimensions";
    EXPECT_EQ(heightText, platform::formatPattern(record().girder.H, "##0"));
  } else {
    EXPECT_EQ(record().girder.H, 321.0);
    EXPECT_EQ(heightText, "321");
  }
  EXPECT_TRUE(s.messages.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, EveryGirderType,
                         ::testing::Values(TypeCase{0, "girderl", "L-table", true, true},
                                           TypeCase{1, "girderlb", "L-built-up", false, true},
                                           TypeCase{2, "girdert", "T-table", true, true},
                                           TypeCase{3, "girdertb", "T-built-up", false, true},
                                           TypeCase{4, "girderf", "Flatbar-table", true, false},
                                           TypeCase{5, "girderfb", "Flatbar-built-up", false, false},
                                           TypeCase{6, "girderhp", "HP-table", true, false},
                                           TypeCase{7, "girderrhs", "RHS", false, false},
                                           TypeCase{8, "girderusp", "U-profile", false, false}),
                         [](const auto& info) { return std::string(info.param.dialog); });

struct StiffenerTypeCase {
  int type;
  const char* dialog;
  const char* caption;
  bool catalogue;
  const char* outerCaption;
};

std::ostream& operator<<(std::ostream& out, const StiffenerTypeCase& c) { return out << c.dialog; }

class EveryStiffenerType : public GirderDialogTest, public ::testing::WithParamInterface<StiffenerTypeCase> {};

TEST_P(EveryStiffenerType, OpeningAppliesTheTypeAndRecalculatesOnlyThroughTheList) {
  const StiffenerTypeCase& p = GetParam();
  record().stiffener.catalogueRow = {1, 1, 1, 1};
  record().stiffener.H = 321;
  const double girderHeight = record().girder.H;
  std::string title, name, heightText, inertiaText, note, outerCaption;
  bool hasList = false, hasPanel = false, hasClasses = true;
  int recalculationsWhileOpen = -1;
  openStiffener(p.type, [&](profiles::ProfileDialog& d) {
    title = d.windowTitle().toStdString();
    name = d.objectName().toStdString();
    hasList = d.catalogueList() != nullptr;
    hasPanel = d.findChild<QWidget*>("pic2") != nullptr;
    hasClasses = d.findChild<QLabel*>("webclass1") != nullptr;
    heightText = d.view().text(p.catalogue ? "sth" : "isth");
    inertiaText = d.view().text("stiy");
    note = d.view().text("iis");
    outerCaption = static_cast<QGroupBox*>(d.outerFrame())->title().toStdString();
    recalculationsWhileOpen = s.recalculations;
    return closeBox(d);
  });
  EXPECT_EQ(title, p.caption);
  EXPECT_EQ(name, p.dialog);
  EXPECT_EQ(hasList, p.catalogue);
  EXPECT_TRUE(hasPanel);
  EXPECT_FALSE(hasClasses) << "the slim layout shows no section classes";
  EXPECT_EQ(outerCaption, p.outerCaption);
  EXPECT_EQ(note, kStiffenerInertiaNote);
  EXPECT_EQ(record().stiffenerType, p.type);
  // While the dialog is open only a catalogue row's choice recalculates; closing it with the
  // close box recalculates once when the profile was applied after that.
  EXPECT_EQ(recalculationsWhileOpen, p.catalogue ? 1 : 0);
  // (The T and flat-bar catalogue dialogs end their opening with the list choice's check.)
  const bool appliedAfterTheCheck = p.type != 2 && p.type != 4;
  EXPECT_EQ(s.recalculations, recalculationsWhileOpen + (appliedAfterTheCheck ? 1 : 0));
  EXPECT_EQ(s.session.CalculationError, 0) << s.session.CalculationFailure;
  EXPECT_EQ(inertiaText, platform::formatPattern(record().stiffener.Is, "0.000E+0"));
  EXPECT_EQ(record().girder.H, girderHeight) << "a stiffener dialog leaves the girder alone";
  if (p.catalogue) {
    EXPECT_NE(record().stiffener.H, 321.0);
    EXPECT_EQ(heightText, platform::formatPattern(record().stiffener.H, "##0"));
  } else {
    EXPECT_EQ(heightText, "321");
  }
  EXPECT_FALSE(s.main.control("stiffenerprof").text.empty());
  EXPECT_TRUE(s.messages.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, EveryStiffenerType,
                         ::testing::Values(StiffenerTypeCase{0, "stiffl", "L-table", true, "Stiffener "},
                                           StiffenerTypeCase{1, "stifflb", "L-built-up", false, "Stiffener data "},
                                           StiffenerTypeCase{2, "stifft", "T-table", true, "Stiffener "},
                                           StiffenerTypeCase{3, "stifftb", "T-built-up", false, "Stiffener data "},
                                           StiffenerTypeCase{4, "stifff", "Flatbar-table", true, "Stiffener "},
                                           StiffenerTypeCase{5, "stifffb", "Flatbar-built-up", false,
                                                             "Stiffener data "},
                                           StiffenerTypeCase{6, "stiffhp", "HP-table", true, "Stiffener data "},
                                           StiffenerTypeCase{7, "stiffrhs", "RHS", false, "Stiffener data "},
                                           StiffenerTypeCase{8, "stiffusp", "U-profile", false, "Stiffener data "},
                                           StiffenerTypeCase{9, "stiffib", "I-built-up", false, "Stiffener data "}),
                         [](const auto& info) { return std::string(info.param.dialog); });

TEST_F(GirderDialogTest, ClosingAStiffenerDialogLeavesTheGirdersNeutralAxisAsTheCheckFoundIt) {
  const double checkedAxis = record().zp;
  int whileOpen = -1;
  openStiffener(1, [&](profiles::ProfileDialog& d) {
    whileOpen = s.recalculations;
    return closeBox(d);
  });
  EXPECT_EQ(whileOpen, 0);
  EXPECT_EQ(s.recalculations, 1);
  EXPECT_EQ(record().zp, checkedAxis);
}

TEST_F(GirderDialogTest, NoFurtherRecalculationWhenTheResultsAreCurrent) {
  for (int type : {0, 3, 7}) {
    int whileOpen = -1;
    const int before = s.recalculations;
    openGirder(type, [&](profiles::ProfileDialog& d) {
      whileOpen = s.recalculations;
      return closeBox(d);
    });
    EXPECT_EQ(s.recalculations, whileOpen) << type;
    EXPECT_GT(whileOpen, before) << type;
  }
  int afterOk = -1;
  openStiffener(1, [&](profiles::ProfileDialog& d) {
    d.onOk();
    afterOk = s.recalculations;
    return d.result();
  });
  EXPECT_EQ(s.recalculations, afterOk);
}

TEST_F(GirderDialogTest, OpeningFillsEveryValueOfTheDialog) {
  for (int dialog = 0; dialog < 19; ++dialog) {
    std::vector<std::string> empty;
    Script body = [&](profiles::ProfileDialog& d) {
      for (QLabel* label : d.outerFrame()->findChildren<QLabel*>())
        if (!label->objectName().isEmpty() && label->text().isEmpty()) empty.push_back(label->objectName().toStdString());
      for (QLineEdit* box : d.outerFrame()->findChildren<QLineEdit*>())
        if (box->text().isEmpty()) empty.push_back(box->objectName().toStdString());
      return closeBox(d);
    };
    if (dialog < 9)
      openGirder(dialog, body);
    else
      openStiffener(dialog - 9, body);
    EXPECT_TRUE(empty.empty()) << (dialog < 9 ? "girder " : "stiffener ") << (dialog < 9 ? dialog : dialog - 9) << ": " << empty.front();
  }
  EXPECT_TRUE(s.messages.messages.empty());
}

TEST_F(GirderDialogTest, TheGirderDialogsShowTheirValuesOnWhiteAndTheClassesCentred) {
  const QStringList classes = {"webclass1", "webclass2", "webclassn", "flangeclass1"};
  for (int type = 0; type < 9; ++type) {
    std::vector<std::string> wrong;
    openGirder(type, [&](profiles::ProfileDialog& d) {
      for (QLabel* label : d.outerFrame()->findChildren<QLabel*>()) {
        const QString name = label->objectName();
        if (name.isEmpty()) continue;  // captions, units, headings and notes
        const bool white = label->autoFillBackground() && label->palette().color(QPalette::Window) == QColor(Qt::white);
        const Qt::Alignment horizontal = label->alignment() & Qt::AlignHorizontal_Mask;
        const bool placed = horizontal == (classes.contains(name) ? Qt::AlignHCenter : Qt::AlignRight);
        if (!white || !placed) wrong.push_back(name.toStdString());
      }
      return closeBox(d);
    });
    EXPECT_TRUE(wrong.empty()) << "girder " << type << ": " << wrong.front();
  }
}

TEST_F(GirderDialogTest, TheWebClassFrameOfTheBuiltUpAngleAsksToReduceTheWeb) {
  for (int type : {0, 1, 2, 3}) {
    std::string caption, toolTip;
    openGirder(type, [&](profiles::ProfileDialog& d) {
      caption = d.findChild<QGroupBox*>("Frame2")->title().toStdString();
      toolTip = d.findChild<QRadioButton*>("oclassyes")->toolTip().toStdString();
      return closeBox(d);
    });
    EXPECT_EQ(caption, type == 1 ? "Section class 4" : "Web in Section class 4") << type;
    EXPECT_EQ(toolTip, "(According to Eurocode 3/NS3472)");
  }
}

TEST_F(GirderDialogTest, ACodeOutsideTheRangeOpensNoDialog) {
  record().girderType = 9;
  EXPECT_EQ(RunGirderProfileDialog(host()), QDialog::Rejected);
  record().stiffenerType = -1;
  EXPECT_EQ(RunStiffenerProfileDialog(host()), QDialog::Rejected);
  EXPECT_EQ(runner.runs, 0);
}

TEST_F(GirderDialogTest, ChoosingARowShowsItsDimensionsAndTheMainWindowsDesignationAtOnce) {
  std::string dims;
  int before = 0;
  openGirder(2, [&](profiles::ProfileDialog& d) {
    before = s.recalculations;
    d.catalogueList()->setCurrentIndex(1);
    emit d.catalogueList()->activated(1);
    dims = d.view().text("sth") + " " + d.view().text("stb") + " " + d.view().text("sttw") + " " +
           d.view().text("sttf");
    return closeBox(d);
  });
  EXPECT_EQ(record().girder.catalogueRow.T, 1);
  EXPECT_EQ(dims, "250 120 10.0 15.0");
  EXPECT_EQ(s.main.control("girderprof").text, "T 250x120x10.0x15.0");
  EXPECT_EQ(s.recalculations, before + 1);
}

TEST_F(GirderDialogTest, AStiffenerRowChosenWhileTheGirderIsAnotherTypeChangesOnlyTheStiffener) {
  ASSERT_EQ(record().girderType, 3);  // the default T-built-up girder
  const GirderSection girder = record().girder;
  openStiffener(2, [&](profiles::ProfileDialog& d) {
    emit d.catalogueList()->activated(1);
    return closeBox(d);
  });
  EXPECT_EQ(record().stiffener.H, 250.0);
  EXPECT_EQ(record().stiffener.B, 120.0);
  EXPECT_EQ(record().girder.H, girder.H);
  EXPECT_EQ(record().girder.tw, girder.tw);
  EXPECT_EQ(s.main.control("stiffenerprof").text, "T 250x120x10.0x15.0");
}

TEST_F(GirderDialogTest, TheHpStiffenerShowsTheBulbOfItsRow) {
  record().stiffener.catalogueRow.HP = 1;
  std::string shown;
  openStiffener(6, [&](profiles::ProfileDialog& d) {
    shown = d.view().text("sth") + " " + d.view().text("sttw") + " " + d.view().text("stc") + " " +
            d.view().text("strr") + " " + d.view().text("sta");
    return closeBox(d);
  });
  EXPECT_EQ(shown, "240 10.0 29.0 9.0 3260.0");
}

TEST_F(GirderDialogTest, AStoredRowOutsideTheCatalogueIsSaidAndTheFirstRowShown) {
  record().girder.catalogueRow.HP = 45;
  int listIndex = -1;
  openGirder(6, [&](profiles::ProfileDialog& d) {
    listIndex = d.catalogueList()->currentIndex();
    return closeBox(d);
  });
  ASSERT_EQ(s.messages.messages.size(), 1u);
  EXPECT_NE(s.messages.texts()[0].find("hprof.dat"), std::string::npos);
  EXPECT_EQ(listIndex, 0);
  EXPECT_EQ(record().girder.catalogueRow.HP, 0);
  EXPECT_EQ(record().girder.H, 200.0);
}

TEST_F(GirderDialogTest, TheWebClassOptionFollowsTheCaseAndAClickRecalculatesWithoutReapplying) {
  for (int type : {0, 1, 2, 3}) {
    record().WebClass4 = 1;
    bool noChosen = false, yesChosen = true;
    int before = 0;
    std::string area;
    openGirder(type, [&](profiles::ProfileDialog& d) {
      showActive(d);
      noChosen = d.findChild<QRadioButton*>("oclassno")->isChecked();
      yesChosen = d.findChild<QRadioButton*>("oclassyes")->isChecked();
      before = s.recalculations;
      record().girder.A = 123;  // a reapplied profile would compute it again
      d.findChild<QRadioButton*>("oclassyes")->click();
      area = d.view().text("sta");
      return closeBox(d);
    });
    EXPECT_TRUE(noChosen) << type;
    EXPECT_FALSE(yesChosen) << type;
    EXPECT_EQ(record().WebClass4, 0) << type;
    EXPECT_EQ(s.recalculations, before + 1) << type;
    EXPECT_EQ(area, "123") << type;
  }
}

TEST_F(GirderDialogTest, OpeningFocusesTheListOkTheFirstBoxOrTheSketch) {
  struct Opening {
    bool girder;
    int type;
    const char* focus;
  };
  for (const Opening& o : {Opening{true, 0, "cbo"}, Opening{true, 4, "Command1"}, Opening{true, 6, "cbo"},
                           Opening{true, 5, "isth"}, Opening{false, 4, "cbo"}, Opening{false, 1, "isth"},
                           Opening{false, 3, "pic1"}, Opening{false, 9, "pic1"}}) {
    std::string focus;
    Script body = [&](profiles::ProfileDialog& d) {
      showActive(d);
      focus = focused();
      return closeBox(d);
    };
    if (o.girder)
      openGirder(o.type, body);
    else
      openStiffener(o.type, body);
    EXPECT_EQ(focus, o.focus) << (o.girder ? "girder " : "stiffener ") << o.type;
  }
}

TEST_F(GirderDialogTest, EverySketchBoxPaintsItsSketch) {
  for (int type = 0; type < 19; ++type) {
    std::string error = "not painted";
    Script body = [&](profiles::ProfileDialog& d) {
      d.sketchBox()->grab();
      error = d.sketchBox()->lastPaintError();
      return closeBox(d);
    };
    if (type < 9)
      openGirder(type, body);
    else
      openStiffener(type - 9, body);
    EXPECT_EQ(error, "") << type;
  }
}

// One entry in a built-up box: the text typed, then Enter or Tab.
struct BoxEntry {
  const char* name;
  bool girder;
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

double fieldOf(const GirderCase& c, bool girder, const std::string& box) {
  if (girder) {
    if (box == "isth") return c.girder.H;
    if (box == "istb") return c.girder.B;
    if (box == "isttw") return c.girder.tw;
    return c.girder.tf;
  }
  if (box == "isth") return c.stiffener.H;
  if (box == "istb") return c.stiffener.B;
  if (box == "isttw") return c.stiffener.tw;
  return c.stiffener.tf;
}

class BuiltUpBox : public GirderDialogTest, public ::testing::WithParamInterface<BoxEntry> {};

TEST_P(BuiltUpBox, EntryGivesMessageValueTextAndFocus) {
  const BoxEntry& p = GetParam();
  std::string shown, focus;
  int before = 0, after = 0;
  Script body = [&](profiles::ProfileDialog& d) {
    showActive(d);
    QLineEdit* box = d.box(p.box);
    box->setFocus(Qt::OtherFocusReason);
    box->clear();
    s.messages.messages.clear();
    before = s.recalculations;
    QTest::keyClicks(box, QString::fromUtf8(p.typed));
    QTest::keyClick(box, p.key);
    after = s.recalculations;
    shown = box->text().toStdString();
    focus = focused();
    return closeBox(d);
  };
  if (p.girder)
    openGirder(p.type, body);
  else
    openStiffener(p.type, body);
  EXPECT_EQ(s.messages.texts(), p.messages);
  EXPECT_EQ(fieldOf(record(), p.girder, p.box), p.stored);
  EXPECT_EQ(shown, p.shown);
  EXPECT_EQ(focus, p.focus);
  EXPECT_EQ(after > before, p.recalculated);
}

constexpr double f(float v) { return static_cast<double>(v); }

INSTANTIATE_TEST_SUITE_P(
    Limits, BuiltUpBox,
    ::testing::Values(
        // Enter with a value below the limit: message, the focus stays, nothing recalculated.
        BoxEntry{"GirderHBelowLimitOnEnter", true, 3, "isth", "4.6", Qt::Key_Return, {" H >= 5 "}, f(4.6f), "5",
                 "isth", false},
        BoxEntry{"GirderRhsWallWarnsAsTw", true, 7, "isttw", "0.5", Qt::Key_Return, {" tw >= 1 "}, 0.5, "0.5",
                 "isttw", false},
        // The limits themselves pass; Enter moves on and the leaving recalculates.
        BoxEntry{"GirderBAtLimit", true, 1, "istb", "5", Qt::Key_Return, {}, 5, "5.0", "isttw", true},
        BoxEntry{"GirderFlatBarTwBackToH", true, 5, "isttw", "1", Qt::Key_Return, {}, 1, "1.0", "isth", true},
        BoxEntry{"GirderLastBoxBackToH", true, 3, "isttf", "12", Qt::Key_Return, {}, 12, "12.0", "isth", true},
        // A value typed with more decimals than the box shows: Enter keeps the shown one, Tab the typed.
        BoxEntry{"GirderTeeWidthEnter", true, 3, "istb", "90.4", Qt::Key_Return, {}, 90, "90", "isttw", true},
        BoxEntry{"GirderTeeWidthTab", true, 3, "istb", "90.4", Qt::Key_Tab, {}, f(90.4f), "90", "isttw", true},
        // The girder's dimensions are double fields: 20.05 typed reads back as the double it is.
        BoxEntry{"GirderFlangeIsADoubleBox", true, 1, "isttf", "20.05", Qt::Key_Tab, {}, f(20.05f), "20.0",
                 "Command1", true},
        // The stiffener's flange thickness is single precision: the same text shows 20.1.
        BoxEntry{"StiffenerFlangeIsASingleBox", false, 1, "isttf", "20.05", Qt::Key_Tab, {}, f(20.05f), "20.1",
                 "Command1", true},
        BoxEntry{"StiffenerEnterStoresTheShownValue", false, 1, "isth", "250.7", Qt::Key_Return, {}, 251, "251",
                 "istb", true},
        BoxEntry{"StiffenerTabKeepsTheTypedValue", false, 1, "isth", "250.7", Qt::Key_Tab, {}, f(250.7f), "251",
                 "istb", true},
        BoxEntry{"StiffenerAngleWidthOneDecimal", false, 1, "istb", "90.6", Qt::Key_Return, {}, f(90.6f), "90.6",
                 "isttw", true},
        BoxEntry{"StiffenerIWidthWhole", false, 9, "istb", "90.6", Qt::Key_Return, {}, 91, "91", "isttw", true},
        // Leaving with a value below the limit warns, returns the focus and still recalculates.
        BoxEntry{"StiffenerTabBelowLimitRecalculates", false, 8, "istb", "3", Qt::Key_Tab, {" B >= 5 "}, 3, "3",
                 "istb", true},
        // An empty box reads as 0 on a point system: the limit message, not a mismatch.
        BoxEntry{"EmptyIsZero", false, 5, "isth", "", Qt::Key_Return, {" H >= 5 "}, 0, "0", "isth", false}),
    [](const ::testing::TestParamInfo<BoxEntry>& info) { return std::string(info.param.name); });

TEST_F(GirderDialogTest, AStiffenerBoxWritesTheStiffenerNeverTheGirder) {
  const double girderWeb = record().girder.tw;
  openStiffener(3, [&](profiles::ProfileDialog& d) {
    showActive(d);
    QLineEdit* box = d.box("isttw");
    box->setFocus(Qt::OtherFocusReason);
    box->setText("8");
    QTest::keyClick(box, Qt::Key_Tab);
    return closeBox(d);
  });
  EXPECT_EQ(record().stiffener.tw, 8.0);
  EXPECT_EQ(record().girder.tw, girderWeb);
}

TEST_F(GirderDialogTest, LeavingABoxAppliesTheProfileAndRefreshesTheProperties) {
  std::string area;
  openGirder(3, [&](profiles::ProfileDialog& d) {
    showActive(d);
    QLineEdit* box = d.box("isth");
    box->setFocus(Qt::OtherFocusReason);
    box->setText("700");
    QTest::keyClick(box, Qt::Key_Return);
    area = d.view().text("sta");
    return closeBox(d);
  });
  EXPECT_EQ(record().girder.H, 700.0);
  EXPECT_EQ(area, platform::formatPattern(record().girder.A, "##0"));
  EXPECT_EQ(s.main.control("girderprof").text.substr(0, 14), "Built-up: T 70");
}

TEST_F(GirderDialogTest, OkWarnsForEveryFailingBoxAndClosesAllTheSame) {
  record().girder.H = 3;  // as read from a file
  bool accepted = false;
  std::string widthShown;
  int before = 0;
  openGirder(3, [&](profiles::ProfileDialog& d) {
    showActive(d);
    s.messages.messages.clear();
    before = s.recalculations;
    d.onOk();
    accepted = d.result() == QDialog::Accepted;
    widthShown = d.view().text("istb");
    return d.result();
  });
  EXPECT_TRUE(accepted);
  EXPECT_EQ(s.messages.texts(), Messages{" H >= 5 "});
  EXPECT_EQ(record().girder.H, 3.0);
  EXPECT_EQ(widthShown, "200.0") << "OK rewrites B with one decimal";
  EXPECT_EQ(s.recalculations, before + 1);
}

// OK reads every box once more; a dimension it stores gets its section before the check, so the
// check never runs on the section of the former dimensions.
TEST_F(GirderDialogTest, OkAppliesTheDimensionsItReadsBeforeTheCheck) {
  openGirder(3, [&](profiles::ProfileDialog& d) {
    d.view().setText("isth", "700");  // typed, the box not yet left
    d.onOk();
    return d.result();
  });
  EXPECT_EQ(record().girder.H, 700.0);
  EXPECT_EQ(s.main.control("girderprof").text.substr(0, 14), "Built-up: T 70");
  EXPECT_EQ(s.session.CalculationError, 0) << s.session.CalculationFailure;
  const double area = record().girder.A;
  SelectGirderProfile(s.session, 3);
  EXPECT_EQ(record().girder.A, area);
}

TEST_F(GirderDialogTest, OkInACatalogueDialogOnlyRecalculates) {
  int before = 0;
  const int result = openStiffener(0, [&](profiles::ProfileDialog& d) {
    before = s.recalculations;
    QTest::mouseClick(d.okButton(), Qt::LeftButton);
    return d.result();
  });
  EXPECT_EQ(result, QDialog::Accepted);
  EXPECT_EQ(s.recalculations, before + 1);
}

TEST_F(GirderDialogTest, OkKeepsTheDialogOpenWhenABoxHoldsNoNumber) {
  s.session.DecimalSeparatorFlag = -1;  // comma system: a non-number is refused
  bool accepted = true;
  const double height = record().stiffener.H;
  openStiffener(7, [&](profiles::ProfileDialog& d) {
    d.view().setText("istb", "abc");
    d.onOk();
    accepted = d.result() == QDialog::Accepted;
    return closeBox(d);
  });
  EXPECT_FALSE(accepted);
  EXPECT_EQ(s.messages.texts(), Messages{"Input string mismatch "});
  EXPECT_EQ(record().stiffener.H, height);
}

TEST_F(GirderDialogTest, ANonNumberOnACommaSystemKeepsTheFieldAndSkipsTheRecalculation) {
  s.session.DecimalSeparatorFlag = -1;
  int before = 0, after = 0;
  std::string shown;
  const double height = record().girder.H;
  openGirder(1, [&](profiles::ProfileDialog& d) {
    showActive(d);
    QLineEdit* box = d.box("isth");
    box->setFocus(Qt::OtherFocusReason);
    box->setText("xyz");
    before = s.recalculations;
    QTest::keyClick(box, Qt::Key_Return);
    after = s.recalculations;
    shown = box->text().toStdString();
    return closeBox(d);
  });
  EXPECT_EQ(s.messages.texts(), Messages{"Input string mismatch "});
  EXPECT_EQ(record().girder.H, height);
  EXPECT_EQ(shown, "xyz");
  EXPECT_EQ(after, before);
}

}  // namespace
}  // namespace girder
