#include "plate/shared/plate_main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QResizeEvent>

#include "platform/core/ports/modal_runner.h"
#include "platform/qt/input_box.h"
#include "platform/qt/numeric_field.h"
#include "platform/qt/text_field.h"
#include "stiffener/app/common/main_window_frame.h"

namespace plate {

PlateMainWindow::PlateMainWindow(platform::ProgramPorts ports, QString appFolder, QWidget* parent)
    : QMainWindow(parent), ports_(ports), appFolder_(std::move(appFolder)) {}

PlateMainWindow::~PlateMainWindow() = default;

int PlateMainWindow::detectDecimalSeparator(const platform::SystemDecimalFormatter& formatOnePointOne) {
  auto format = formatOnePointOne;
  return platform::DetectDecimalSeparator([this, format] {
    view_->setText("test", format ? format() : std::string("1.1"));
    return view_->text("test");
  });
}

void PlateMainWindow::configureTextBoxes(std::string& project, std::string& ident) {
  iproj_->configure([&project](std::string text) { project = std::move(text); }, [this] { return iident_; });
  iident_->configure([&ident](std::string text) { ident = std::move(text); }, [this] { return gradeList_; });
}

void PlateMainWindow::showAndActivate() {
  show();
  stiffener::common::TakeOffWindowFrame(*this, stiffener::common::kMainWindowStartSize);
  activateWindow();
  activate();
  const platform::InputBox::SuppressLeaving quiet;
  iproj_->setFocus(Qt::OtherFocusReason);
}

void PlateMainWindow::addActivationStep(std::function<void()> step) { activationSteps_.push_back(std::move(step)); }

void PlateMainWindow::layOut() {
  frameSizes_ = LayOutFrames(*view_, frameGeometry().width(), frameGeometry().height());
  PlaceGeneralPanel(*view_, frameSizes_);
  PlaceGeometryPanel(*view_, frameSizes_);
}

void PlateMainWindow::activate() {
  layOut();
  for (const auto& step : activationSteps_) step();
}

void PlateMainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // A window resized by the user keeps its frames in proportion, as a new activation would.
  if (started_ && isVisible()) layOut();
}

int PlateMainWindow::runProgramDialog(QDialog& dialog) {
  const int result = ports_.modalRunner != nullptr ? ports_.modalRunner->run(dialog) : dialog.exec();
  activate();
  return result;
}

void PlateMainWindow::recalculate() {
  recalculation_.run([this] {
    inputNewerThanResults_ = false;
    ++calculationCount_;
    calculate();
  });
}

void PlateMainWindow::commitPendingInput() {
  if (auto* box = qobject_cast<platform::InputBox*>(QApplication::focusWidget()); box && box->window() == this) {
    box->commit();
  } else if (auto* box = qobject_cast<platform::InputBox*>(focusWidget()); box != nullptr) {
    box->commit();  // the window's focus box while a menu or dialog holds the focus
  }
  if (inputNewerThanResults_) recalculate();
}

QAction* PlateMainWindow::menuAction(const QString& name) const {
  if (auto* action = findChild<QAction*>(name)) return action;
  if (auto* m = findChild<QMenu*>(name)) return m->menuAction();
  throw platform::UnknownControlError(name.toStdString());
}

QMenu* PlateMainWindow::menu(const QString& name) const {
  if (auto* m = findChild<QMenu*>(name)) return m;
  throw platform::UnknownControlError(name.toStdString());
}

bool PlateMainWindow::eventFilter(QObject* watched, QEvent* event) {
  // Enter in the grade list moves on to the modulus of elasticity.
  if (watched == gradeList_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      ie_->setFocus(Qt::OtherFocusReason);
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void PlateMainWindow::closeEvent(QCloseEvent* event) { stiffener::common::EndProgramOnClose(event); }

}  // namespace plate
