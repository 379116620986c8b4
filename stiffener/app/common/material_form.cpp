#include "stiffener/app/common/material_form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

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

platform::NumericField* MaterialNumberBox(const char* name, QWidget* parent) {
  auto* box = new platform::NumericField(parent);
  box->setObjectName(QString::fromUtf8(name));
  box->setAlignment(Qt::AlignRight);
  return box;
}

QComboBox* MaterialGradeList(const char* name, int minimumContents, QWidget* parent) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(QString::fromUtf8(name));
  combo->setEditable(false);
  combo->setMinimumContentsLength(minimumContents);
  return combo;
}

}  // namespace stiffener
