/*
 * Carries a plate window from its first showing through later resizes. Activation lays out the
 * frames and panels and then runs the added steps, while a resize after start-up repeats the
 * layout alone. The derived program supplies the calculation.
 */
#include "plate/window/plate_main_window.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QResizeEvent>

#include "platform/qt/numeric_field.h"
#include "platform/qt/text_field.h"

namespace plate {

PlateMainWindow::PlateMainWindow(platform::ProgramPorts ports, QString appFolder, QWidget* parent)
    : ProgramWindow(ports, std::move(appFolder), parent) {}

PlateMainWindow::~PlateMainWindow() = default;

// Both strings are captured by reference and must outlive the boxes. The box to move to is read
// from its member when asked for, not here.
void PlateMainWindow::configureTextBoxes(std::string& project, std::string& ident) {
  iproj_->configure([&project](std::string text) { project = std::move(text); }, [this] { return iident_; });
  iident_->configure([&ident](std::string text) { ident = std::move(text); }, [this] { return gradeList_; });
}

void PlateMainWindow::showAndActivate() {
  showAtStartSize();
  activateWithFocusIn(iproj_);
}

void PlateMainWindow::layOut() {
  // frameGeometry() includes the title bar and borders, unlike width() and height(). The panels
  // follow because they need the sizes just noted.
  frameSizes_ = LayOutFrames(*view_, frameGeometry().width(), frameGeometry().height());
  PlaceGeneralPanel(*view_, frameSizes_);
  PlaceGeometryPanel(*view_, frameSizes_);
}

void PlateMainWindow::activate() {
  layOut();
  runActivationSteps();
}

// Qt can send a resize before start-up is done, and started_ keeps the layout from running then.
void PlateMainWindow::resizeEvent(QResizeEvent* event) {
  ProgramWindow::resizeEvent(event);
  // A window resized by the user keeps its frames in proportion, as a new activation would.
  if (started_ && isVisible()) layOut();
}

void PlateMainWindow::recalculate() {
  runRecalculation([this] { calculate(); });
}

bool PlateMainWindow::eventFilter(QObject* watched, QEvent* event) {
  // Enter in the grade list moves on to the modulus of elasticity.
  if (watched == gradeList_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      ie_->setFocus(Qt::OtherFocusReason);
      // True ends the event here, so the list does not handle the key too.
      return true;
    }
  }
  return ProgramWindow::eventFilter(watched, event);
}

}  // namespace plate
