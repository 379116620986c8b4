#include "programs/common/material_form.h"

#include <exception>

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "platform/core/number_format.h"
#include "platform/core/number_parse.h"

namespace stiffener {

MaterialRejection YieldStrengthRejection(float fy, const char* message) {
  if (fy < 50.0f || fy > 2000.0f) return std::string(message);
  return std::nullopt;
}

MaterialRejection MaterialFactorRejection(float gm, platform::FieldEvent event) {
  if (gm < 0.2f || gm > 2.0f) {
    return std::string(event == platform::FieldEvent::Enter ? kMaterialFactorEnterLimit : kMaterialFactorLeavingLimit);
  }
  return std::nullopt;
}

MaterialRejection ModulusRejection(const std::string& shownText, int decimalSeparatorFlag) {
  std::string text = shownText;
  if (platform::ToNumber(text, decimalSeparatorFlag) < 1000) return std::string(kModulusLimit);
  return std::nullopt;
}

namespace {

platform::NumericField* numberBox(const char* name, QWidget* parent) {
  auto* box = new platform::NumericField(parent);
  box->setObjectName(QString::fromUtf8(name));
  box->setAlignment(Qt::AlignRight);
  return box;
}

QComboBox* gradeList(const char* name, int minimumContents, QWidget* parent) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(QString::fromUtf8(name));
  combo->setEditable(false);
  combo->setMinimumContentsLength(minimumContents);
  return combo;
}

QGridLayout* constantsGrid(platform::NumericField* ie, platform::NumericField* igm, QWidget* parent) {
  auto* constants = new QGridLayout;
  constants->addWidget(new QLabel(QStringLiteral("Youngs modulus E:"), parent), 0, 0);
  constants->addWidget(ie, 0, 1);
  constants->addWidget(new QLabel(QStringLiteral("MPa"), parent), 0, 2);
  constants->addWidget(new QLabel(QStringLiteral("Material Factor gm:"), parent), 1, 0);
  constants->addWidget(igm, 1, 1);
  return constants;
}

QPushButton* okButton(QWidget* parent) {
  auto* ok = new QPushButton(QStringLiteral("OK"), parent);
  ok->setObjectName(QStringLiteral("Command1"));
  ok->setAutoDefault(false);
  ok->setDefault(false);
  return ok;
}

}  // namespace

QGroupBox* MaterialGradeFrame(const char* name, const char* caption, QComboBox* combo, const char* label,
                              platform::NumericField* box, GradeFrameRows rows, QWidget* parent) {
  auto* frame = new QGroupBox(QString::fromUtf8(caption), parent);
  frame->setObjectName(QString::fromUtf8(name));
  auto* grid = new QGridLayout(frame);
  if (rows == GradeFrameRows::ListAbove) {
    grid->addWidget(combo, 0, 0, 1, 3);
    grid->addWidget(new QLabel(QString::fromUtf8(label), frame), 1, 0);
    grid->addWidget(box, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("MPa"), frame), 1, 2);
  } else {
    grid->addWidget(combo, 0, 0);
    grid->addWidget(new QLabel(QString::fromUtf8(label), frame), 0, 1);
    grid->addWidget(box, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("MPa"), frame), 0, 3);
  }
  return frame;
}

MaterialFormWidgets MakeMaterialForm(int listContents, QWidget* parent) {
  MaterialFormWidgets form{};
  form.plateList = gradeList("cbofyp", listContents, parent);
  form.secondList = gradeList("cbofys", listContents, parent);
  form.ifyp = numberBox("ifyp", parent);
  form.ifys = numberBox("ifys", parent);
  form.ie = numberBox("ie", parent);
  form.igm = numberBox("igm", parent);
  form.constants = constantsGrid(form.ie, form.igm, parent);
  form.ok = okButton(parent);
  return form;
}

void ConnectMaterialSteps(QDialog& dialog, QComboBox* plateList, QComboBox* secondList, QPushButton* ok,
                          std::function<void(int)> plateChosen, std::function<void(int)> secondChosen,
                          std::function<void()> confirm, platform::Notifier* notifier) {
  const auto guarded = [notifier](const auto& step) {
    try {
      step();
    } catch (const std::exception& e) {
      if (notifier) notifier->show(e.what());
    }
  };
  QObject::connect(plateList, &QComboBox::activated, &dialog, [guarded, plateChosen](int position) {
    guarded([&] { plateChosen(position); });
  });
  QObject::connect(secondList, &QComboBox::activated, &dialog, [guarded, secondChosen](int position) {
    guarded([&] { secondChosen(position); });
  });
  QObject::connect(ok, &QPushButton::clicked, &dialog, [guarded, confirm] { guarded(confirm); });
}

namespace {
platform::NumericField* boxOf(const QWidget& dialog, const char* name) {
  return dialog.findChild<platform::NumericField*>(QString::fromUtf8(name));
}
}  // namespace

void ConfigureMaterialBoxes(QWidget& dialog, const MaterialBoxValues& values, QComboBox* plateList,
                            QComboBox* secondList, const platform::NumericFieldContext& context,
                            platform::Notifier* gmNotifier, std::function<void()> recalculate) {
  QWidget* const form = &dialog;
  const auto recalculateOnLeaving = [recalculate](bool) { recalculate(); };

  platform::NumericFieldSettings fyp;
  fyp.field = platform::bindFloat(values.fyp, "#00");
  fyp.firstRejection = [&value = values.fyp, limit = values.fypLimit](platform::FieldEvent) {
    return YieldStrengthRejection(value, limit);
  };
  fyp.next = [secondList]() -> QWidget* { return secondList; };
  fyp.leavingSteps = recalculateOnLeaving;  // also after a rejected value
  boxOf(dialog, "ifyp")->configure(context, std::move(fyp));

  platform::NumericFieldSettings fys;
  fys.field = platform::bindFloat(values.fys, "#00");
  fys.firstRejection = [&value = values.fys, limit = values.fysLimit](platform::FieldEvent) {
    return YieldStrengthRejection(value, limit);
  };
  fys.next = [form]() -> QWidget* { return boxOf(*form, "ie"); };
  fys.leavingSteps = recalculateOnLeaving;
  boxOf(dialog, "ifys")->configure(context, std::move(fys));

  // Leaving E or gm stores without recalculating.
  platform::NumericFieldSettings e;
  e.field = platform::bindFloat(values.E, "0.00E+0");
  e.firstRejection = [form, flag = context.decimalSeparatorFlag](platform::FieldEvent) {
    return ModulusRejection(boxOf(*form, "ie")->text().toStdString(), flag());
  };
  e.next = [form]() -> QWidget* { return boxOf(*form, "igm"); };
  boxOf(dialog, "ie")->configure(context, std::move(e));

  platform::NumericFieldSettings gm;
  gm.field = platform::bindFloat(values.gm, "#0.00");
  gm.firstRejection = [&value = values.gm](platform::FieldEvent event) { return MaterialFactorRejection(value, event); };
  gm.next = [plateList]() -> QWidget* { return plateList; };
  boxOf(dialog, "igm")->configure({gmNotifier, context.decimalSeparatorFlag}, std::move(gm));
}

MaterialOkRead ReadMaterialBoxesOnOk(QWidget& dialog, platform::ViewPort& view, const MaterialBoxValues& values,
                                     int decimalSeparatorFlag, char separator, platform::Notifier* notifier) {
  auto say = [notifier](const std::string& text) {
    if (notifier) notifier->show(text, platform::MessageIcon::Exclamation);
  };
  struct OkRead {
    const char* box;
    float& field;
    const char* pattern;
    std::function<MaterialRejection()> rejection;
    bool breaksLimit;  // a yield strength or the modulus, not the material factor
  };
  const OkRead reads[] = {
      {"ifyp", values.fyp, "#00", [&] { return YieldStrengthRejection(values.fyp, values.fypLimit); }, true},
      {"ifys", values.fys, "#00", [&] { return YieldStrengthRejection(values.fys, values.fysLimit); }, true},
      {"ie", values.E, "0.00E+0", [&] { return ModulusRejection(view.text("ie"), decimalSeparatorFlag); }, true},
      {"igm", values.gm, "#0.00", [&] { return MaterialFactorRejection(values.gm, platform::FieldEvent::Leaving); },
       false}};

  // The check's focus moves are not the user leaving a box.
  const platform::InputBox::SuppressLeaving hold;
  MaterialOkRead outcome = MaterialOkRead::Read;
  for (const OkRead& read : reads) {
    std::string text = view.text(read.box);
    try {
      read.field = platform::ToNumber(text, decimalSeparatorFlag);
    } catch (const std::exception&) {
      // A text that is no number keeps the dialog open, as in the boxes; what was stored stays.
      say(platform::kInputMismatch);
      view.setFocus(read.box);
      return MaterialOkRead::NotANumber;
    }
    view.setText(read.box, platform::formatPattern(read.field, read.pattern, separator));
    const MaterialRejection rejection = read.rejection();
    if (rejection) {
      say(*rejection);
      // A disabled box cannot take the focus.
      if (boxOf(dialog, read.box)->isEnabled()) view.setFocus(read.box);
      if (read.breaksLimit) outcome = MaterialOkRead::LimitBroken;
    }
  }
  return outcome;
}

QWidget* GradeListEnterTarget(const QWidget& dialog, const QObject* watched, const QEvent* event,
                              const QComboBox* plateList, QComboBox* secondList) {
  if (event->type() != QEvent::KeyPress) return nullptr;
  const int key = static_cast<const QKeyEvent*>(event)->key();
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return nullptr;
  if (watched == plateList) return secondList;
  if (watched == secondList) return boxOf(dialog, "ie");
  return nullptr;
}

void ActivateMaterialForm(platform::ViewPort& view, bool userDefinedPlateGrade) {
  if (userDefinedPlateGrade) {
    view.setEnabled("ifyp", true);
    view.setBold("ifyp", true);
    view.setFocus("ifyp");
  } else {
    view.setFocus("cbofyp");
    view.setEnabled("ifyp", false);
  }
}

void ChooseMaterialGrade(platform::ViewPort& view, int position, std::int16_t& grade, int userDefined,
                         const char* box, const std::function<void()>& apply, const float& fy, char separator) {
  grade = static_cast<std::int16_t>(position);
  if (position >= userDefined) {
    // The user-defined grade: the yield strength keeps its value until one is typed.
    view.setEnabled(box, true);
    view.setBold(box, true);
  } else {
    apply();
    view.setEnabled(box, false);
    view.setText(box, platform::generalText(fy, separator));
  }
}

}  // namespace stiffener
