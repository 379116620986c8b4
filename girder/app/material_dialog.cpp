/*
 * Edits the steel data of the session's case record through a form of two grade lists and four
 * number boxes. The constructor builds and wires the widgets; after it, load() fills them from the
 * record and activate() sets the focus, in the order RunMaterialDialog keeps. A grade choice runs
 * the window's procedure for that grade and ends in a recalculation, while OK reads the boxes once
 * more before it closes. The record is shared with the main window and no copy of it is taken
 * here, so a stored change stays however the dialog ends.
 */
#include "girder/app/material_dialog.h"

#include <exception>
#include <string>

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "girder/app/durva_window.h"
#include "platform/core/ports/notifier.h"
#include "platform/qt/numeric_field.h"
#include "platform/qt/qt_view_port.h"
#include "programs/common/material_form.h"
#include "stiffener/engine/grade_tables.h"

namespace durva {

namespace {

constexpr const char* kFypLimit = " 50 <= fyp <= 2000 ";
constexpr const char* kFygLimit = " 50 <= fys <= 2000 ";

using stiffener::ChooseMaterialGrade;
using stiffener::ConnectMaterialSteps;
using stiffener::GradeFrameRows;
using stiffener::MaterialGradeFrame;

}  // namespace

MaterialDialog::MaterialDialog(DurvaWindow& window)
    : QDialog(&window), window_(window), session_(window.session()) {
  setObjectName(QStringLiteral("mat"));
  setWindowTitle(QStringLiteral("Material"));
  QFont font(QStringLiteral("Arial"));
  font.setPointSize(9);
  setFont(font);

  const stiffener::MaterialFormWidgets form = stiffener::MakeMaterialForm(14, this);
  cbofyp_ = form.plateList;
  cbofys_ = form.secondList;
  ok_ = form.ok;
  // The number boxes stay narrow beside the grade lists.
  for (platform::NumericField* box : {form.ifyp, form.ifys, form.ie, form.igm}) box->setMaximumWidth(90);
  form.constants->setColumnStretch(3, 1);

  auto* frames = new QVBoxLayout;
  frames->addWidget(MaterialGradeFrame("fr11", "Plate Material", cbofyp_, "fyp:", form.ifyp, GradeFrameRows::OneRow, this));
  frames->addWidget(MaterialGradeFrame("Frame1", "Girder Material", cbofys_, "fyg:", form.ifys, GradeFrameRows::OneRow, this));
  auto* top = new QHBoxLayout;
  top->addLayout(frames, 1);
  top->addWidget(ok_, 0, Qt::AlignVCenter);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(form.constants);

  // The tab order of the form: the lists, E, gm, OK, then the yield strengths where enabled.
  QWidget::setTabOrder(cbofyp_, cbofys_);
  // Each call places its second widget right after its first, so the calls must follow the chain
  // from front to back.
  QWidget::setTabOrder(cbofys_, form.ie);
  QWidget::setTabOrder(form.ie, form.igm);
  QWidget::setTabOrder(form.igm, ok_);
  QWidget::setTabOrder(ok_, form.ifyp);
  QWidget::setTabOrder(form.ifyp, form.ifys);

  ConnectMaterialSteps(
      *this, cbofyp_, cbofys_, ok_, [this](int position) { plateGradeChosen(position); },
      [this](int position) { girderGradeChosen(position); }, [this] { confirm(); }, window_.ports().notifier);
  // Without these two filters eventFilter() would not see the lists' Enter key.
  cbofyp_->installEventFilter(this);
  cbofys_->installEventFilter(this);

  // view() dereferences view_, so none of the steps connected above may run before this line.
  view_ = std::make_unique<platform::QtViewPort>(this);
  configureBoxes();
}

MaterialDialog::~MaterialDialog() = default;

void MaterialDialog::recalculate() { window_.recalculate(); }

// The search covers nested children, so boxes inside the frames are found too. The result is null
// when no number box has the name.
platform::NumericField* MaterialDialog::box(const char* name) const {
  return findChild<platform::NumericField*>(QString::fromUtf8(name));
}

// The order counts: fyp, fyg, E and gm are all float, so the compiler would not notice two of them
// swapped.
stiffener::MaterialBoxValues MaterialDialog::boxValues() {
  girder::GirderCase& c = session_.record;
  return {c.fyp, c.fyg, c.E, c.gm, kFypLimit, kFygLimit};
}

void MaterialDialog::configureBoxes() {
  platform::Notifier* notifier = window_.ports().notifier;
  // The flag is read from the session at each call, so a later change of the decimal separator is
  // seen.
  const platform::NumericFieldContext context{notifier, [this] { return session_.DecimalSeparatorFlag; }};
  stiffener::ConfigureMaterialBoxes(*this, boxValues(), cbofyp_, cbofys_, context, notifier, [this] { recalculate(); });
}

// The grades are applied before the form is filled, so the boxes show the strengths the procedures
// left in the record. A procedure that is not set is skipped.
void MaterialDialog::load() {
  girder::GirderCase& c = session_.record;
  const DurvaProcedures& p = window_.procedures();
  if (p.applyPlateGrade) p.applyPlateGrade(session_, c.plateGrade);
  if (p.applyGirderGrade) p.applyGirderGrade(session_, c.girderGrade);
  stiffener::FillMaterialDialog(view(),
                                {session_.plateGrades, session_.girderGrades, c.plateGrade, c.girderGrade, c.fyp,
                                 c.fyg, c.E, c.gm},
                                separator());
  // The selection of the current grades counts as the user's choice of them. A grade beyond the
  // table shows the last entry, the user-defined grade.
  plateGradeChosen(view().listIndex("cbofyp"));
  girderGradeChosen(view().listIndex("cbofys"));
}

void MaterialDialog::activate() {
  stiffener::ActivateMaterialForm(view(), stiffener::IsUserDefinedGrade(session_.plateGrades, session_.record.plateGrade));
}

void MaterialDialog::plateGradeChosen(int position) {
  // Qt gives -1 for a list without a selection; the record then stays as it is and nothing is
  // recalculated.
  if (position < 0) return;
  girder::GirderCase& c = session_.record;
  // The grade is read when the step is called, not when it is made, so it is the one the record
  // holds at that moment.
  const auto apply = [this, &c] {
    if (window_.procedures().applyPlateGrade) window_.procedures().applyPlateGrade(session_, c.plateGrade);
  };
  ChooseMaterialGrade(view(), position, c.plateGrade, session_.plateGrades.last(), "ifyp", apply, c.fyp, separator());
  recalculate();
}

void MaterialDialog::girderGradeChosen(int position) {
  if (position < 0) return;
  girder::GirderCase& c = session_.record;
  const auto apply = [this, &c] {
    if (window_.procedures().applyGirderGrade) window_.procedures().applyGirderGrade(session_, c.girderGrade);
  };
  ChooseMaterialGrade(view(), position, c.girderGrade, session_.girderGrades.last(), "ifys", apply, c.fyg, separator());
  recalculate();
}

// There are three outcomes. NotANumber returns before accept(), so the dialog stays open.
// LimitBroken closes and recalculates but skips the plate procedure. Any other result does all
// three.
void MaterialDialog::confirm() {
  // A broken yield strength or modulus keeps the plate grade's band from being read again.
  const stiffener::MaterialOkRead read = stiffener::ReadMaterialBoxesOnOk(
      *this, view(), boxValues(), session_.DecimalSeparatorFlag, separator(), window_.ports().notifier);
  if (read == stiffener::MaterialOkRead::NotANumber) return;
  if (read != stiffener::MaterialOkRead::LimitBroken && window_.procedures().applyPlateGrade)
    window_.procedures().applyPlateGrade(session_, session_.record.plateGrade);
  accept();
  recalculate();
}

bool MaterialDialog::eventFilter(QObject* watched, QEvent* event) {
  // Enter in a grade list moves on (plate list to girder list, girder list to E).
  if (QWidget* next = stiffener::GradeListEnterTarget(*this, watched, event, cbofyp_, cbofys_)) {
    next->setFocus(Qt::OtherFocusReason);
    // The key is used up here; passed on, Enter could reach QDialog, which presses its default
    // button.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

int RunMaterialDialog(DurvaWindow& window) {
  // On the stack although the window is its Qt parent: it is destroyed on return and takes itself
  // off the parent's list, so it is not deleted twice.
  MaterialDialog dialog(window);
  try {
    dialog.load();
  } catch (const std::exception& e) {
    // A failed load is reported and the dialog still opens, with whatever had been filled by then.
    if (window.ports().notifier) window.ports().notifier->show(e.what());
  }
  // Centred on the main window, by the outer sizes.
  dialog.adjustSize();
  // Measured after adjustSize(), which settles the dialog's size. For a main window at left 100
  // and 1000 wide and a dialog 400 wide, the new left is 100 + 600 / 2 = 400.
  const QRect main = window.frameGeometry();
  const QRect own = dialog.frameGeometry();
  dialog.move(main.left() + (main.width() - own.width()) / 2, main.top() + (main.height() - own.height()) / 2);
  dialog.activate();
  return window.runProgramDialog(dialog);
}

}  // namespace durva
