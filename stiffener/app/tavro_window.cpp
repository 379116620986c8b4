#include "stiffener/app/tavro_window.h"

#include <algorithm>

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "platform/qt/picture_box.h"
#include "platform/qt/text_field.h"
#include "programs/common/window_fractions.h"

namespace tavro {

namespace {
using stiffener::common::PanelInFrame;
using stiffener::common::WholeUnits;

// Where a child given by left, top, width and height in a panel's units goes, in pixels. The
// height runs down the panel whichever way its y axis points.
QRect rectInUnits(const platform::PictureBox& panel, double left, double top, double width, double height) {
  const platform::UserScale s = panel.target().scale();
  const double bottom = s.height < 0 ? top - height : top + height;
  const platform::DevicePoint a = s.toDevice(left, top);
  const platform::DevicePoint b = s.toDevice(left + width, bottom);
  return QRect(QPoint(WholeUnits(static_cast<float>(std::min(a.x, b.x))), WholeUnits(static_cast<float>(std::min(a.y, b.y)))),
               QPoint(WholeUnits(static_cast<float>(std::max(a.x, b.x))) - 1, WholeUnits(static_cast<float>(std::max(a.y, b.y))) - 1));
}

}  // namespace

TavroWindow::TavroWindow(platform::ProgramPorts ports, stiffener::StiffenerSession& session,
                         QString appFolder, TavroProcedures procedures, QWidget* parent)
    : ProgramWindow(ports, std::move(appFolder), parent), session_(session), procedures_(std::move(procedures)) {
  setObjectName("tavro");
  buildWindow();
  buildMenus();
  configureBoxes();
  connectOptions();
  setFocusOrder();
  mapControls();
}

TavroWindow::~TavroWindow() {
  if (session_.mainForm == view_.get()) session_.mainForm = nullptr;
}

bool TavroWindow::startUp() {
  startSession(session_, "Test", procedures_.formatOnePointOne);

  stiffener::SetDefaults(session_.record);
  session_.CurrentFile = stiffener::kNewFile;
  session_.LateralPressureError = 0;
  session_.EffectiveWidthError = 0;

  auto& c = session_.record;
  if (!procedures_.readMaterialTables(session_)) return false;
  procedures_.applyPlateGrade(session_, c.plateGrade);
  procedures_.selectStiffenerProfile(session_, c.ProfileType);
  procedures_.applyStiffenerGrade(session_, c.stiffenerGrade);
  recalculate();
  showProject();
  updateCaption();
  // The default profile is built up, so the catalogues are read only now.
  return procedures_.loadProfileTables(session_);
}

void TavroWindow::showAndActivate() {
  showAtStartSize();
  activateWithFocusIn(iproj_);
}

void TavroWindow::activate() {
  const int W = frameGeometry().width();
  const int H = frameGeometry().height();

  layout_.InputFrameWidth = WholeUnits(W * 0.4f);
  layout_.UpperFrameHeight = WholeUnits(H * 0.65f);
  fr1_->setGeometry(WholeUnits(W * 0.01f), 0, layout_.InputFrameWidth, layout_.UpperFrameHeight);
  picsnco_->hide();
  layout_.GeometryFrameWidth = WholeUnits(W * 0.56f);
  layout_.OutputFrameTop = WholeUnits(H * 0.65f);
  fr2_->setGeometry(WholeUnits(W * 0.42f), 0, layout_.GeometryFrameWidth, layout_.UpperFrameHeight);
  const QRect output(WholeUnits(W * 0.01f), layout_.OutputFrameTop, WholeUnits(W * 0.97f), WholeUnits(H * 0.26f));
  fr4_->setGeometry(output);
  fr5_->setGeometry(output);
  Pic21_->target().setScale(0, 75, 100, 0);
  pic22_->target().setScale(0, 75, 100, 0);
  Test_->hide();
  placeGeneralPanel();
  placeGeometryPanel();

  runActivationSteps();
}

// The general-input panel inside fr1, in the panel's units x 0 to 40, y 0 to 16 (y up).
void TavroWindow::placeGeneralPanel() {
  const LayoutValues& v = layout_;
  pic1_->target().setScale(0, 16, 40, 0);
  pic1_->setGeometry(PanelInFrame(v.InputFrameWidth, v.UpperFrameHeight));
}

// The geometry and stress panel inside fr2, in the panel's units x 0 to 100, y 0 to 75 (y up):
// fr21 on the left 52 units, fr22 from 53 to 100, both the panel's full height.
void TavroWindow::placeGeometryPanel() {
  const LayoutValues& v = layout_;
  pic2_->target().setScale(0, 75, 100, 0);
  pic2_->setGeometry(PanelInFrame(v.GeometryFrameWidth, v.OutputFrameTop));
}

bool TavroWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == picsnco_ && event->type() == QEvent::MouseButtonPress) {
    picsnco_->hide();
    return true;
  }
  if (event->type() == QEvent::Resize) {
    if (watched == pic2_) {
      fr21_->setGeometry(rectInUnits(*pic2_, 0, 75, 52, 75));
      fr22_->setGeometry(rectInUnits(*pic2_, 53, 75, 47, 75));
    } else if (watched == pic1_) {
      const int width = rectInUnits(*pic1_, 0, 16, 39, 16).width();
      iproj_->setFixedWidth(width);
      iident_->setFixedWidth(width);
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void TavroWindow::recalculate() {
  if (showingBatchEntry_) return;
  runRecalculation([this] { procedures_.calculate(session_); });
}

void TavroWindow::updateCaption() {
  view_->setText("tavro", "TAVRO: " + session_.CurrentFile);
}

void TavroWindow::refreshLoadSketch() { pic22_->refresh(); }
void TavroWindow::refreshPlanSketch() { Pic21_->refresh(); }

}  // namespace tavro
