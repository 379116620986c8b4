#pragma once
// Small helpers with which the main windows build their input panels: a widget with its object
// name, a caption, a number box, an option button, a frame without a caption, tight spacing, and
// the "caption  x = [box]  unit" row of a grid.

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QString>

#include "platform/qt/numeric_field.h"

namespace platform::widgets {

// Gives the widget its object name (the name the view port finds it by) and returns it.
template <class W>
W* named(W* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

// A plain caption label without a name.
QLabel* caption(const QString& text, QWidget* parent);

// A number box of the input panels: at least 60 pixels wide and at most maxWidth.
NumericField* numberBox(const char* name, QWidget* parent, int maxWidth = 90);

QRadioButton* option(const char* name, const QString& text, QWidget* parent);

// A frame without a caption.
QGroupBox* plainFrame(const char* name, QWidget* parent);

// Tight spacing: the general inputs share a panel of a fixed fraction of the window.
template <class L>
L* tight(L* layout) {
  layout->setContentsMargins(4, 2, 4, 2);
  layout->setSpacing(2);
  return layout;
}

// Whether a long row caption keeps one line or wraps onto two rather than hiding its end.
enum class RowCaption { OneLine, Wrapped };

// "caption" "lk =" [box] "unit" on one row of a grid: the row caption in column 0 (left out when
// empty), the box caption right-aligned in column 1, the box in column 2 and the text after it
// (left out when empty) in column 3.
void boxRow(QGridLayout* grid, int row, const QString& rowCaption, const QString& boxCaption, QWidget* box,
            QWidget* parent, const QString& after = {}, RowCaption wrap = RowCaption::OneLine);

}  // namespace platform::widgets
