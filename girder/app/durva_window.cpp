#include "girder/app/durva_window.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "platform/core/ports/notifier.h"
#include "platform/core/user_action.h"
#include "platform/qt/numeric_field.h"
#include "platform/qt/picture_box.h"
#include "platform/qt/text_field.h"
#include "programs/common/window_fractions.h"

namespace durva {

namespace {
using stiffener::common::PanelInFrame;
using stiffener::common::WholeUnits;
}  // namespace

DurvaWindow::DurvaWindow(platform::ProgramPorts ports, girder::GirderSession& session, QString appFolder,
                         DurvaProcedures procedures, QWidget* parent)
    : ProgramWindow(ports, std::move(appFolder), parent), session_(session), procedures_(std::move(procedures)) {
  setObjectName("durva");
  setWindowTitle("DURVA");
  buildWindow();
  buildMenus();
  configureBoxes();
  connectOptions();
  setFocusOrder();
  mapControls();
}

DurvaWindow::~DurvaWindow() {
  if (session_.mainForm == view_.get()) {
    session_.mainForm = nullptr;
    session_.showProject = nullptr;
  }
}

bool DurvaWindow::startUp() {
  startSession(session_, "inptest", procedures_.formatOnePointOne);
  // Under the second effective-width method the check shows the whole case again.
  session_.showProject = [this](girder::GirderSession&) { showProject(); };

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
  const QSize innerStartSize = showAtStartSize();
  // The frames take fixed fractions of the window: a smaller window would squeeze the result
  // labels until their leading digits are cut off, and a cut 1195.6 reads as 95.6.
  setMinimumSize(innerStartSize);
  activateWithFocusIn(iproj_);
}

void DurvaWindow::activate() {
  const int W = frameGeometry().width();
  const int H = frameGeometry().height();

  layout_.fr1Width = WholeUnits(W * 0.37f);
  layout_.fr1Height = WholeUnits(H * 0.65f);
  fr1_->setGeometry(WholeUnits(W * 0.01f), 0, layout_.fr1Width, layout_.fr1Height);
  piclt_->hide();
  picgirder_->hide();
  layout_.fr2Width = WholeUnits(W * 0.59f);
  layout_.fr2Height = WholeUnits(H * 0.65f);
  fr2_->setGeometry(WholeUnits(W * 0.39f), 0, layout_.fr2Width, layout_.fr1Height);
  fr4_->setGeometry(WholeUnits(W * 0.01f), layout_.fr2Height, WholeUnits(W * 0.97f), WholeUnits(H * 0.26f));
  pic21_->target().setScale(0, 75, 100, 0);
  inptest_->hide();

  const LayoutValues& v = layout_;
  pic1_->setGeometry(PanelInFrame(v.fr1Width, v.fr1Height));
  pic2_->setGeometry(PanelInFrame(v.fr2Width, v.fr2Height));
  placePanels();

  runActivationSteps();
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

void DurvaWindow::recalculate() {
  runRecalculation([this] { runCalculation(); });
  showTrippingBracketDistance();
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
    if (ports_.notifier) platform::ShowRunFailure(*ports_.notifier, std::string("ERROR in Calculation !\n\n") + e.what());
  }
}

void DurvaWindow::updateCaption() { view_->setText("durva", "DURVA: " + session_.CurrentFile); }

void DurvaWindow::refreshLoadSketch() { pic21_->refresh(); }

}  // namespace durva
