#pragma once
// What a GUI test of a main window does as the user does: finds a box or another control by its
// name, clicks into a box and types into it, presses Enter or Tab in it, and asks which control
// has the focus. A window fixture derives from it and names the window the user works in.

#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

#include "platform/qt/input_box.h"

namespace stiffener::testing {

class WindowUser {
 public:
  virtual ~WindowUser() = default;

  QLineEdit* box(const char* name) const {
    auto* b = userWindow()->findChild<QLineEdit*>(name);
    if (b == nullptr) ADD_FAILURE() << "no box " << name;
    return b;
  }
  template <class W>
  W* control(const char* name) const {
    auto* w = userWindow()->findChild<W*>(name);
    if (w == nullptr) ADD_FAILURE() << "no control " << name;
    return w;
  }

  // The name of the widget that has the focus ("" when none).
  std::string focusName() const {
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName().toStdString() : std::string();
  }

  // Focus into a box as the user's click does, without running any leaving steps, and replace
  // its text as the user types it.
  void typeInto(const char* name, const QString& text) {
    QLineEdit* b = box(name);
    {
      const platform::InputBox::SuppressLeaving quiet;
      b->setFocus(Qt::MouseFocusReason);
    }
    b->selectAll();
    if (text.isEmpty()) QTest::keyClick(b, Qt::Key_Delete);
    else QTest::keyClicks(b, text);
  }
  void pressEnter(const char* name) { QTest::keyClick(box(name), Qt::Key_Return); }
  void pressTab(const char* name) { QTest::keyClick(box(name), Qt::Key_Tab); }

 protected:
  // The window the user works in.
  virtual QWidget* userWindow() const = 0;
};

}  // namespace stiffener::testing
