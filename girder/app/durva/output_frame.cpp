// The output frame of the main window: the results of the girder check by columns, the z*
// buttons, the error line of a failed run and the explanations. The engine writes the value
// labels by their names.
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <string_view>

#include "girder/app/durva/durva_window.h"

namespace durva {

namespace {

// One row of a result column: caption, value label (its name) and unit. A row without a value
// name is a heading.
struct ResultRow {
  const char* caption;
  const char* value = nullptr;
  const char* unit = "";
  const char* toolTip = nullptr;
};

// A result label never narrower than its value: a right-aligned label squeezed by the frame's
// layout would cut off the leading digits, and a cut 130008.3 reads as 30008.3. It keeps room for
// an everyday value (five digits and a decimal, a usage factor of two digits and two decimals),
// so the columns do not jump.
class ValueLabel : public QLabel {
 public:
  ValueLabel(const char* everyday, QWidget* parent) : QLabel(parent), everyday_(everyday) {}
  QSize minimumSizeHint() const override {
    const int everyday = fontMetrics().horizontalAdvance(everyday_);
    const int value = fontMetrics().horizontalAdvance(text());
    const QSize hint = QLabel::minimumSizeHint();
    return {std::max(everyday, value) + 2 * frameWidth() + 2, hint.height()};
  }
  QSize sizeHint() const override { return minimumSizeHint(); }

 private:
  QString everyday_;
};

bool isUsageFactor(const char* name) { return std::string_view(name).substr(0, 3) == "ouf"; }

QLabel* valueLabel(const char* name, QWidget* parent) {
  auto* label = new ValueLabel(isUsageFactor(name) ? "00.00" : "00000.0", parent);
  label->setObjectName(name);
  label->setFrameShape(QFrame::Panel);
  label->setFrameShadow(QFrame::Sunken);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setAutoFillBackground(true);
  return label;
}

QWidget* resultColumn(std::initializer_list<ResultRow> rows, QWidget* parent) {
  auto* column = new QWidget(parent);
  auto* grid = new QGridLayout(column);
  grid->setContentsMargins(1, 0, 1, 0);
  grid->setVerticalSpacing(2);
  grid->setHorizontalSpacing(2);
  int r = 0;
  for (const ResultRow& row : rows) {
    auto* caption = new QLabel(row.caption, column);
    if (row.value == nullptr) {
      // A heading ends in ":" or names the column; a note in brackets stays plain and may wrap.
      if (row.caption[0] != '(') {
        QFont bold = caption->font();
        bold.setBold(true);
        caption->setFont(bold);
      }
      caption->setWordWrap(true);
      grid->addWidget(caption, r++, 0, 1, 3);
      continue;
    }
    caption->setMinimumWidth(caption->sizeHint().width());
    grid->addWidget(caption, r, 0, Qt::AlignRight);
    QLabel* value = valueLabel(row.value, column);
    if (row.toolTip != nullptr) {
      caption->setToolTip(row.toolTip);
      value->setToolTip(row.toolTip);
    }
    grid->addWidget(value, r, 1);
    if (*row.unit != '\0') {
      auto* unit = new QLabel(row.unit, column);
      unit->setMinimumWidth(unit->fontMetrics().horizontalAdvance("kNm"));
      grid->addWidget(unit, r, 2);
    }
    ++r;
  }
  grid->setRowStretch(r, 1);
  return column;
}

QFrame* ruling(QWidget* parent) {
  auto* line = new QFrame(parent);
  line->setFrameShape(QFrame::VLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

QGroupBox* explanations(const QString& text, QWidget* parent) {
  auto* frame = new QGroupBox("Explanations", parent);
  frame->setObjectName("Frame2");
  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(4, 2, 4, 4);
  auto* box = new QPlainTextEdit(text, frame);
  box->setObjectName("Text2");
  box->setReadOnly(true);
  box->setFocusPolicy(Qt::NoFocus);
  box->setLineWrapMode(QPlainTextEdit::NoWrap);
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  int longest = 0;
  for (const QString& line : text.split('\n')) longest = std::max(longest, box->fontMetrics().horizontalAdvance(line));
  const int margins = 2 * (box->frameWidth() + static_cast<int>(box->document()->documentMargin())) + 4;
  box->setFixedWidth(longest + margins);
  const int lines = static_cast<int>(text.count('\n')) + 1;
  box->setMinimumHeight(lines * box->fontMetrics().lineSpacing() + margins);
  layout->addWidget(box);
  return frame;
}

// Shown by a run that failed, with the reason; hidden by one that ran to its end.
QLabel* errorLabel(QWidget* parent) {
  auto* label = new QLabel("ERROR in Calculation !", parent);
  label->setObjectName("calcerror");
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::red);
  label->setPalette(palette);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  label->setWordWrap(true);
  label->hide();
  return label;
}

}  // namespace

void DurvaWindow::buildOutputFrame() {
  fr4_ = new QGroupBox("Output", central_);
  fr4_->setObjectName("fr4");
  auto* row = new QHBoxLayout(fr4_);
  // Tight spacing leaves the room to the values: a girder's resistances and moments can have six
  // digits and a sign.
  row->setContentsMargins(4, 4, 4, 4);
  row->setSpacing(2);
  // The first three columns hold four rows each: the error line of a failed run takes the room
  // below them, wide enough for a message that names the failure with its values.
  auto* shortColumns = new QHBoxLayout;
  shortColumns->setSpacing(2);
  shortColumns->addWidget(resultColumn({{"le =", "le", "mm"},
                                        {"Sigxs =", "ostsigxs", "MPa"},
                                        {"p0 =", "op0", "MPa"},
                                        {"z* =", "oz", "mm"}},
                                       fr4_));
  shortColumns->addWidget(ruling(fr4_));
  shortColumns->addWidget(resultColumn({{"NSd =", "onsd", "kN"},
                                        {"NRd =", "onrd", "kN"},
                                        {"NkgRd =", "onksrd", "kN"},
                                        {"NkpRd =", "onkprd", "kN"}},
                                       fr4_));
  shortColumns->addWidget(ruling(fr4_));
  shortColumns->addWidget(resultColumn({{"M1gRd =", "om1grd", "kNm"},
                                        {"M1pRd =", "om1prd", "kNm"},
                                        {"M2gRd =", "om2grd", "kNm"},
                                        {"M2pRd =", "om2prd", "kNm"}},
                                       fr4_));
  auto* left = new QVBoxLayout;
  left->setSpacing(2);
  left->addLayout(shortColumns);
  left->addWidget(errorLabel(fr4_));
  left->addStretch(1);
  row->addLayout(left);
  row->addWidget(ruling(fr4_));
  row->addWidget(resultColumn({{"Support:"},
                               {"M1gSd =", "om1gsd", "kNm"},
                               {"M1pSd =", "om1psd", "kNm"},
                               {"Field:"},
                               {"M2gSd =", "om2gsd", "kNm"},
                               {"M2pSd =", "om2psd", "kNm"}},
                              fr4_));
  row->addWidget(ruling(fr4_));
  row->addWidget(resultColumn({{"Usage factor"},
                               {"UF1g =", "ouf1g"},
                               {"UF1p =", "ouf1p"},
                               {"UF2g =", "ouf2g"},
                               {"UF2p =", "ouf2p"}},
                              fr4_));
  row->addWidget(ruling(fr4_));
  auto* shear = new QVBoxLayout;
  shear->addWidget(resultColumn({{"Shear:"},
                                 {"(NS3472, ch 12.2.5/12.4.4)"},
                                 {"VRd =", "ovrd"},
                                 {"V1Sd =", "ovsd", "", " Based on psd and V1 "},
                                 {"UF1v =", "ouf1v"}},
                                fr4_));
  auto* shearnote = new QLabel(fr4_);
  shearnote->setObjectName("shearnote");
  shearnote->setWordWrap(true);
  shear->addWidget(shearnote);
  row->addLayout(shear);

  auto* side = new QVBoxLayout;
  frz_ = new QGroupBox("z*", fr4_);
  frz_->setObjectName("frz");
  auto* zButtons = new QVBoxLayout(frz_);
  Command3_ = new QPushButton("z* = 0", frz_);
  Command3_->setObjectName("Command3");
  Command4_ = new QPushButton("Optimize z*", frz_);
  Command4_->setObjectName("Command4");
  for (auto* b : {Command3_, Command4_}) b->setAutoDefault(false);
  zButtons->addWidget(Command3_);
  zButtons->addWidget(Command4_);
  side->addWidget(frz_);
  side->addStretch(1);
  row->addLayout(side);
  row->addWidget(explanations("1 = Support\n2 = Field \ng = girder\np = plate \nv = shear", fr4_));

  connect(Command3_, &QPushButton::clicked, this, [this] { zStarClick(0); });
  connect(Command4_, &QPushButton::clicked, this, [this] { zStarClick(1); });
}

}  // namespace durva
