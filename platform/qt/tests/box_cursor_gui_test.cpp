// A box that is not being edited shows the start of its text: a long number whose start is
// scrolled out of sight ("...000000000.0") reads as another number.
#include <QApplication>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/core/number_format.h"
#include "platform/core/number_parse.h"
#include "platform/qt/numeric_field.h"
#include "platform/qt/qt_view_port.h"
#include "platform/qt/text_field.h"

namespace platform {
namespace {

// A narrow window with two number boxes and a text box, bound to fields as the programs do it.
class NarrowBoxes : public ::testing::Test {
 protected:
  void SetUp() override {
    window.setObjectName("form");
    auto* column = new QVBoxLayout(&window);
    for (NumericField** box : {&first, &second}) {
      *box = new NumericField(&window);
      (*box)->setFixedWidth(60);
      column->addWidget(*box);
    }
    first->setObjectName("it");
    second->setObjectName("il");
    text = new TextField(&window);
    text->setObjectName("iproj");
    text->setFixedWidth(60);
    column->addWidget(text);
    NumericFieldSettings settings;
    settings.field = bindFloat(thickness, "#0.0");
    first->configure({}, std::move(settings));
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  QWidget window;
  NumericField* first = nullptr;
  NumericField* second = nullptr;
  TextField* text = nullptr;
  float thickness = 20;
};

TEST_F(NarrowBoxes, EnterRewritesTheBoxWithItsCursorAtTheStart) {
  first->setFocus(Qt::MouseFocusReason);
  first->selectAll();
  QTest::keyClicks(first, "1e30");
  QTest::keyClick(first, Qt::Key_Return);
  EXPECT_EQ(first->text().toStdString(), formatPattern(1e30f, "#0.0"));
  EXPECT_TRUE(first->text().startsWith("1000"));
  EXPECT_EQ(first->cursorPosition(), 0);
}

TEST_F(NarrowBoxes, LeavingABoxPutsItsCursorAtTheStart) {
  for (QLineEdit* box : std::initializer_list<QLineEdit*>{second, text}) {
    box->setFocus(Qt::MouseFocusReason);
    box->selectAll();
    QTest::keyClicks(box, "123456789012345678");
    ASSERT_EQ(box->cursorPosition(), 18);
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(box->cursorPosition(), 0) << box->objectName().toStdString();
  }
}

TEST_F(NarrowBoxes, AWriteByNameShowsTheStartOfTheText) {
  QtViewPort view(&window);
  view.setText("il", "1000000000000000000000000000000");
  view.setText("iproj", "A project name longer than its box");
  EXPECT_EQ(second->cursorPosition(), 0);
  EXPECT_EQ(text->cursorPosition(), 0);
}

TEST_F(NarrowBoxes, AMessageOverTheBoxKeepsTheCursorWhereTheUserLeftIt) {
  second->setFocus(Qt::MouseFocusReason);
  QTest::keyClicks(second, "12345");
  QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(second, &away);
  EXPECT_EQ(second->cursorPosition(), 5);
}

}  // namespace
}  // namespace platform
