#include "stiffener/app/tavro/material_dialog.h"

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/core/number_format.h"
#include "platform/core/number_parse.h"
#include "platform/qt/numeric_field.h"
#include "platform/qt/qt_view_port.h"
#include "stiffener/app/common/material_form.h"
#include "stiffener/engine/grade_tables.h"

namespace stiffener {

namespace {

constexpr const char* kFypLimit = " 50 <= fyp <= 2000 ";
constexpr const char* kFysLimit = " 50 <= fys <= 2000 ";

using Rejection = MaterialRejection;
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

  plateCombo_ = MaterialGradeList("cbofyp", 16, this);
  stiffenerCombo_ = MaterialGradeList("cbofys", 16, this);
  auto* ifyp = MaterialNumberBox("ifyp", this);
  auto* ifys = MaterialNumberBox("ifys", this);
  auto* ie = MaterialNumberBox("ie", this);
  auto* igm = MaterialNumberBox("igm", this);

  auto* constants = new QGridLayout;
  constants->addWidget(new QLabel(QStringLiteral("Youngs modulus E:"), this), 0, 0);
  constants->addWidget(ie, 0, 1);
  constants->addWidget(new QLabel(QStringLiteral("MPa"), this), 0, 2);
  constants->addWidget(new QLabel(QStringLiteral("Material Factor gm:"), this), 1, 0);
  constants->addWidget(igm, 1, 1);

  ok_ = new QPushButton(QStringLiteral("OK"), this);
  ok_->setObjectName(QStringLiteral("Command1"));
  ok_->setAutoDefault(false);
  ok_->setDefault(false);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MaterialGradeFrame("fr11", "Plate Material", plateCombo_, "fyp:", ifyp, GradeFrameRows::ListAbove, this));
  layout->addWidget(MaterialGradeFrame("Frame1", "Stiffener Material", stiffenerCombo_, "fys:", ifys, GradeFrameRows::ListAbove, this));
  layout->addLayout(constants);
  layout->addWidget(ok_, 0, Qt::AlignHCenter);

  QWidget::setTabOrder(plateCombo_, ifyp);
  QWidget::setTabOrder(ifyp, stiffenerCombo_);
  QWidget::setTabOrder(stiffenerCombo_, ifys);
  QWidget::setTabOrder(ifys, ie);
  QWidget::setTabOrder(ie, igm);
  QWidget::setTabOrder(igm, ok_);

  // Only the user's choice runs a list's click step; the fill and its selection are silent.
  // A failure inside a step is said, never let into the event loop.
  const auto guarded = [this](auto step) {
    try {
      step();
    } catch (const std::exception& e) {
      notifier_.show(e.what());
    }
  };
  connect(plateCombo_, &QComboBox::activated, this,
          [this, guarded](int position) { guarded([&] { plateGradeChosen(position); }); });
  connect(stiffenerCombo_, &QComboBox::activated, this,
          [this, guarded](int position) { guarded([&] { stiffenerGradeChosen(position); }); });
  connect(ok_, &QPushButton::clicked, this, [this, guarded] { guarded([&] { confirm(); }); });
  plateCombo_->installEventFilter(this);
  stiffenerCombo_->installEventFilter(this);

  view_ = std::make_unique<platform::QtViewPort>(this);
  configureBoxes();
}

MaterialDialog::~MaterialDialog() = default;

platform::NumericField* MaterialDialog::box(const char* name) const {
  return findChild<platform::NumericField*>(QString::fromUtf8(name));
}

void MaterialDialog::configureBoxes() {
  StiffenerCase& c = session_.record;
  const auto flag = [this] { return session_.DecimalSeparatorFlag; };
  const platform::NumericFieldContext context{&notifier_, flag};
  const auto recalculate = [this](bool) { this->recalculate(); };

  platform::NumericFieldSettings fyp;
  fyp.field = platform::bindFloat(c.fyp, "#00");
  fyp.firstRejection = [&c](platform::FieldEvent) { return YieldStrengthRejection(c.fyp, kFypLimit); };
  fyp.next = [this]() -> QWidget* { return stiffenerCombo_; };
  fyp.leavingSteps = recalculate;  // also after a rejected value
  box("ifyp")->configure(context, std::move(fyp));

  platform::NumericFieldSettings fys;
  fys.field = platform::bindFloat(c.fys, "#00");
  fys.firstRejection = [&c](platform::FieldEvent) { return YieldStrengthRejection(c.fys, kFysLimit); };
  fys.next = [this]() -> QWidget* { return box("ie"); };
  fys.leavingSteps = recalculate;
  box("ifys")->configure(context, std::move(fys));

  // Leaving E or gm stores without recalculating.
  platform::NumericFieldSettings e;
  e.field = platform::bindFloat(c.E, "0.00E+0");
  e.firstRejection = [this, flag](platform::FieldEvent) {
    return ModulusRejection(box("ie")->text().toStdString(), flag());
  };
  e.next = [this]() -> QWidget* { return box("igm"); };
  box("ie")->configure(context, std::move(e));

  platform::NumericFieldSettings gm;
  gm.field = platform::bindFloat(c.gm, "#0.00");
  gm.firstRejection = [&c](platform::FieldEvent event) { return MaterialFactorRejection(c.gm, event); };
  gm.next = [this]() -> QWidget* { return plateCombo_; };
  box("igm")->configure({gmNotifier_.get(), flag}, std::move(gm));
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
  if (IsUserDefinedGrade(session_.plateGrades, session_.record.plateGrade)) {
    view().setEnabled("ifyp", true);
    view().setBold("ifyp", true);
    view().setFocus("ifyp");
  } else {
    view().setFocus("cbofyp");
    view().setEnabled("ifyp", false);
  }
}

void MaterialDialog::plateGradeChosen(int position) {
  if (position < 0) return;
  StiffenerCase& c = session_.record;
  c.plateGrade = static_cast<std::int16_t>(position);
  if (position >= session_.plateGrades.last()) {
    // The user-defined grade: fyp keeps its value until one is typed.
    view().setEnabled("ifyp", true);
    view().setBold("ifyp", true);
  } else {
    ApplyPlateGrade(session_, c.plateGrade);
    view().setEnabled("ifyp", false);
    view().setText("ifyp", platform::generalText(c.fyp, separator()));
  }
  recalculate();
}

void MaterialDialog::stiffenerGradeChosen(int position) {
  if (position < 0) return;
  StiffenerCase& c = session_.record;
  c.stiffenerGrade = static_cast<std::int16_t>(position);
  if (position >= session_.stiffenerGrades.last()) {
    view().setEnabled("ifys", true);
    view().setBold("ifys", true);
  } else {
    ApplyStiffenerGrade(session_, c.stiffenerGrade);
    view().setEnabled("ifys", false);
    view().setText("ifys", platform::generalText(c.fys, separator()));
  }
  recalculate();
}

void MaterialDialog::confirm() {
  StiffenerCase& c = session_.record;
  const int flag = session_.DecimalSeparatorFlag;
  struct OkRead {
    const char* box;
    float& field;
    const char* pattern;
  };
  const OkRead reads[] = {{"ifyp", c.fyp, "#00"}, {"ifys", c.fys, "#00"}, {"ie", c.E, "0.00E+0"}, {"igm", c.gm, "#0.00"}};

  // The check's focus moves are not the user leaving a box.
  const platform::InputBox::SuppressLeaving hold;
  for (const OkRead& read : reads) {
    std::string text = view().text(read.box);
    try {
      read.field = platform::ToNumber(text, flag);
    } catch (const std::exception&) {
      // A text that is no number keeps the dialog open, as in the boxes.
      notifier_.show(platform::kInputMismatch);
      view().setFocus(read.box);
      return;
    }
    view().setText(read.box, platform::formatPattern(read.field, read.pattern, separator()));
    Rejection rejection;
    const std::string box = read.box;
    if (box == "ifyp") rejection = YieldStrengthRejection(c.fyp, kFypLimit);
    else if (box == "ifys") rejection = YieldStrengthRejection(c.fys, kFysLimit);
    else if (box == "ie") rejection = ModulusRejection(view().text("ie"), flag);
    else rejection = MaterialFactorRejection(c.gm, platform::FieldEvent::Leaving);
    if (rejection) {
      notifier_.show(*rejection);
      view().setFocus(read.box);
    }
  }
  ApplyPlateGrade(session_, c.plateGrade);
  accept();
  recalculate();
}

bool MaterialDialog::eventFilter(QObject* watched, QEvent* event) {
  // Enter in a grade list moves on (plate list to stiffener list, stiffener list to E) and is
  // not swallowed.
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      if (watched == plateCombo_) stiffenerCombo_->setFocus(Qt::OtherFocusReason);
      else if (watched == stiffenerCombo_) box("ie")->setFocus(Qt::OtherFocusReason);
    }
  }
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
