#include "freeedgeplate/app/fenra2_window.h"

#include "freeedgeplate/engine/calculate.h"
#include "plate/engine/plate_material.h"
#include "platform/core/number_format.h"
#include "stiffener/engine/grade_tables.h"

namespace fenra2 {

namespace {

// The grade list and fy box of this window.
const plate::PlateMaterialControls kMaterialControls{"cbofyk", "ifyk"};

}  // namespace

Fenra2Window::Fenra2Window(platform::ProgramPorts ports, Fenra2Session& session, QString appFolder,
                           Fenra2Procedures procedures, QWidget* parent)
    : PlateMainWindow(ports, std::move(appFolder), parent), session_(session), procedures_(std::move(procedures)) {
  setObjectName("FENRA2");
  buildWindow();
  buildMenus();
  configureBoxes();
  setFocusOrder();
  mapControls();
}

bool Fenra2Window::startUp() {
  startSession(session_, procedures_.formatOnePointOne);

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

void Fenra2Window::calculate() {
  session_.outcome = freeedgeplate::Calculate(session_.record);
  freeedgeplate::ShowResults(*view_, session_.record, session_.outcome, session_.decimalSeparator());
}

void Fenra2Window::updateCaption() { view_->setText("FENRA2", "FENRA2: " + session_.CurrentFile); }

}  // namespace fenra2
