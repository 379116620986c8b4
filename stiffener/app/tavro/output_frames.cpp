// The two output frames of the main window. Both lie in one place; each run of the check shows
// one of them: fr4 with the buckling check of stiffener and plate, fr5 with the moment-only
// check. The engine writes the value labels by their names.
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

#include "stiffener/app/tavro/tavro_window.h"

namespace tavro {

namespace {

// One row of a result column: caption, value label (its name) and unit. A row without a value
// name is a heading.
struct ResultRow {
  const char* caption;
  const char* value = nullptr;
  const char* unit = "";
  const char* toolTip = nullptr;
};

QLabel* valueLabel(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setFrameShape(QFrame::Panel);
  label->setFrameShadow(QFrame::Sunken);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Room for a force of five digits with its sign and decimal.
  label->setMinimumWidth(label->fontMetrics().horizontalAdvance("-00000.0") + 2 * label->frameWidth() + 4);
  label->setAutoFillBackground(true);
  return label;
}

QWidget* resultColumn(std::initializer_list<ResultRow> rows, QWidget* parent) {
  auto* column = new QWidget(parent);
  auto* grid = new QGridLayout(column);
  grid->setContentsMargins(2, 0, 2, 0);
  grid->setVerticalSpacing(2);
  grid->setHorizontalSpacing(3);
  int r = 0;
  for (const ResultRow& row : rows) {
    auto* caption = new QLabel(row.caption, column);
    if (row.value == nullptr) {
      QFont bold = caption->font();
      bold.setBold(true);
      caption->setFont(bold);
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
      unit->setMinimumWidth(unit->fontMetrics().horizontalAdvance("kNm") + 2);
      grid->addWidget(unit, r, 2);
    }
    ++r;
  }
  grid->setRowStretch(r, 1);
  return column;
}

// A vertical ruling line between two columns.
QFrame* ruling(QWidget* parent) {
  auto* line = new QFrame(parent);
  line->setFrameShape(QFrame::VLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

QGroupBox* explanations(const char* name, const QString& text, QWidget* parent) {
  auto* frame = new QGroupBox("Explanations", parent);
  frame->setObjectName(name);
  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(4, 2, 4, 4);
  auto* box = new QPlainTextEdit(text, frame);
  box->setReadOnly(true);
  box->setFocusPolicy(Qt::NoFocus);
  // Each explanation on one line: as wide as the longest one, never wrapped.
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

QLabel* errorLabel(const char* name, QWidget* parent) {
  auto* label = new QLabel("ERROR in Calculation !", parent);
  label->setObjectName(name);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::red);
  label->setPalette(palette);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  // Two lines where the frame is narrow rather than a frame wider than the window.
  label->setWordWrap(true);
  label->hide();
  return label;
}

}  // namespace

void TavroWindow::buildOutputFrames() {
  fr4_ = new QGroupBox("Output", central_);
  fr4_->setObjectName("fr4");
  auto* row4 = new QHBoxLayout(fr4_);
  row4->setContentsMargins(6, 4, 6, 4);
  row4->setSpacing(4);
  row4->addWidget(resultColumn({{"se =", "se", "mm"},
                                {"z* =", "oz", "mm"},
                                {"p0 =", "op0", "MPa"},
                                {"Sigxs =", "ostsigxs", "MPa"},
                                {"Sigys =", "ostsigys", "MPa"}},
                               fr4_));
  row4->addWidget(ruling(fr4_));
  row4->addWidget(resultColumn({{"NSd =", "onsd", "kN"},
                                {"NksRd =", "onksrd", "kN"},
                                {"NkpRd =", "onkprd", "kN"},
                                {"NRd =", "onrd", "kN"}},
                               fr4_));
  row4->addWidget(ruling(fr4_));
  row4->addWidget(resultColumn({{"MsRd =", "omsrd", "kNm"},
                                {"MpRd =", "omprd", "kNm"},
                                {"M1sSd =", "om1sd", "kNm"},
                                {"M1pSd =", "om1pd", "kNm"},
                                {"M2sSd =", "om2sd", "kNm"},
                                {"M2pSd =", "om2pd", "kNm"}},
                               fr4_));
  row4->addWidget(ruling(fr4_));
  row4->addWidget(resultColumn({{"Stiffener"},
                                {"Usage Factor"},
                                {"Support:"},
                                {"UF1s =", "ouf1s"},
                                {"UF1p =", "ouf1p"},
                                {"Field:"},
                                {"UF2s =", "ouf2s"},
                                {"UF2p =", "ouf2p"}},
                               fr4_));
  row4->addWidget(ruling(fr4_));
  row4->addWidget(resultColumn({{"Lateral "}, {"Pl:", "opl"}, {"prd =", "oprd", "MPa"}, {"UF =", "oufpl"}},
                               fr4_));
  auto* side4 = new QVBoxLayout;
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
  side4->addWidget(frz_);
  side4->addWidget(errorLabel("Error_04", fr4_));
  row4->addLayout(side4);
  row4->addWidget(explanations("Frame2", "1 = Support\n2 = Field\ns = stiffener\np = plate", fr4_));

  fr5_ = new QGroupBox("Output", central_);
  fr5_->setObjectName("fr5");
  auto* row5 = new QHBoxLayout(fr5_);
  row5->setContentsMargins(6, 4, 6, 4);
  row5->setSpacing(4);
  row5->addWidget(resultColumn({{"se =", "ose2", "mm"},
                                {"p0 =", "op02", "MPa"},
                                {"Sigxs =", "osigxs2", "MPa"},
                                {"Sigys =", "osigys2", "MPa"}},
                               fr5_));
  row5->addWidget(ruling(fr5_));
  row5->addWidget(resultColumn({{"MplRd =", "omplrd", "kNm", "(Plastic moment capacity)"},
                                {"M1Sd =", "om1sd2", "kNm"},
                                {"M2Sd =", "om2sd2", "kNm"}},
                               fr5_));
  row5->addWidget(ruling(fr5_));
  row5->addWidget(resultColumn({{"Stiffener"},
                                {"Usage Factor"},
                                {"Support:"},
                                {"UF1 =", "ouf1"},
                                {"Field:"},
                                {"UF2 =", "ouf2"}},
                               fr5_));
  row5->addWidget(ruling(fr5_));
  row5->addWidget(resultColumn({{"Lateral "}, {"Control"}, {"Pl", "opl2"}, {"prd =", "oprd2", "MPa"}, {"UF =", "oufpl2"}},
                               fr5_));
  row5->addWidget(errorLabel("ERROR_05", fr5_));
  row5->addWidget(explanations("Frame1", "1 = Support\n2 = Field", fr5_));
  fr5_->hide();

  connect(Command3_, &QPushButton::clicked, this, [this] {
    session_.record.ZStarOptimize = 0;
    recalculate();
  });
  connect(Command4_, &QPushButton::clicked, this, [this] {
    session_.record.ZStarOptimize = 1;
    recalculate();
  });
}

}  // namespace tavro
