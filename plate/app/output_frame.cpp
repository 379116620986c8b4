// The output frame: the stress, buckling and lateral-pressure controls side by side, the usage
// factors in a row below them. The engine writes the value labels by their names.
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "plate/app/fenra1_window.h"

namespace fenra1 {

namespace {

QLabel* valueLabel(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setFrameShape(QFrame::Panel);
  label->setFrameShadow(QFrame::Sunken);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setMinimumWidth(label->fontMetrics().horizontalAdvance("-00000.0") + 2 * label->frameWidth() + 4);
  label->setAutoFillBackground(true);
  return label;
}

QLabel* text(const QString& caption, QWidget* parent, const char* name = nullptr) {
  auto* label = new QLabel(caption, parent);
  if (name != nullptr) label->setObjectName(name);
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
void resultRow(QGridLayout* grid, int row, int column, const QString& caption, const char* value, QWidget* parent,
               const QString& unit = {}) {
  grid->addWidget(text(caption, parent), row, column, Qt::AlignRight);
  grid->addWidget(valueLabel(value, parent), row, column + 1);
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
  resultRow(grid, 2, 0, "Sigj =", "osigjvm", fr3_, "MPa");
  auto* corners = text("x) Max of the four corners and in the middle of the plate", fr3_);
  corners->setWordWrap(true);
  grid->addWidget(corners, 3, 0, 2, 3);

  grid->addWidget(ruling(fr3_, QFrame::VLine), 0, 3, 6, 1);
  grid->addWidget(heading("Buckling", fr3_), 0, 4, 1, 6);
  grid->addWidget(heading("Control", fr3_), 1, 4, 1, 6);
  resultRow(grid, 2, 4, "Sigxsd =", "osigxsd", fr3_, "MPa");
  resultRow(grid, 3, 4, "Sigysd =", "osigysd", fr3_, "MPa");
  auto* lambda = text(QString::fromUtf8("\u03bb ="), fr3_);
  grid->addWidget(lambda, 4, 4, Qt::AlignRight);
  grid->addWidget(valueLabel("olamdap", fr3_), 4, 5);
  resultRow(grid, 2, 7, "Cx =", "ocx", fr3_);
  resultRow(grid, 3, 7, "Cy =", "ocy", fr3_);
  resultRow(grid, 4, 7, "Ct =", "oct", fr3_);
  // The resistance rows: captions, values and units that follow the stress state.
  grid->addWidget(text("Sigxrd =", fr3_, "or1"), 5, 4, Qt::AlignRight);
  grid->addWidget(valueLabel("or2", fr3_), 5, 5);
  grid->addWidget(text("MPa", fr3_, "or3"), 5, 6);
  grid->addWidget(text("Sigxrd =", fr3_, "or4"), 5, 7, Qt::AlignRight);
  grid->addWidget(valueLabel("or5", fr3_), 5, 8);
  grid->addWidget(text("MPa", fr3_, "or6"), 5, 9);

  grid->addWidget(ruling(fr3_, QFrame::VLine), 0, 10, 6, 1);
  grid->addWidget(heading("Lateral", fr3_), 0, 11, 1, 3);
  grid->addWidget(heading("Control", fr3_), 1, 11, 1, 3);
  resultRow(grid, 2, 11, "Sigj =", "osigjla", fr3_, "MPa");
  resultRow(grid, 3, 11, "Prd =", "oprd", fr3_, "MPa");

  grid->addWidget(ruling(fr3_, QFrame::HLine), 6, 0, 1, 14);
  grid->addWidget(heading("Usage Factor", fr3_), 7, 0, Qt::AlignRight);
  grid->addWidget(valueLabel("oufvm", fr3_), 7, 1);
  grid->addWidget(valueLabel("oufbu", fr3_), 7, 5);
  grid->addWidget(valueLabel("oufla", fr3_), 7, 12);

  // A failed calculation is said here, naming what failed.
  auto* error = text({}, fr3_, "oerror");
  error->setStyleSheet("color: rgb(255, 0, 0); font-weight: bold");
  error->setWordWrap(true);
  error->hide();
  outer->addWidget(error);
  outer->addStretch(1);
}

}  // namespace fenra1
