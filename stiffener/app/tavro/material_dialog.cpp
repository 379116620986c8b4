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
#include "stiffener/engine/calculate.h"
#include "stiffener/engine/grade_tables.h"

namespace stiffener {

namespace {

constexpr const char* kFypLimit = " 50 <= fyp <= 2000 ";
constexpr const char* kFysLimit = " 50 <= fys <= 2000 ";
constexpr const char* kELimit = " 1000 <= E-modulus ";
constexpr const char* kGmEnterLimit = " 0.20 <= Material Factor <= 2.0 ";
constexpr const char* kGmLeavingLimit = " 0.2 < Material Factor < 2.0 ";

using Rejection = std::optional<std::string>;

Rejection yieldStrengthRejection(float fy, const char* message) {
  if (fy < 50 || fy > 2000) return std::string(message);
  return std::nullopt;
}

// 0.2 is compared as the single-precision value nearest to it, so a typed 0.2 passes.
Rejection materialFactorRejection(float gm, platform::FieldEvent event) {
  if (gm < 0.2f || gm > 2.0f) return std::string(event == platform::FieldEvent::Enter ? kGmEnterLimit : kGmLeavingLimit);
  return std::nullopt;
}

// E is tested as its box shows it: the text just written ("0.00E+0") read back as a number, so a
// value the pattern rounds up to 1000 passes while the field keeps the typed value.
Rejection modulusRejection(const std::string& shownText, int decimalSeparatorFlag) {
  std::string text = shownText;
  if (platform::ToNumber(text, decimalSeparatorFlag) < 1000) return std::string(kELimit);
  return std::nullopt;
}

QGroupBox* gradeFrame(const char* name, const char* caption, QComboBox* combo, const char* label,
                      platform::NumericField* box, QWidget* parent) {
  auto* frame = new QGroupBox(QString::fromUtf8(caption), parent);
  frame->setObjectName(QString::fromUtf8(name));
  auto* grid = new QGridLayout(frame);
  grid->addWidget(combo, 0, 0, 1, 3);
  grid->addWidget(new QLabel(QString::fromUtf8(label), frame), 1, 0);
  grid->addWidget(box, 1, 1);
  grid->addWidget(new QLabel(QStringLiteral("MPa"), frame), 1, 2);
  return frame;
}

platform::NumericField* numberBox(const char* name, QWidget* parent) {
  auto* box = new platform::NumericField(parent);
  box->setObjectName(QString::fromUtf8(name));
  box->setAlignment(Qt::AlignRight);
  return box;
}

QComboBox* gradeList(const char* name, QWidget* parent) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(QString::fromUtf8(name));
  combo->setEditable(false);
  combo->setMinimumContentsLength(16);
  return combo;
}

}  // namespace

// The material factor's Enter limit is said with the information icon; every other message of
// the box keeps the exclamation icon.
class MaterialDialog::InformationForEnterLimit : public platform::Notifier {
 public:
  explicit InformationForEnterLimit(platform::Notifier& target) : target_(target) {}
  void show(std::string_view text, platform::MessageIcon icon) override {
    target_.show(text, text == kGmEnterLimit ? platform::MessageIcon::Information : icon);
  }

 private:
  platform::Notifier& target_;
};

MaterialDialog::MaterialDialog(StiffenerSession& session, platform::Notifier& notifier, QWidget* parent)
    : QDialog(parent),
      session_(session),
      notifier_(notifier),
      gmNotifier_(std::make_unique<InformationForEnterLimit>(notifier)) {
  setObjectName(QStringLiteral("mat"));
  setWindowTitle(QStringLiteral("Material"));

  plateCombo_ = gradeList("cbofyp", this);
  stiffenerCombo_ = gradeList("cbofys", this);
  auto* ifyp = numberBox("ifyp", this);
  auto* ifys = numberBox("ifys", this);
  auto* ie = numberBox("ie", this);
  auto* igm = numberBox("igm", this);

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
  layout->addWidget(gradeFrame("fr11", "Plate Material", plateCombo_, "fyp:", ifyp, this));
  layout->addWidget(gradeFrame("Frame1", "Stiffener Material", stiffenerCombo_, "fys:", ifys, this));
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
  const auto recalculate = [this](bool) { Calculate(session_); };

  platform::NumericFieldSettings fyp;
  fyp.field = platform::bindFloat(c.fyp, "#00");
  fyp.firstRejection = [&c](platform::FieldEvent) { return yieldStrengthRejection(c.fyp, kFypLimit); };
  fyp.next = [this]() -> QWidget* { return stiffenerCombo_; };
  fyp.leavingSteps = recalculate;  // also after a rejected value
  box("ifyp")->configure(context, std::move(fyp));

  platform::NumericFieldSettings fys;
  fys.field = platform::bindFloat(c.fys, "#00");
  fys.firstRejection = [&c](platform::FieldEvent) { return yieldStrengthRejection(c.fys, kFysLimit); };
  fys.next = [this]() -> QWidget* { return box("ie"); };
  fys.leavingSteps = recalculate;
  box("ifys")->configure(context, std::move(fys));

  // Leaving E or gm stores without recalculating.
  platform::NumericFieldSettings e;
  e.field = platform::bindFloat(c.E, "0.00E+0");
  e.firstRejection = [this, flag](platform::FieldEvent) {
    return modulusRejection(box("ie")->text().toStdString(), flag());
  };
  e.next = [this]() -> QWidget* { return box("igm"); };
  box("ie")->configure(context, std::move(e));

  platform::NumericFieldSettings gm;
  gm.field = platform::bindFloat(c.gm, "#0.00");
  gm.firstRejection = [&c](platform::FieldEvent event) { return materialFactorRejection(c.gm, event); };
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
  Calculate(session_);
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
  Calculate(session_);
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
    if (box == "ifyp") rejection = yieldStrengthRejection(c.fyp, kFypLimit);
    else if (box == "ifys") rejection = yieldStrengthRejection(c.fys, kFysLimit);
    else if (box == "ie") rejection = modulusRejection(view().text("ie"), flag);
    else rejection = materialFactorRejection(c.gm, platform::FieldEvent::Leaving);
    if (rejection) {
      notifier_.show(*rejection);
      view().setFocus(read.box);
    }
  }
  ApplyPlateGrade(session_, c.plateGrade);
  accept();
  Calculate(session_);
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

int RunMaterialDialog(StiffenerSession& session, platform::Notifier& notifier, platform::ModalRunner& runner,
                      QWidget* mainWindow) {
  MaterialDialog dialog(session, notifier, mainWindow);
  try {
    dialog.load();
  } catch (const std::exception& e) {
    notifier.show(e.what());
  }
  // Centred on the screen.
  dialog.adjustSize();
  if (const QScreen* screen = mainWindow ? mainWindow->screen() : QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    const QRect own = dialog.frameGeometry();
    dialog.move(area.left() + (area.width() - own.width()) / 2, area.top() + (area.height() - own.height()) / 2);
  }
  dialog.activate();
  return runner.run(dialog);
}

}  // namespace stiffener
