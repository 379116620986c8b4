#include "plate/app/fenra1_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>

#include "platform/core/number_format.h"
#include "platform/core/ports/modal_runner.h"
#include "platform/qt/input_box.h"
#include "platform/qt/numeric_field.h"
#include "platform/qt/picture_box.h"
#include "plate/engine/plate_material.h"
#include "stiffener/app/tavro/text_field.h"

namespace fenra1 {

namespace {
constexpr int kStartWidth = 1024;
constexpr int kStartHeight = 730;  // 729.6 pixels, the nearest whole pixel
}  // namespace

Fenra1Window::Fenra1Window(platform::ProgramPorts ports, plate::PlateSession& session, QString appFolder,
                           Fenra1Procedures procedures, QWidget* parent)
    : QMainWindow(parent),
      ports_(ports),
      session_(session),
      appFolder_(std::move(appFolder)),
      procedures_(std::move(procedures)) {
  setObjectName("fenra1");
  buildWindow();
  buildMenus();
  configureBoxes();
  setFocusOrder();
  view_ = std::make_unique<platform::QtViewPort>(this);
}

Fenra1Window::~Fenra1Window() {
  if (session_.mainForm == view_.get()) session_.mainForm = nullptr;
}

bool Fenra1Window::startUp() {
  if (windowState() == Qt::WindowNoState) {
    resize(kStartWidth, kStartHeight);
    if (QScreen* s = screen()) {
      const QRect area = s->geometry();
      move(area.x() + (area.width() - kStartWidth) / 2, area.y() + (area.height() - kStartHeight) / 2);
    }
  }
  session_.mainForm = view_.get();
  session_.notifier = ports_.notifier;
  // The probe label shows the system's text of 1.1, which is then compared with "1.1".
  auto format = procedures_.formatOnePointOne;
  session_.DecimalSeparatorFlag = platform::DetectDecimalSeparator([this, format] {
    view_->setText("test", format ? format() : std::string("1.1"));
    return view_->text("test");
  });
  session_.AppFolder = appFolder_.toStdString();
  session_.DialogFolder = session_.AppFolder;

  plate::SetDefaults(session_);
  if (procedures_.setReportDefaults) procedures_.setReportDefaults(session_);
  if (!procedures_.readMaterialTables(session_)) return false;
  procedures_.applyPlateGrade(session_, session_.record.grade);
  showMaterial();
  showProject();
  recalculate();
  updateCaption();
  started_ = true;
  return true;
}

void Fenra1Window::showAndActivate() {
  show();
  // The start size is the outer size: take off the window manager's frame once it is known.
  const QSize frame = frameGeometry().size() - geometry().size();
  if (windowState() == Qt::WindowNoState && !frame.isEmpty() && frame != QSize(0, 0)) {
    resize(kStartWidth - frame.width(), kStartHeight - frame.height());
  }
  activateWindow();
  activate();
  const platform::InputBox::SuppressLeaving quiet;
  iproj_->setFocus(Qt::OtherFocusReason);
}

void Fenra1Window::addActivationStep(std::function<void()> step) { activationSteps_.push_back(std::move(step)); }

void Fenra1Window::layOut() {
  frameSizes_ = plate::LayOutFrames(*view_, frameGeometry().width(), frameGeometry().height());
  plate::PlaceGeneralPanel(*view_, frameSizes_);
  plate::PlaceGeometryPanel(*view_, frameSizes_);
}

void Fenra1Window::activate() {
  layOut();
  for (const auto& step : activationSteps_) step();
}

void Fenra1Window::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // A window resized by the user keeps its frames in proportion, as a new activation would.
  if (started_ && isVisible()) layOut();
}

int Fenra1Window::runProgramDialog(QDialog& dialog) {
  const int result = ports_.modalRunner != nullptr ? ports_.modalRunner->run(dialog) : dialog.exec();
  activate();
  return result;
}

void Fenra1Window::showProject() {
  const plate::PlateCase& c = session_.record;
  const char sep = session_.decimalSeparator();
  auto show = [this, sep](const char* box, auto value, const char* pattern) {
    view_->setText(box, platform::formatPattern(value, pattern, sep));
  };
  view_->setText("iproj", c.project);
  view_->setText("iident", c.ident);
  show("ie", static_cast<double>(c.E), "0.00E+0");
  show("igm", c.gm, "0.00");
  show("it", c.t, "#0.0");
  show("ia", c.l, "#00");
  show("ib", c.s, "#00");
  show("isigx1", c.Sigx1, "##0.0");
  show("isigx2", c.Sigx2, "##0.0");
  show("isigy1", c.Sigy1, "##0.0");
  show("isigy3", c.Sigy3, "##0.0");
  show("itau", c.Tau, "##0.0");
  show("ip", c.p, "##0.000");
}

void Fenra1Window::showMaterial() {
  const plate::PlateCase& c = session_.record;
  plate::FillMaterialDialog(*view_, session_.grades, c.grade, c.fy, session_.decimalSeparator());
  // Disabling a box from code moves the focus on: that is no leaving.
  const platform::InputBox::SuppressLeaving quiet;
  plate::ShowGradeBoxState(*view_, session_.grades, c.grade);
}

void Fenra1Window::cbofyClick(int index) {
  plate::PlateCase& c = session_.record;
  {
    const platform::InputBox::SuppressLeaving quiet;
    plate::ChooseGrade(*view_, session_.grades, static_cast<std::int16_t>(index), c.t, c.grade, c.fy,
                       session_.notifier);
  }
  recalculate();
}

void Fenra1Window::recalculate() {
  // A focus move or a message inside a run may ask for another run: it follows this one instead
  // of running inside it, and at most once.
  if (calculating_) {
    recalculateAgain_ = true;
    return;
  }
  struct Running {
    bool& flag;
    ~Running() { flag = false; }
  } running{calculating_};
  calculating_ = true;
  for (int pass = 0; pass < 2; ++pass) {
    recalculateAgain_ = false;
    inputNewerThanResults_ = false;
    ++calculationCount_;
    procedures_.calculate(session_);
    if (!recalculateAgain_) break;
  }
}

void Fenra1Window::commitPendingInput() {
  if (auto* box = qobject_cast<platform::InputBox*>(QApplication::focusWidget()); box && box->window() == this) {
    box->commit();
  } else if (auto* box = qobject_cast<platform::InputBox*>(focusWidget()); box != nullptr) {
    box->commit();  // the window's focus box while a menu or dialog holds the focus
  }
  if (inputNewerThanResults_) recalculate();
}

void Fenra1Window::updateCaption() { view_->setText("fenra1", plate::WindowCaption(session_)); }

void Fenra1Window::refreshLoadSketch() { pic22_->refresh(); }

QAction* Fenra1Window::menuAction(const QString& name) const {
  if (auto* action = findChild<QAction*>(name)) return action;
  if (auto* m = findChild<QMenu*>(name)) return m->menuAction();
  throw platform::UnknownControlError(name.toStdString());
}

QMenu* Fenra1Window::menu(const QString& name) const {
  if (auto* m = findChild<QMenu*>(name)) return m;
  throw platform::UnknownControlError(name.toStdString());
}

bool Fenra1Window::eventFilter(QObject* watched, QEvent* event) {
  // Enter in the grade list moves on to the modulus of elasticity.
  if (watched == cbofy_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      ie_->setFocus(Qt::OtherFocusReason);
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void Fenra1Window::closeEvent(QCloseEvent* event) {
  // The case is not saved and nothing asks: closing the main window ends the program.
  event->accept();
}

}  // namespace fenra1
