#include "girder/app/durva/durva_window.h"

#include <cmath>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>

#include "platform/core/ports/modal_runner.h"
#include "platform/core/ports/notifier.h"
#include "platform/qt/input_box.h"
#include "platform/qt/numeric_field.h"
#include "platform/qt/picture_box.h"
#include "platform/qt/qt_view_port.h"
#include "platform/qt/text_field.h"

namespace durva {

namespace {
// Layout products are single precision and rounded half to even, as the window's own whole
// numbers are.
int wholeUnits(float value) { return static_cast<int>(std::nearbyint(value)); }

constexpr int kStartWidth = 1024;
constexpr int kStartHeight = 730;  // 729.6 pixels, the nearest whole pixel
}  // namespace

DurvaWindow::DurvaWindow(platform::ProgramPorts ports, girder::GirderSession& session, QString appFolder,
                         DurvaProcedures procedures, QWidget* parent)
    : QMainWindow(parent),
      ports_(ports),
      session_(session),
      appFolder_(std::move(appFolder)),
      procedures_(std::move(procedures)) {
  setObjectName("durva");
  setWindowTitle("DURVA");
  buildWindow();
  buildMenus();
  configureBoxes();
  connectOptions();
  setFocusOrder();
  view_ = std::make_unique<platform::QtViewPort>(this);
}

DurvaWindow::~DurvaWindow() {
  if (session_.mainForm == view_.get()) {
    session_.mainForm = nullptr;
    session_.showProject = nullptr;
  }
}

int DurvaWindow::detectDecimalSeparator() {
  // The probe box shows the system's text of 1.1, which is then compared with "1.1".
  auto format = procedures_.formatOnePointOne;
  return platform::DetectDecimalSeparator([this, format] {
    view_->setText("inptest", format ? format() : std::string("1.1"));
    return view_->text("inptest");
  });
}

bool DurvaWindow::startUp() {
  if (windowState() == Qt::WindowNoState) {
    resize(kStartWidth, kStartHeight);
    if (QScreen* s = screen()) {
      const QRect area = s->geometry();
      move(area.x() + (area.width() - kStartWidth) / 2, area.y() + (area.height() - kStartHeight) / 2);
    }
  }
  session_.mainForm = view_.get();
  session_.notifier = ports_.notifier;
  // Under the second effective-width method the check shows the whole case again.
  session_.showProject = [this](girder::GirderSession&) { showProject(); };
  session_.AppFolder = appFolder_.toStdString();
  session_.DialogFolder = session_.AppFolder;
  session_.DecimalSeparatorFlag = detectDecimalSeparator();

  girder::SetDefaults(session_);

  auto& c = session_.record;
  if (!procedures_.readMaterialTables(session_)) return false;
  if (!procedures_.loadProfileTables(session_)) return false;
  procedures_.applyPlateGrade(session_, c.plateGrade);
  procedures_.selectGirderProfile(session_, c.girderType);
  procedures_.selectStiffenerProfile(session_, c.stiffenerType);
  procedures_.applyGirderGrade(session_, c.girderGrade);
  recalculate();
  // Shows the continuous tab with the recommended values and the first method, whose handlers
  // calculate the default case again.
  showProject();
  updateCaption();
  return true;
}

void DurvaWindow::showAndActivate() {
  show();
  // The start size is the outer size: take off the window manager's frame once it is known.
  const QSize frame = frameGeometry().size() - geometry().size();
  if (windowState() == Qt::WindowNoState && !frame.isEmpty() && frame != QSize(0, 0)) {
    resize(kStartWidth - frame.width(), kStartHeight - frame.height());
  }
  // The frames take fixed fractions of the window: a smaller window would squeeze the result
  // labels until their leading digits are cut off, and a cut 1195.6 reads as 95.6.
  setMinimumSize(kStartWidth - frame.width(), kStartHeight - frame.height());
  activateWindow();
  activate();
  if (iproj_ != nullptr) {
    const platform::InputBox::SuppressLeaving quiet;
    iproj_->setFocus(Qt::OtherFocusReason);
  }
}

void DurvaWindow::addActivationStep(std::function<void()> step) { activationSteps_.push_back(std::move(step)); }

void DurvaWindow::activate() {
  const int W = frameGeometry().width();
  const int H = frameGeometry().height();

  layout_.fr1Width = wholeUnits(W * 0.37f);
  layout_.fr1Height = wholeUnits(H * 0.65f);
  fr1_->setGeometry(wholeUnits(W * 0.01f), 0, layout_.fr1Width, layout_.fr1Height);
  piclt_->hide();
  picgirder_->hide();
  layout_.fr2Width = wholeUnits(W * 0.59f);
  layout_.fr2Height = wholeUnits(H * 0.65f);
  fr2_->setGeometry(wholeUnits(W * 0.39f), 0, layout_.fr2Width, layout_.fr1Height);
  fr4_->setGeometry(wholeUnits(W * 0.01f), layout_.fr2Height, wholeUnits(W * 0.97f), wholeUnits(H * 0.26f));
  pic21_->target().setScale(0, 75, 100, 0);
  inptest_->hide();

  const LayoutValues& v = layout_;
  pic1_->setGeometry(wholeUnits(v.fr1Width * 0.025f), wholeUnits(v.fr1Height * 0.05f),
                     wholeUnits(v.fr1Width * 0.96f), wholeUnits(v.fr1Height * 0.935f));
  pic2_->setGeometry(wholeUnits(v.fr2Width * 0.025f), wholeUnits(v.fr2Height * 0.05f),
                     wholeUnits(v.fr2Width * 0.96f), wholeUnits(v.fr2Height * 0.935f));
  placePanels();

  for (const auto& step : activationSteps_) step();
}

bool DurvaWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == picgirder_ && event->type() == QEvent::MouseButtonPress) {
    picgirder_->hide();
    return true;
  }
  if (watched == ilt_ && event->type() == QEvent::FocusIn) {
    // The tripping-bracket note concerns the open sections only (L, T and HP girders).
    const int type = session_.record.girderType;
    if ((type >= 0 && type <= 3) || type == 6) showTrippingBracketNote();
  }
  if (event->type() == QEvent::Resize && (watched == pic1_ || watched == pic2_)) placePanels();
  return QMainWindow::eventFilter(watched, event);
}

int DurvaWindow::runProgramDialog(QDialog& dialog) {
  int result = ports_.modalRunner != nullptr ? ports_.modalRunner->run(dialog) : dialog.exec();
  activate();
  return result;
}

void DurvaWindow::recalculate() {
  // A focus move, a message or the case shown again inside a run may ask for another run: it
  // follows this one instead of running inside it, and at most once.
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
    runCalculation();
    if (!recalculateAgain_) break;
  }
}

// A run that throws is said and counts as failed: nothing escapes into the event loop.
void DurvaWindow::runCalculation() {
  const auto& calculate = batchRun_ ? procedures_.calculateBatchEntry : procedures_.calculate;
  if (!calculate) return;
  try {
    calculate(session_);
  } catch (const std::exception& e) {
    session_.CalculationError = 1;
    session_.CalculationFailure = e.what();
    view_->setVisible("calcerror", true);
    if (ports_.notifier) ports_.notifier->show(std::string("ERROR in Calculation !\n\n") + e.what());
  }
}

void DurvaWindow::commitPendingInput() {
  if (auto* box = qobject_cast<platform::InputBox*>(QApplication::focusWidget()); box && box->window() == this) {
    box->commit();
  } else if (auto* box = qobject_cast<platform::InputBox*>(focusWidget()); box != nullptr) {
    box->commit();  // the window's focus box while a menu or dialog holds the focus
  }
  if (inputNewerThanResults_) recalculate();
}

void DurvaWindow::updateCaption() { view_->setText("durva", "DURVA: " + session_.CurrentFile); }

void DurvaWindow::refreshLoadSketch() { pic21_->refresh(); }

QAction* DurvaWindow::menuAction(const QString& name) const {
  if (auto* action = findChild<QAction*>(name)) return action;
  if (auto* m = findChild<QMenu*>(name)) return m->menuAction();
  throw platform::UnknownControlError(name.toStdString());
}

QMenu* DurvaWindow::menu(const QString& name) const {
  if (auto* m = findChild<QMenu*>(name)) return m;
  throw platform::UnknownControlError(name.toStdString());
}

void DurvaWindow::closeEvent(QCloseEvent* event) {
  // The case is not saved and nothing asks: closing the main window ends the program, also while
  // the help window is open.
  event->accept();
  QCoreApplication::quit();
}

}  // namespace durva
