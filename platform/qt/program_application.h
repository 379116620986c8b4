#pragma once
// The application object of every program: a QApplication that handles each input event of the
// user as one user action (platform/core/user_action.h), so that the steps one key press or
// click sets off show a calculation's failure once.

#include <QApplication>

namespace platform {

class ProgramApplication : public QApplication {
 public:
  ProgramApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace platform
