#include "platform/qt/widget_building.h"

namespace platform::widgets {

QLabel* caption(const QString& text, QWidget* parent) { return new QLabel(text, parent); }

NumericField* numberBox(const char* name, QWidget* parent, int maxWidth) {
  auto* box = named(new NumericField(parent), name);
  box->setMaximumWidth(maxWidth);
  box->setMinimumWidth(60);
  return box;
}

QRadioButton* option(const char* name, const QString& text, QWidget* parent) {
  return named(new QRadioButton(text, parent), name);
}

QGroupBox* plainFrame(const char* name, QWidget* parent) { return named(new QGroupBox(parent), name); }

void boxRow(QGridLayout* grid, int row, const QString& rowCaption, const QString& boxCaption, QWidget* box,
            QWidget* parent, const QString& after, RowCaption wrap) {
  if (!rowCaption.isEmpty()) {
    QLabel* label = caption(rowCaption, parent);
    if (wrap == RowCaption::Wrapped) label->setWordWrap(true);
    grid->addWidget(label, row, 0);
  }
  grid->addWidget(caption(boxCaption, parent), row, 1, Qt::AlignRight);
  grid->addWidget(box, row, 2);
  if (!after.isEmpty()) grid->addWidget(caption(after, parent), row, 3);
}

}  // namespace platform::widgets
