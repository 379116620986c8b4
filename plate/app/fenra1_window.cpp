#include "plate/app/fenra1_window.h"

#include "platform/core/number_format.h"
#include "platform/qt/input_box.h"
#include "platform/qt/picture_box.h"
#include "plate/engine/plate_material.h"

namespace fenra1 {

Fenra1Window::Fenra1Window(platform::ProgramPorts ports, plate::PlateSession& session, QString appFolder,
                           Fenra1Procedures procedures, QWidget* parent)
    : PlateMainWindow(ports, std::move(appFolder), parent), session_(session), procedures_(std::move(procedures)) {
  setObjectName("fenra1");
  buildWindow();
  buildMenus();
  configureBoxes();
  setFocusOrder();
  mapControls();
}

Fenra1Window::~Fenra1Window() {
  if (session_.mainForm == view_.get()) session_.mainForm = nullptr;
}

bool Fenra1Window::startUp() {
  startSession(session_, procedures_.formatOnePointOne);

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

void Fenra1Window::calculate() { procedures_.calculate(session_); }

void Fenra1Window::updateCaption() { view_->setText("fenra1", plate::WindowCaption(session_)); }

void Fenra1Window::refreshLoadSketch() { pic22_->refresh(); }

}  // namespace fenra1
