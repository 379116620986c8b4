// The pieces of a main window's output frame that the stiffener and the girder program share:
// columns of "caption = [value] unit" rows, the ruling lines between them, the error line of a
// failed run and the explanations box. Each program keeps its own value labels, spacing and
// frames; the engine writes the value labels by their names.
#pragma once

#include <initializer_list>

class QFrame;
class QGroupBox;
class QLabel;
class QString;
class QWidget;

namespace stiffener {

// One row of a result column: caption, value label (its name) and unit. A row without a value
// name is a heading.
struct ResultRow {
  const char* caption;
  const char* value = nullptr;
  const char* unit = "";
  const char* toolTip = nullptr;
};

enum class ResultHeadings {
  Bold,                    // every heading bold, on one line
  WrappedWithPlainNotes,   // bold headings that may wrap; a note in brackets stays plain
};

// How a program lays out its result columns.
struct ResultColumnStyle {
  int sideMargin;
  int horizontalSpacing;
  int unitExtraWidth;  // room beyond "kNm" kept for a unit
  ResultHeadings headings;
  // Makes the value label of a row; its object name is set by MarkValueLabel.
  QLabel* (*valueLabel)(const char* name, QWidget* parent);
};

// The output frame's font: 8-point Arial (Liberation Sans on Linux), the size the windows were
// designed with, so that six-digit results fit their labels across a window of 1024 pixels.
void UseResultFont(QWidget* outputFrame);

// Gives a value label its name and the sunken, right-aligned look of a result.
void MarkValueLabel(QLabel* label, const char* name);

// A value label of the stiffener or girder output frame, of the fixed width its value's pattern
// needs: the usage factors ("ouf...") in "#0.00", the pressures p0 and prd in "#0.000", the other
// results in "#0.0".
QLabel* ResultValueLabel(const char* name, QWidget* parent);

QWidget* ResultColumn(std::initializer_list<ResultRow> rows, const ResultColumnStyle& style, QWidget* parent);

// A vertical ruling line between two columns.
QFrame* ResultRuling(QWidget* parent);

// The read-only "Explanations" box, one explanation a line, as wide as the longest one and never
// wrapped. `boxName` may be null where the text box needs no name.
QGroupBox* ExplanationsBox(const char* frameName, const char* boxName, const QString& text, QWidget* parent);

// The label "olk" of the recommended buckling length beside "Recommended values:  lk = ", of
// the fixed width of a length in "#00", so that the texts after it keep their places.
QLabel* RecommendedLengthLabel(QWidget* parent);

// A message line of an output frame (the error line, the shear note): it wraps inside the width
// the columns beside it give, and keeps its room while hidden, so that no message moves a column.
void KeepMessageInPlace(QLabel* label);

// The red "ERROR in Calculation !" line: shown by a run that failed, with the reason; hidden by
// one that ran to its end.
QLabel* CalculationErrorLabel(const char* name, QWidget* parent);

}  // namespace stiffener
