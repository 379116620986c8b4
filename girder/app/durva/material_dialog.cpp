#include "girder/app/durva/material_dialog.h"

#include <exception>
#include <optional>
#include <string>

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "girder/app/durva/durva_window.h"
#include "platform/core/number_format.h"
#include "platform/core/number_parse.h"
#include "platform/core/ports/notifier.h"
#include "platform/qt/numeric_field.h"
#include "platform/qt/qt_view_port.h"
#include "stiffener/app/common/material_form.h"
#include "stiffener/engine/grade_tables.h"

namespace durva {

namespace {

constexpr const char* kFypLimit = " 50 <= fyp <= 2000 ";
constexpr const char* kFygLimit = " 50 <= fys <= 2000 ";

using stiffener::GradeFrameRows;
using stiffener::MaterialFactorRejection;
using stiffener::MaterialGradeFrame;
using stiffener::MaterialGradeList;
using stiffener::MaterialNumberBox;
using stiffener::ModulusRejection;
using stiffener::YieldStrengthRejection;
using Rejection = stiffener::MaterialRejection;

// The dialog's number boxes stay narrow beside the grade lists.
platform::NumericField* numberBox(const char* name, QWidget* parent) {
  auto* box = MaterialNumberBox(name, parent);
  box->setMaximumWidth(90);
  return box;
}

}  // namespace

MaterialDialog::MaterialDialog(DurvaWindow& window)
    : QDialog(&window), window_(window), session_(window.session()) {
  setObjectName(QStringLiteral("mat"));
  setWindowTitle(QStringLiteral("Material"));
  QFont font(QStringLiteral("Arial"));
  font.setPointSize(9);
  setFont(font);

  cbofyp_ = MaterialGradeList("cbofyp", 14, this);
  cbofys_ = MaterialGradeList("cbofys", 14, this);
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
  constants->setColumnStretch(3, 1);

  // OK is not the default button: Enter in a box never presses it.
  ok_ = new QPushButton(QStringLiteral("OK"), this);
  ok_->setObjectName(QStringLiteral("Command1"));
  ok_->setAutoDefault(false);
  ok_->setDefault(false);

  auto* frames = new QVBoxLayout;
  frames->addWidget(MaterialGradeFrame("fr11", "Plate Material", cbofyp_, "fyp:", ifyp, GradeFrameRows::OneRow, this));
  frames->addWidget(MaterialGradeFrame("Frame1", "Girder Material", cbofys_, "fyg:", ifys, GradeFrameRows::OneRow, this));
  auto* top = new QHBoxLayout;
  top->addLayout(frames, 1);
  top->addWidget(ok_, 0, Qt::AlignVCenter);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(constants);

  // The tab order of the form: the lists, E, gm, OK, then the yield strengths where enabled.
  QWidget::setTabOrder(cbofyp_, cbofys_);
  QWidget::setTabOrder(cbofys_, ie);
  QWidget::setTabOrder(ie, igm);
  QWidget::setTabOrder(igm, ok_);
  QWidget::setTabOrder(ok_, ifyp);
  QWidget::setTabOrder(ifyp, ifys);

  // Only the user's choice runs a list's click step; the fill and its selection are silent.
  // A failure inside a step is said, never let into the event loop.
  const auto guarded = [this](auto step) {
    try {
      step();
    } catch (const std::exception& e) {
      if (window_.ports().notifier) window_.ports().notifier->show(e.what());
    }
  };
  connect(cbofyp_, &QComboBox::activated, this, [this, guarded](int position) {
    guarded([&] { plateGradeChosen(position); });
  });
  connect(cbofys_, &QComboBox::activated, this, [this, guarded](int position) {
    guarded([&] { girderGradeChosen(position); });
  });
  connect(ok_, &QPushButton::clicked, this, [this, guarded] { guarded([&] { confirm(); }); });
  cbofyp_->installEventFilter(this);
  cbofys_->installEventFilter(this);

  view_ = std::make_unique<platform::QtViewPort>(this);
  configureBoxes();
}

MaterialDialog::~MaterialDialog() = default;

void MaterialDialog::recalculate() { window_.recalculate(); }

platform::NumericField* MaterialDialog::box(const char* name) const {
  return findChild<platform::NumericField*>(QString::fromUtf8(name));
}

void MaterialDialog::configureBoxes() {
  girder::GirderCase& c = session_.record;
  const auto flag = [this] { return session_.DecimalSeparatorFlag; };
  const platform::NumericFieldContext context{window_.ports().notifier, flag};
  const auto recalculate = [this](bool) { this->recalculate(); };

  platform::NumericFieldSettings fyp;
  fyp.field = platform::bindFloat(c.fyp, "#00");
  fyp.firstRejection = [&c](platform::FieldEvent) { return YieldStrengthRejection(c.fyp, kFypLimit); };
  fyp.next = [this]() -> QWidget* { return cbofys_; };
  fyp.leavingSteps = recalculate;  // also after a rejected value
  box("ifyp")->configure(context, std::move(fyp));

  platform::NumericFieldSettings fyg;
  fyg.field = platform::bindFloat(c.fyg, "#00");
  fyg.firstRejection = [&c](platform::FieldEvent) { return YieldStrengthRejection(c.fyg, kFygLimit); };
  fyg.next = [this]() -> QWidget* { return box("ie"); };
  fyg.leavingSteps = recalculate;
  box("ifys")->configure(context, std::move(fyg));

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
  gm.next = [this]() -> QWidget* { return cbofyp_; };
  box("igm")->configure(context, std::move(gm));
}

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
  if (stiffener::IsUserDefinedGrade(session_.plateGrades, session_.record.plateGrade)) {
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
  girder::GirderCase& c = session_.record;
  c.plateGrade = static_cast<std::int16_t>(position);
  if (position >= session_.plateGrades.last()) {
    // The user-defined grade: fyp keeps its value until one is typed.
    view().setEnabled("ifyp", true);
    view().setBold("ifyp", true);
  } else {
    if (window_.procedures().applyPlateGrade) window_.procedures().applyPlateGrade(session_, c.plateGrade);
    view().setEnabled("ifyp", false);
    view().setText("ifyp", platform::generalText(c.fyp, separator()));
  }
  recalculate();
}

void MaterialDialog::girderGradeChosen(int position) {
  if (position < 0) return;
  girder::GirderCase& c = session_.record;
  c.girderGrade = static_cast<std::int16_t>(position);
  if (position >= session_.girderGrades.last()) {
    view().setEnabled("ifys", true);
    view().setBold("ifys", true);
  } else {
    if (window_.procedures().applyGirderGrade) window_.procedures().applyGirderGrade(session_, c.girderGrade);
    view().setEnabled("ifys", false);
    view().setText("ifys", platform::generalText(c.fyg, separator()));
  }
  recalculate();
}

void MaterialDialog::confirm() {
  girder::GirderCase& c = session_.record;
  const int flag = session_.DecimalSeparatorFlag;
  platform::Notifier* notifier = window_.ports().notifier;
  auto say = [notifier](const std::string& text) {
    if (notifier) notifier->show(text, platform::MessageIcon::Exclamation);
  };
  struct OkRead {
    const char* box;
    float& field;
    const char* pattern;
    bool marks;  // a rejection keeps the plate grade's band from being read again
  };
  const OkRead reads[] = {{"ifyp", c.fyp, "#00", true},
                          {"ifys", c.fyg, "#00", true},
                          {"ie", c.E, "0.00E+0", true},
                          {"igm", c.gm, "#0.00", false}};

  // The check's focus moves are not the user leaving a box.
  const platform::InputBox::SuppressLeaving hold;
  bool rejected = false;
  for (const OkRead& read : reads) {
    std::string text = view().text(read.box);
    try {
      read.field = platform::ToNumber(text, flag);
    } catch (const std::exception&) {
      // A text that is no number keeps the dialog open, as in the boxes; what was stored stays.
      say(platform::kInputMismatch);
      view().setFocus(read.box);
      return;
    }
    view().setText(read.box, platform::formatPattern(read.field, read.pattern, separator()));
    Rejection rejection;
    const std::string box = read.box;
    if (box == "ifyp") rejection = YieldStrengthRejection(c.fyp, kFypLimit);
    else if (box == "ifys") rejection = YieldStrengthRejection(c.fyg, kFygLimit);
    else if (box == "ie") rejection = ModulusRejection(view().text("ie"), flag);
    else rejection = MaterialFactorRejection(c.gm, platform::FieldEvent::Leaving);
    if (rejection) {
      say(*rejection);
      if (this->box(read.box)->isEnabled()) view().setFocus(read.box);
      if (read.marks) rejected = true;
    }
  }
  if (!rejected && window_.procedures().applyPlateGrade) window_.procedures().applyPlateGrade(session_, c.plateGrade);
  accept();
  recalculate();
}

bool MaterialDialog::eventFilter(QObject* watched, QEvent* event) {
  // Enter in a grade list moves on (plate list to girder list, girder list to E).
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      if (watched == cbofyp_) {
        cbofys_->setFocus(Qt::OtherFocusReason);
        return true;
      }
      if (watched == cbofys_) {
        box("ie")->setFocus(Qt::OtherFocusReason);
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

int RunMaterialDialog(DurvaWindow& window) {
  MaterialDialog dialog(window);
  try {
    dialog.load();
  } catch (const std::exception& e) {
    if (window.ports().notifier) window.ports().notifier->show(e.what());
  }
  // Centred on the main window, by the outer sizes.
  dialog.adjustSize();
  const QRect main = window.frameGeometry();
  const QRect own = dialog.frameGeometry();
  dialog.move(main.left() + (main.width() - own.width()) / 2, main.top() + (main.height() - own.height()) / 2);
  dialog.activate();
  return window.runProgramDialog(dialog);
}

}  // namespace durva
