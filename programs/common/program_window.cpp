/*
 * Carries the shared behaviour of a main window around two steps the derived window supplies,
 * activate and recalculate. The view port exists only after mapControls, so starting the session
 * has to come later. One flag tells whether inputs are newer than the results: runRecalculation
 * lowers it, and commitPendingInput recalculates when it finds it set.
 */
#include "programs/common/program_window.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>

#include "platform/core/ports/modal_runner.h"
#include "platform/core/user_action.h"
#include "platform/qt/input_box.h"

namespace stiffener::common {

ProgramWindow::ProgramWindow(platform::ProgramPorts ports, QString appFolder, QWidget* parent)
    : QMainWindow(parent), ports_(ports), appFolder_(std::move(appFolder)) {}

ProgramWindow::~ProgramWindow() = default;

void ProgramWindow::mapControls() { view_ = std::make_unique<platform::QtViewPort>(this); }

int ProgramWindow::detectDecimalSeparator(const char* probeBox,
                                          const platform::SystemDecimalFormatter& formatOnePointOne) {
  // The probe box shows the system's text of 1.1, which is then compared with "1.1".
  return platform::DetectDecimalSeparator([this, probeBox, &formatOnePointOne] {
    // With no formatter given, the probe gets "1.1" itself, the very text it is compared with.
    view_->setText(probeBox, formatOnePointOne ? formatOnePointOne() : std::string("1.1"));
    return view_->text(probeBox);
  });
}

QSize ProgramWindow::showAtStartSize() {
  show();
  return TakeOffWindowFrame(*this, kMainWindowStartSize);
}

void ProgramWindow::activateWithFocusIn(QWidget* firstBox) {
  activateWindow();
  activate();
  if (firstBox != nullptr) {
    const platform::InputBox::SuppressLeaving quiet;
    firstBox->setFocus(Qt::OtherFocusReason);
  }
}

void ProgramWindow::addActivationStep(std::function<void()> step) { activationSteps_.push_back(std::move(step)); }

void ProgramWindow::runActivationSteps() {
  // Steps run in the order they were added. A step must not add another one here, as growing the
  // vector would invalidate this loop.
  for (const auto& step : activationSteps_) step();
}

int ProgramWindow::runProgramDialog(QDialog& dialog) {
  int result = 0;
  {
    // Each pick and OK inside the dialog is a user action of its own.
    const platform::UserAction::ModalLoop dialogLoop;
    result = ports_.modalRunner != nullptr ? ports_.modalRunner->run(dialog) : dialog.exec();
  }
  // The inner scope has ended, so ModalLoop is already gone when the window activates.
  activate();
  return result;
}

void ProgramWindow::runRecalculation(const std::function<void()>& calculation) {
  recalculation_.run([this, &calculation] {
    // Lowered before the calculation, so that an input stored while it runs can raise the flag
    // again and is not forgotten.
    inputNewerThanResults_ = false;
    // Counts passes, not requests: a run repeated by the guard adds 2.
    ++calculationCount_;
    calculation();
  });
}

bool ProgramWindow::commitPendingInput() {
  // The application's focus may lie in another window, such as a dialog; then this window's own
  // remembered focus box is committed instead.
  if (auto* box = qobject_cast<platform::InputBox*>(QApplication::focusWidget()); box && box->window() == this) {
    if (!box->commit()) return false;
  } else if (auto* box = qobject_cast<platform::InputBox*>(focusWidget()); box != nullptr) {
    if (!box->commit()) return false;  // the window's focus box while a menu or dialog holds the focus
  }
  // Tested after the commit, since committing may itself store a value and leave the results out
  // of date.
  if (inputNewerThanResults_) recalculate();
  return true;
}

QAction* ProgramWindow::menuAction(const QString& name) const {
  // Actions are searched first; a name that belongs to a menu yields the action that stands for it
  // in the bar.
  if (auto* action = findChild<QAction*>(name)) return action;
  if (auto* m = findChild<QMenu*>(name)) return m->menuAction();
  throw platform::UnknownControlError(name.toStdString());
}

QMenu* ProgramWindow::menu(const QString& name) const {
  if (auto* m = findChild<QMenu*>(name)) return m;
  throw platform::UnknownControlError(name.toStdString());
}

void ProgramWindow::closeEvent(QCloseEvent* event) { EndProgramOnClose(event); }

}  // namespace stiffener::common
