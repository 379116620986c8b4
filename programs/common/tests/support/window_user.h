#pragma once
// What a user does at a program's main window in GUI tests, shared by the programs' window
// harnesses: start-up with the window shown, active and activated as the program does it,
// finding a box or another control by its name, typing into a box, leaving it by Enter or Tab,
// and asking which control has the focus. A harness derives from it and names its window once
// it has built it (watch).

#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

#include "platform/core/user_action.h"
#include "platform/qt/input_box.h"

namespace stiffener::testing {

template <class Window>
class WindowUser {
 public:
  // Start-up, then the window shown, active and activated as the program does it (one user action).
  bool start() {
    {
      const platform::UserAction::Scope starting(true);
      if (!watched_->startUp()) return false;
      watched_->showAndActivate();
    }
    QApplication::setActiveWindow(watched_);
    return QTest::qWaitForWindowActive(watched_);
  }

  QLineEdit* box(const char* name) const { return control<QLineEdit>(name); }

  template <class W>
  W* control(const char* name) const {
    auto* w = watched_->template findChild<W*>(name);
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
  void typeInto(const char* name, const QString& typed) {
    QLineEdit* b = box(name);
    {
      const platform::InputBox::SuppressLeaving quiet;
      b->setFocus(Qt::MouseFocusReason);
    }
    b->selectAll();
    if (typed.isEmpty()) QTest::keyClick(b, Qt::Key_Delete);
    else QTest::keyClicks(b, typed);
  }
  void pressEnter(const char* name) { QTest::keyClick(box(name), Qt::Key_Return); }
  void pressTab(const char* name) { QTest::keyClick(box(name), Qt::Key_Tab); }

 protected:
  // The window the user works at; the harness owns it.
  void watch(Window& window) { watched_ = &window; }

 private:
  Window* watched_ = nullptr;
};

}  // namespace stiffener::testing
