#include "freeedgeplate/app/fenra2/fenra2_window.h"


#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QResizeEvent>

#include "freeedgeplate/engine/calculate.h"
#include "plate/engine/plate_material.h"
#include "plate/shared/frame_layout.h"
#include "platform/core/number_format.h"
#include "platform/core/ports/modal_runner.h"
#include "platform/qt/input_box.h"
#include "platform/qt/numeric_field.h"
#include "platform/qt/picture_box.h"
#include "platform/qt/qt_view_port.h"
#include "platform/qt/text_field.h"
#include "stiffener/engine/grade_tables.h"
#include "stiffener/app/common/main_window_frame.h"

namespace fenra2 {

namespace {

// The grade list and fy box of this window.
const plate::PlateMaterialControls kMaterialControls{"cbofyk", "ifyk"};

}  // namespace

Fenra2Window::Fenra2Window(platform::ProgramPorts ports, Fenra2Session& session, QString appFolder,
                           Fenra2Procedures procedures, QWidget* parent)
    : QMainWindow(parent),
      ports_(ports),
      session_(session),
      appFolder_(std::move(appFolder)),
      procedures_(std::move(procedures)) {
  setObjectName("FENRA2");
  buildWindow();
  buildMenus();
  configureBoxes();
  setFocusOrder();
  view_ = std::make_unique<platform::QtViewPort>(this);
}

Fenra2Window::~Fenra2Window() = default;

platform::ViewPort& Fenra2Window::view() { return *view_; }

int Fenra2Window::detectDecimalSeparator() {
  // The hidden label shows the system's text of 1.1, which is then compared with "1.1".
  auto format = procedures_.formatOnePointOne;
  return platform::DetectDecimalSeparator([this, format] {
    view_->setText("test", format ? format() : std::string("1.1"));
    return view_->text("test");
  });
}

bool Fenra2Window::startUp() {
  stiffener::common::SizeAndCentreAtStart(*this, stiffener::common::kMainWindowStartSize);
  session_.AppFolder = appFolder_.toStdString();
  session_.DialogFolder = session_.AppFolder;
  session_.DecimalSeparatorFlag = detectDecimalSeparator();

  session_.CurrentFile = freeedgeplate::kNewFile;
  freeedgeplate::SetCaseDefaults(session_.record);
  if (procedures_.measureReportColumns) session_.reportColumns = procedures_.measureReportColumns();

  auto& c = session_.record;
  if (!plate::ReadPlateGradeTable(session_.AppFolder, session_.grades, c.grade, ports_.notifier)) return false;
  plate::ApplyPlateGrade(session_.grades, c.grade, c.t, c.fy, ports_.notifier);
  showGrades();
  showProject();
  recalculate();
  updateCaption();
  started_ = true;
  return true;
}

void Fenra2Window::showAndActivate() {
  show();
  stiffener::common::TakeOffWindowFrame(*this, stiffener::common::kMainWindowStartSize);
  activateWindow();
  activate();
  const platform::InputBox::SuppressLeaving quiet;
  iproj_->setFocus(Qt::OtherFocusReason);
}

void Fenra2Window::addActivationStep(std::function<void()> step) { activationSteps_.push_back(std::move(step)); }

int Fenra2Window::runProgramDialog(QDialog& dialog) {
  const int result = ports_.modalRunner != nullptr ? ports_.modalRunner->run(dialog) : dialog.exec();
  activate();
  return result;
}

void Fenra2Window::showProject() {
  const auto& c = session_.record;
  const char sep = session_.decimalSeparator();
  using platform::formatPattern;
  view_->setText("iproj", c.project);
  view_->setText("iident", c.ident);
  view_->setText("ie", formatPattern(static_cast<double>(c.E), "0.00E+0", sep));
  view_->setText("igm", formatPattern(c.gm, "0.00", sep));
  view_->setText("it", formatPattern(c.t, "#0.0", sep));
  view_->setText("ib", formatPattern(c.s, "#00", sep));
  view_->setText("isigx1", formatPattern(c.Sigx, "##0.0", sep));
}

void Fenra2Window::showGrades() {
  const auto& c = session_.record;
  plate::FillMaterialDialog(*view_, session_.grades, c.grade, c.fy, session_.decimalSeparator(), kMaterialControls);
  // fy is typed only for the user-defined grade; a table grade gives it.
  plate::ShowGradeBoxState(*view_, session_.grades, c.grade, kMaterialControls);
}

std::string Fenra2Window::gradeName() const {
  const int row = stiffener::GradeListPosition(session_.grades, session_.record.grade);
  return row < 0 ? std::string() : session_.grades.rows[static_cast<std::size_t>(row)].name;
}

void Fenra2Window::applyGradeForThickness() {
  auto& c = session_.record;
  // A grade number below the list was said when the file was read and counts as the user's own
  // grade: nothing to apply, nothing to say again at every thickness.
  if (c.grade < 0) return;
  plate::ApplyPlateGrade(session_.grades, c.grade, c.t, c.fy, ports_.notifier);
}

void Fenra2Window::showFyPlain() { view_->setText("ifyk", std::to_string(session_.record.fy)); }

void Fenra2Window::cbofykClick(int index) {
  auto& c = session_.record;
  if (index < 0) return;
  // A table grade sets fy; the user's own grade opens the fy box and moves the focus there. The
  // results follow when a box is left next.
  plate::ChooseGrade(*view_, session_.grades, static_cast<std::int16_t>(index), c.t, c.grade, c.fy, ports_.notifier,
                     kMaterialControls);
  inputNewerThanResults_ = true;
}

void Fenra2Window::recalculate() {
  recalculation_.run([this] {
    inputNewerThanResults_ = false;
    ++calculationCount_;
    session_.outcome = freeedgeplate::Calculate(session_.record);
    freeedgeplate::ShowResults(*view_, session_.record, session_.outcome, session_.decimalSeparator());
  });
}

void Fenra2Window::commitPendingInput() {
  if (auto* box = qobject_cast<platform::InputBox*>(QApplication::focusWidget()); box && box->window() == this) {
    box->commit();
  } else if (auto* box = qobject_cast<platform::InputBox*>(focusWidget()); box != nullptr) {
    box->commit();  // the window's focus box while a menu or dialog holds the focus
  }
  if (inputNewerThanResults_) recalculate();
}

void Fenra2Window::updateCaption() { view_->setText("FENRA2", "FENRA2: " + session_.CurrentFile); }

QAction* Fenra2Window::menuAction(const QString& name) const {
  if (auto* action = findChild<QAction*>(name)) return action;
  if (auto* m = findChild<QMenu*>(name)) return m->menuAction();
  throw platform::UnknownControlError(name.toStdString());
}

QMenu* Fenra2Window::menu(const QString& name) const {
  if (auto* m = findChild<QMenu*>(name)) return m;
  throw platform::UnknownControlError(name.toStdString());
}

bool Fenra2Window::eventFilter(QObject* watched, QEvent* event) {
  if (watched == cbofyk_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      ie_->setFocus(Qt::OtherFocusReason);
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void Fenra2Window::layOut() {
  sizes_ = plate::LayOutFrames(*view_, frameGeometry().width(), frameGeometry().height());
  plate::PlaceGeneralPanel(*view_, sizes_);
  plate::PlaceGeometryPanel(*view_, sizes_);
}

void Fenra2Window::activate() {
  layOut();
  for (const auto& step : activationSteps_) step();
}

void Fenra2Window::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // A window resized by the user keeps its frames in proportion, as a new activation would.
  if (started_ && isVisible()) layOut();
}

void Fenra2Window::closeEvent(QCloseEvent* event) {
  stiffener::common::EndProgramOnClose(event);
}

}  // namespace fenra2
