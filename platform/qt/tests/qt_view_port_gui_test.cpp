#include "platform/qt/qt_view_port.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace platform {
namespace {

template <typename W>
W* named(QWidget* parent, const char* name) {
  auto* w = new W(parent);
  w->setObjectName(name);
  if (parent && parent->layout()) parent->layout()->addWidget(w);
  return w;
}

// A small main window with the kinds of control the programs write, and a program dialog of its
// own whose names repeat the main window's.
class MainWindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    window.setObjectName("mainform");
    new QVBoxLayout(&window);
    box = named<QLineEdit>(&window, "it");
    label = named<QLabel>(&window, "ouf1s");
    frame = named<QGroupBox>(&window, "fr4");
    new QVBoxLayout(frame);
    optionYes = named<QRadioButton>(frame, "optcontyes");
    optionNo = named<QRadioButton>(frame, "optcontno");
    button = named<QPushButton>(&window, "Command1");
    combo = named<QComboBox>(&window, "cbo");
    picture = named<QWidget>(&window, "pic1");
    tabs = named<QTabWidget>(&window, "SSTab1");
    tabs->addTab(named<QWidget>(nullptr, "tabcontinuous"), "Continuous");
    tabs->addTab(named<QWidget>(nullptr, "tabsniped"), "Sniped");
    auto* menu = new QMenu(&window);
    menu->setObjectName("mnufile");
    menu->addAction("Back")->setObjectName("mnuolddatabase");

    dialog = new QDialog(&window);
    dialog->setObjectName("database");
    named<QPushButton>(dialog, "Command1")->setText("dialog button");
    named<QLineEdit>(dialog, "it");
    named<QComboBox>(dialog, "cbodatabase");
  }

  QWidget window;
  QLineEdit* box = nullptr;
  QLabel* label = nullptr;
  QGroupBox* frame = nullptr;
  QRadioButton* optionYes = nullptr;
  QRadioButton* optionNo = nullptr;
  QPushButton* button = nullptr;
  QComboBox* combo = nullptr;
  QWidget* picture = nullptr;
  QTabWidget* tabs = nullptr;
  QDialog* dialog = nullptr;
};

TEST_F(MainWindowFixture, FindsTheWindowsOwnControlsButNotThoseOfItsDialogs) {
  QtViewPort main(&window);
  EXPECT_EQ(main.widget("Command1"), button);
  EXPECT_EQ(main.widget("it"), box);
  EXPECT_EQ(main.widget("optcontyes"), optionYes);  // inside a frame
  EXPECT_EQ(main.widget("tabsniped"), tabs->widget(1));  // a tab page
  EXPECT_NE(main.object("mnuolddatabase"), nullptr);  // a menu entry
  EXPECT_THROW(main.widget("cbodatabase"), UnknownControlError);
  EXPECT_THROW(main.widget("database"), UnknownControlError);

  QtViewPort dialogPort(dialog);
  EXPECT_EQ(dialogPort.text("Command1"), "dialog button");
  EXPECT_NE(dialogPort.widget("it"), box);
  EXPECT_THROW(dialogPort.widget("ouf1s"), UnknownControlError);
}

TEST_F(MainWindowFixture, UnknownNamesThrowInEveryOperation) {
  QtViewPort port(&window);
  // Names are exact: case matters.
  for (const char* name : {"OUF1S", "ouf1", "", "nothing"}) {
    EXPECT_THROW(port.setText(name, "x"), UnknownControlError) << name;
    EXPECT_THROW(port.text(name), UnknownControlError) << name;
    EXPECT_THROW(port.setBackColor(name, BackColor::LightRed), UnknownControlError) << name;
    EXPECT_THROW(port.setVisible(name, false), UnknownControlError) << name;
    EXPECT_THROW(port.setEnabled(name, false), UnknownControlError) << name;
    EXPECT_THROW(port.setBold(name, true), UnknownControlError) << name;
    EXPECT_THROW(port.setFocus(name), UnknownControlError) << name;
    EXPECT_THROW(port.fillList(name, {"a"}), UnknownControlError) << name;
    EXPECT_THROW(port.selectListIndex(name, 0), UnknownControlError) << name;
    EXPECT_THROW(port.listIndex(name), UnknownControlError) << name;
    EXPECT_THROW(port.setChecked(name, true), UnknownControlError) << name;
    EXPECT_THROW(port.isChecked(name), UnknownControlError) << name;
  }
}

TEST_F(MainWindowFixture, RefusesAWindowWithTwoControlsOfOneName) {
  named<QLabel>(frame, "ouf1s");  // the same name again, one level deeper
  EXPECT_THROW(QtViewPort{&window}, DuplicateControlError);
}

TEST_F(MainWindowFixture, WritesTextsAndCaptionsOfEveryKind) {
  QtViewPort port(&window);
  for (const char* name : {"it", "ouf1s", "fr4", "Command1", "optcontyes", "mainform", "mnuolddatabase"}) {
    port.setText(name, "Ø 12,5 mm");
    EXPECT_EQ(port.text(name), "Ø 12,5 mm") << name;
  }
  EXPECT_EQ(box->text(), QString::fromUtf8("Ø 12,5 mm"));
  EXPECT_EQ(frame->title(), QString::fromUtf8("Ø 12,5 mm"));
  EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Ø 12,5 mm"));
  EXPECT_THROW(port.setText("pic1", "x"), UnsupportedControlError);
}

TEST_F(MainWindowFixture, TextAndListWritesFireNoHandler) {
  QtViewPort port(&window);
  QSignalSpy edited(box, &QLineEdit::textChanged);
  QSignalSpy chosen(combo, &QComboBox::currentIndexChanged);
  QSignalSpy chosenText(combo, &QComboBox::currentTextChanged);

  port.setText("it", "12.5");
  port.fillList("cbo", {"S235", "S355", "User defined"});
  EXPECT_EQ(port.listIndex("cbo"), -1);  // a fill selects nothing
  port.selectListIndex("cbo", 1);
  EXPECT_EQ(port.text("cbo"), "S355");
  port.setText("cbo", "User defined");  // a combo's text selects its entry
  EXPECT_EQ(port.listIndex("cbo"), 2);
  port.selectListIndex("cbo", 7);  // outside the list: nothing selected
  EXPECT_EQ(port.listIndex("cbo"), -1);

  EXPECT_EQ(box->text(), "12.5");
  EXPECT_EQ(combo->count(), 3);
  EXPECT_EQ(edited.count(), 0);
  EXPECT_EQ(chosen.count(), 0);
  EXPECT_EQ(chosenText.count(), 0);
}

TEST_F(MainWindowFixture, SelectingAnOptionOrATabRunsItsHandler) {
  QtViewPort port(&window);
  int optionHandlerRuns = 0;
  QObject::connect(optionNo, &QRadioButton::toggled, [&](bool on) { optionHandlerRuns += on ? 1 : 0; });
  QSignalSpy pageChanged(tabs, &QTabWidget::currentChanged);

  port.setChecked("optcontyes", true);
  port.setChecked("optcontno", true);
  EXPECT_EQ(optionHandlerRuns, 1);
  EXPECT_TRUE(port.isChecked("optcontno"));
  EXPECT_FALSE(port.isChecked("optcontyes"));  // the frame's options exclude each other
  port.setChecked("optcontno", true);          // no change of selection: no second run
  EXPECT_EQ(optionHandlerRuns, 1);

  port.setChecked("tabsniped", true);
  EXPECT_EQ(pageChanged.count(), 1);
  EXPECT_TRUE(port.isChecked("tabsniped"));
  EXPECT_FALSE(port.isChecked("tabcontinuous"));
  port.selectListIndex("SSTab1", 0);
  EXPECT_EQ(pageChanged.count(), 2);
  EXPECT_EQ(port.listIndex("SSTab1"), 0);
  EXPECT_THROW(port.setChecked("ouf1s", true), UnsupportedControlError);
}

TEST_F(MainWindowFixture, ColoursBoldVisibleAndEnabled) {
  QtViewPort port(&window);
  struct Case {
    BackColor color;
    QColor expected;
  };
  for (const Case& c : {Case{BackColor::LightRed, QColor(255, 0, 0)}, Case{BackColor::White, QColor(255, 255, 255)},
                        Case{BackColor::LightMagenta, QColor(255, 0, 255)}}) {
    port.setBackColor("ouf1s", c.color);
    port.setBackColor("it", c.color);
    EXPECT_EQ(label->palette().color(label->backgroundRole()), c.expected);
    EXPECT_TRUE(label->autoFillBackground());
    EXPECT_EQ(box->palette().color(QPalette::Base), c.expected);
  }

  port.setBold("ouf1s", true);
  EXPECT_TRUE(label->font().bold());
  port.setBold("ouf1s", false);
  EXPECT_FALSE(label->font().bold());

  port.setVisible("pic1", false);
  EXPECT_TRUE(picture->isHidden());
  port.setVisible("pic1", true);
  EXPECT_FALSE(picture->isHidden());
  port.setEnabled("fr4", false);
  EXPECT_FALSE(optionYes->isEnabled());
  port.setVisible("mnuolddatabase", false);
  EXPECT_FALSE(qobject_cast<QAction*>(port.object("mnuolddatabase"))->isVisible());
}

TEST_F(MainWindowFixture, FocusRequestMovesTheFocusAsALeavingMove) {
  QtViewPort port(&window);
  window.show();
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  box->setFocus();

  struct LeaveWatch : QObject {
    Qt::FocusReason reason = Qt::NoFocusReason;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::FocusOut) reason = static_cast<QFocusEvent*>(e)->reason();
      return false;
    }
  } watch;
  box->installEventFilter(&watch);
  port.setFocus("Command1");
  EXPECT_EQ(QApplication::focusWidget(), button);
  EXPECT_EQ(watch.reason, Qt::OtherFocusReason);
}

TEST_F(MainWindowFixture, RemapFindsControlsAddedLaterAndDeletedOnesAreUnknown) {
  QtViewPort port(&window);
  named<QLabel>(&window, "ERROR_05");
  EXPECT_THROW(port.widget("ERROR_05"), UnknownControlError);
  port.remap();
  EXPECT_NE(port.widget("ERROR_05"), nullptr);
  delete picture;
  EXPECT_THROW(port.setVisible("pic1", false), UnknownControlError);  // never a dangling write
}

}  // namespace
}  // namespace platform
