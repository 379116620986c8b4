#include "stiffener/app/material_dialog.h"

#include <exception>
#include <string>

#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/qt/qt_view_port.h"
#include "programs/common/material_form.h"
#include "stiffener/engine/grade_tables.h"

namespace stiffener {

namespace {

constexpr const char* kFypLimit = " 50 <= fyp <= 2000 ";
constexpr const char* kFysLimit = " 50 <= fys <= 2000 ";
}  // namespace

// The material factor's Enter limit is said with the information icon; every other message of
// the box keeps the exclamation icon.
class MaterialDialog::InformationForEnterLimit : public platform::Notifier {
 public:
  explicit InformationForEnterLimit(platform::Notifier& target) : target_(target) {}
  void show(std::string_view text, platform::MessageIcon icon) override {
    target_.show(text, text == kMaterialFactorEnterLimit ? platform::MessageIcon::Information : icon);
  }

 private:
  platform::Notifier& target_;
};

MaterialDialog::MaterialDialog(const DialogHost& host)
    : QDialog(host.mainWindow),
      host_(host),
      session_(host.session),
      notifier_(host.notifier),
      gmNotifier_(std::make_unique<InformationForEnterLimit>(host.notifier)) {
  setObjectName(QStringLiteral("mat"));
  setWindowTitle(QStringLiteral("Material"));

  const MaterialFormWidgets form = MakeMaterialForm(16, this);
  plateCombo_ = form.plateList;
  stiffenerCombo_ = form.secondList;
  ok_ = form.ok;

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MaterialGradeFrame("fr11", "Plate Material", plateCombo_, "fyp:", form.ifyp, GradeFrameRows::ListAbove, this));
  layout->addWidget(MaterialGradeFrame("Frame1", "Stiffener Material", stiffenerCombo_, "fys:", form.ifys, GradeFrameRows::ListAbove, this));
  layout->addLayout(form.constants);
  layout->addWidget(ok_, 0, Qt::AlignHCenter);

  QWidget::setTabOrder(plateCombo_, form.ifyp);
  QWidget::setTabOrder(form.ifyp, stiffenerCombo_);
  QWidget::setTabOrder(stiffenerCombo_, form.ifys);
  QWidget::setTabOrder(form.ifys, form.ie);
  QWidget::setTabOrder(form.ie, form.igm);
  QWidget::setTabOrder(form.igm, ok_);

  ConnectMaterialSteps(
      *this, plateCombo_, stiffenerCombo_, ok_, [this](int position) { plateGradeChosen(position); },
      [this](int position) { stiffenerGradeChosen(position); }, [this] { confirm(); }, &notifier_);
  plateCombo_->installEventFilter(this);
  stiffenerCombo_->installEventFilter(this);

  view_ = std::make_unique<platform::QtViewPort>(this);
  configureBoxes();
}

MaterialDialog::~MaterialDialog() = default;

platform::NumericField* MaterialDialog::box(const char* name) const {
  return findChild<platform::NumericField*>(QString::fromUtf8(name));
}

MaterialBoxValues MaterialDialog::boxValues() {
  StiffenerCase& c = session_.record;
  return {c.fyp, c.fys, c.E, c.gm, kFypLimit, kFysLimit};
}

void MaterialDialog::configureBoxes() {
  const platform::NumericFieldContext context{&notifier_, [this] { return session_.DecimalSeparatorFlag; }};
  ConfigureMaterialBoxes(*this, boxValues(), plateCombo_, stiffenerCombo_, context, gmNotifier_.get(),
                         [this] { recalculate(); });
}

void MaterialDialog::load() {
  StiffenerCase& c = session_.record;
  ApplyPlateGrade(session_, c.plateGrade);
  ApplyStiffenerGrade(session_, c.stiffenerGrade);
  FillMaterialDialog(session_, view());
  const bool userStiffenerGrade = IsUserDefinedGrade(session_.stiffenerGrades, c.stiffenerGrade);
  view().setEnabled("ifys", userStiffenerGrade);
  if (userStiffenerGrade) view().setBold("ifys", true);
}

void MaterialDialog::activate() {
  stiffener::ActivateMaterialForm(view(), IsUserDefinedGrade(session_.plateGrades, session_.record.plateGrade));
}

void MaterialDialog::plateGradeChosen(int position) {
  if (position < 0) return;
  StiffenerCase& c = session_.record;
  ChooseMaterialGrade(view(), position, c.plateGrade, session_.plateGrades.last(), "ifyp",
                      [this, &c] { ApplyPlateGrade(session_, c.plateGrade); }, c.fyp, separator());
  recalculate();
}

void MaterialDialog::stiffenerGradeChosen(int position) {
  if (position < 0) return;
  StiffenerCase& c = session_.record;
  ChooseMaterialGrade(view(), position, c.stiffenerGrade, session_.stiffenerGrades.last(), "ifys",
                      [this, &c] { ApplyStiffenerGrade(session_, c.stiffenerGrade); }, c.fys, separator());
  recalculate();
}

void MaterialDialog::confirm() {
  if (ReadMaterialBoxesOnOk(*this, view(), boxValues(), session_.DecimalSeparatorFlag, separator(), &notifier_) ==
      MaterialOkRead::NotANumber)
    return;
  ApplyPlateGrade(session_, session_.record.plateGrade);
  accept();
  recalculate();
}

bool MaterialDialog::eventFilter(QObject* watched, QEvent* event) {
  // Enter in a grade list moves on (plate list to stiffener list, stiffener list to E) and is
  // not swallowed.
  if (QWidget* next = GradeListEnterTarget(*this, watched, event, plateCombo_, stiffenerCombo_))
    next->setFocus(Qt::OtherFocusReason);
  return QDialog::eventFilter(watched, event);
}

int RunMaterialDialog(const DialogHost& host) {
  MaterialDialog dialog(host);
  QWidget* mainWindow = host.mainWindow;
  try {
    dialog.load();
  } catch (const std::exception& e) {
    host.notifier.show(e.what());
  }
  // Centred on the screen.
  dialog.adjustSize();
  if (const QScreen* screen = mainWindow ? mainWindow->screen() : QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    const QRect own = dialog.frameGeometry();
    dialog.move(area.left() + (area.width() - own.width()) / 2, area.top() + (area.height() - own.height()) / 2);
  }
  dialog.activate();
  return host.runModal ? host.runModal(dialog) : QDialog::Rejected;
}

}  // namespace stiffener
