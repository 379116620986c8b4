// The output frame: the stress, buckling and lateral-pressure controls side by side, the usage
// factors in a row below them. The engine writes the value labels by their names.
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

#include "plate/app/fenra1_window.h"
#include "platform/qt/value_label.h"
#include "programs/common/result_columns.h"

namespace fenra1 {

namespace {

using platform::ValueRange;

// A result label of the fixed width its value's pattern needs.
QLabel* valueLabel(const char* name, QWidget* parent, const char* pattern = "#0.0",
                   ValueRange range = ValueRange::Quantity) {
  auto* label = new platform::ValueLabel(pattern, range, parent);
  label->setObjectName(name);
  label->setFrameShape(QFrame::Panel);
  label->setFrameShadow(QFrame::Sunken);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setAutoFillBackground(true);
  return label;
}

// The usage factors, the slenderness and the reduction factors.
QLabel* ratioLabel(const char* name, QWidget* parent) { return valueLabel(name, parent, "#0.00", ValueRange::Ratio); }

QLabel* text(const QString& caption, QWidget* parent, const char* name = nullptr) {
  auto* label = new QLabel(caption, parent);
  if (name != nullptr) label->setObjectName(name);
  return label;
}

// The caption of a resistance row, as wide as the widest of the captions the stress states give.
QLabel* resistanceCaption(const char* name, QWidget* parent) {
  auto* label = text("Sigxrd =", parent, name);
  int widest = 0;
  for (const char* caption : {"Sigxrd =", "Nysd =", "Nyrd =", "Tau =", "Taurd ="})
    widest = std::max(widest, label->fontMetrics().horizontalAdvance(QString::fromLatin1(caption)));
  label->setFixedWidth(widest + 2 * label->margin() + 1);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

QLabel* heading(const QString& caption, QWidget* parent) {
  auto* label = text(caption, parent);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  return label;
}

QFrame* ruling(QWidget* parent, QFrame::Shape shape) {
  auto* line = new QFrame(parent);
  line->setFrameShape(shape);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

// caption, value label, unit on one grid row.
void resultRow(QGridLayout* grid, int row, int column, const QString& caption, QLabel* value, QWidget* parent,
               const QString& unit = {}) {
  grid->addWidget(text(caption, parent), row, column, Qt::AlignRight);
  grid->addWidget(value, row, column + 1);
  if (!unit.isEmpty()) grid->addWidget(text(unit, parent), row, column + 2);
}

}  // namespace

void Fenra1Window::buildOutputFrame() {
  fr3_ = new QGroupBox("Output (MPa)", central_);
  fr3_->setObjectName("fr3");
  auto* outer = new QVBoxLayout(fr3_);
  outer->setContentsMargins(6, 2, 6, 2);
  outer->setSpacing(2);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(2);
  outer->addLayout(grid);

  // Column groups: 0-2 the stress control, 4-9 buckling, 11-13 lateral pressure.
  grid->addWidget(heading("Stress x)", fr3_), 0, 0, 1, 3);
  grid->addWidget(heading("Control", fr3_), 1, 0, 1, 3);
  resultRow(grid, 2, 0, "Sigj =", valueLabel("osigjvm", fr3_, "#00.0"), fr3_, "MPa");
  auto* corners = text("x) Max of the four corners and in the middle of the plate", fr3_);
  corners->setWordWrap(true);
  grid->addWidget(corners, 3, 0, 2, 3);

  grid->addWidget(ruling(fr3_, QFrame::VLine), 0, 3, 6, 1);
  grid->addWidget(heading("Buckling", fr3_), 0, 4, 1, 6);
  grid->addWidget(heading("Control", fr3_), 1, 4, 1, 6);
  resultRow(grid, 2, 4, "Sigxsd =", valueLabel("osigxsd", fr3_), fr3_, "MPa");
  resultRow(grid, 3, 4, "Sigysd =", valueLabel("osigysd", fr3_), fr3_, "MPa");
  auto* lambda = text(QString::fromUtf8("\u03bb ="), fr3_);
  grid->addWidget(lambda, 4, 4, Qt::AlignRight);
  grid->addWidget(ratioLabel("olamdap", fr3_), 4, 5);
  resultRow(grid, 2, 7, "Cx =", ratioLabel("ocx", fr3_), fr3_);
  resultRow(grid, 3, 7, "Cy =", ratioLabel("ocy", fr3_), fr3_);
  resultRow(grid, 4, 7, "Ct =", ratioLabel("oct", fr3_), fr3_);
  // The resistance rows: captions, values and units that follow the stress state. They keep one
  // width and their room while hidden, so that no stress state moves a column.
  QLabel* resistanceRow[] = {resistanceCaption("or1", fr3_), valueLabel("or2", fr3_), text("MPa", fr3_, "or3"),
                             resistanceCaption("or4", fr3_), valueLabel("or5", fr3_), text("MPa", fr3_, "or6")};
  for (int i = 0; i < 6; ++i) {
    QSizePolicy policy = resistanceRow[i]->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    resistanceRow[i]->setSizePolicy(policy);
    grid->addWidget(resistanceRow[i], 5, 4 + i, i % 3 == 0 ? Qt::AlignRight : Qt::Alignment());
  }

  grid->addWidget(ruling(fr3_, QFrame::VLine), 0, 10, 6, 1);
  grid->addWidget(heading("Lateral", fr3_), 0, 11, 1, 3);
  grid->addWidget(heading("Control", fr3_), 1, 11, 1, 3);
  resultRow(grid, 2, 11, "Sigj =", valueLabel("osigjla", fr3_), fr3_, "MPa");
  resultRow(grid, 3, 11, "Prd =", valueLabel("oprd", fr3_, "#0.000"), fr3_, "MPa");

  grid->addWidget(ruling(fr3_, QFrame::HLine), 6, 0, 1, 14);
  grid->addWidget(heading("Usage Factor", fr3_), 7, 0, Qt::AlignRight);
  grid->addWidget(ratioLabel("oufvm", fr3_), 7, 1);
  grid->addWidget(ratioLabel("oufbu", fr3_), 7, 5);
  grid->addWidget(ratioLabel("oufla", fr3_), 7, 12);

  // A failed calculation is said here, naming what failed.
  auto* error = text({}, fr3_, "oerror");
  error->setStyleSheet("color: rgb(255, 0, 0); font-weight: bold");
  stiffener::KeepMessageInPlace(error);
  error->hide();
  outer->addWidget(error);
  outer->addStretch(1);
}

}  // namespace fenra1
