/*
 * Builds the widgets of an output frame: grid columns made from lists of rows, the ruling lines,
 * the explanations box and the message lines. ResultColumn walks its rows once and gets the value
 * labels through the function pointer in the style, so a program can put in its own labels without
 * touching the layout. Widths are measured from the fonts while the widgets are built and not
 * again, so the frame's font has to be set before columns or boxes are added to it.
 */
#include "programs/common/result_columns.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <string_view>

#include "platform/qt/painter_draw_target.h"
#include "platform/qt/value_label.h"

namespace stiffener {

void UseResultFont(QWidget* outputFrame) {
  platform::installFontSubstitutions();
  outputFrame->setFont(QFont(QStringLiteral("Arial"), 8));
}

void MarkValueLabel(QLabel* label, const char* name) {
  label->setObjectName(name);
  label->setFrameShape(QFrame::Panel);
  label->setFrameShadow(QFrame::Sunken);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // A label otherwise shows its parent's background, and a background colour set in its own
  // palette would not be painted.
  label->setAutoFillBackground(true);
}

QLabel* ResultValueLabel(const char* name, QWidget* parent) {
  const std::string_view n(name);
  QLabel* label = nullptr;
  // The prefix of the name picks the pattern, with letter case counting: "ouf1" gets two decimals,
  // "oprd" three, and a name that matches neither test gets one.
  if (n.starts_with("ouf")) label = new platform::ValueLabel("#0.00", platform::ValueRange::Ratio, parent);
  else if (n.starts_with("op0") || n.starts_with("oprd"))
    label = new platform::ValueLabel("#0.000", platform::ValueRange::Quantity, parent);
  else label = new platform::ValueLabel("#0.0", platform::ValueRange::Quantity, parent);
  MarkValueLabel(label, name);
  return label;
}

QWidget* ResultColumn(std::initializer_list<ResultRow> rows, const ResultColumnStyle& style, QWidget* parent) {
  auto* column = new QWidget(parent);
  auto* grid = new QGridLayout(column);
  grid->setContentsMargins(style.sideMargin, 0, style.sideMargin, 0);
  grid->setVerticalSpacing(2);
  grid->setHorizontalSpacing(style.horizontalSpacing);
  // Only this style wraps headings and leaves a caption that starts with "(" in the plain font; in
  // the other style such a caption turns bold too.
  const bool wrapped = style.headings == ResultHeadings::WrappedWithPlainNotes;
  int r = 0;
  for (const ResultRow& row : rows) {
    auto* caption = new QLabel(row.caption, column);
    if (row.value == nullptr) {
      if (!wrapped || row.caption[0] != '(') {
        QFont bold = caption->font();
        bold.setBold(true);
        caption->setFont(bold);
      }
      if (wrapped) caption->setWordWrap(true);
      // A heading spans the caption, value and unit columns and takes its grid row here, since the
      // continue skips the increment at the end of the loop.
      grid->addWidget(caption, r++, 0, 1, 3);
      continue;
    }
    // Keeps the layout from squeezing the caption below its full text when the window gets narrow.
    caption->setMinimumWidth(caption->sizeHint().width());
    grid->addWidget(caption, r, 0, Qt::AlignRight);
    QLabel* value = style.valueLabel(row.value, column);
    if (row.toolTip != nullptr) {
      caption->setToolTip(row.toolTip);
      value->setToolTip(row.toolTip);
    }
    grid->addWidget(value, r, 1);
    // The unit is read without a null test, so a row needs at least the default "", which leaves
    // the third cell empty.
    if (*row.unit != '\0') {
      auto* unit = new QLabel(row.unit, column);
      unit->setMinimumWidth(unit->fontMetrics().horizontalAdvance("kNm") + style.unitExtraWidth);
      grid->addWidget(unit, r, 2);
    }
    ++r;
  }
  // By now r is the first row after the last one used. It takes all the spare height, so the rows
  // stay together at the top.
  grid->setRowStretch(r, 1);
  return column;
}

QFrame* ResultRuling(QWidget* parent) {
  auto* line = new QFrame(parent);
  line->setFrameShape(QFrame::VLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

QGroupBox* ExplanationsBox(const char* frameName, const char* boxName, const QString& text, QWidget* parent) {
  auto* frame = new QGroupBox("Explanations", parent);
  frame->setObjectName(frameName);
  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(4, 2, 4, 4);
  auto* box = new QPlainTextEdit(text, frame);
  if (boxName != nullptr) box->setObjectName(boxName);
  box->setReadOnly(true);
  box->setFocusPolicy(Qt::NoFocus);
  box->setLineWrapMode(QPlainTextEdit::NoWrap);
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The scroll bars are off, so the box has to be sized for the whole text: the longest line sets
  // the width, the number of lines the least height.
  int longest = 0;
  for (const QString& line : text.split('\n')) longest = std::max(longest, box->fontMetrics().horizontalAdvance(line));
  // Frame and document margin count on both sides, plus 4 pixels to spare: a frame of 1 and a
  // margin of 4 give 2 * (1 + 4) + 4 = 14.
  const int margins = 2 * (box->frameWidth() + static_cast<int>(box->document()->documentMargin())) + 4;
  box->setFixedWidth(longest + margins);
  const int lines = static_cast<int>(text.count('\n')) + 1;
  box->setMinimumHeight(lines * box->fontMetrics().lineSpacing() + margins);
  layout->addWidget(box);
  return frame;
}

QLabel* RecommendedLengthLabel(QWidget* parent) {
  auto* label = new platform::ValueLabel("#00", platform::ValueRange::Quantity, parent);
  label->setObjectName("olk");
  return label;
}

void KeepMessageInPlace(QLabel* label) {
  label->setWordWrap(true);
  // Ignored takes the text's own width out of the layout's reckoning, so a long message wraps
  // instead of widening the frame. Height for width then lets the wrapped lines claim the height
  // they need.
  QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  policy.setRetainSizeWhenHidden(true);
  label->setSizePolicy(policy);
}

QLabel* CalculationErrorLabel(const char* name, QWidget* parent) {
  auto* label = new QLabel("ERROR in Calculation !", parent);
  label->setObjectName(name);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::red);
  label->setPalette(palette);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  KeepMessageInPlace(label);
  label->hide();
  return label;
}

}  // namespace stiffener
