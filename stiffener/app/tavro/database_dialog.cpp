#include "stiffener/app/tavro/database_dialog.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tavro {

namespace {
QPushButton* button(const char* name, const char* caption, QWidget* parent) {
  auto* b = new QPushButton(QString::fromUtf8(caption), parent);
  b->setObjectName(name);
  b->setAutoDefault(false);  // Enter in the list must not press a button
  return b;
}
}  // namespace

DatabaseDialog::DatabaseDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("database");
  setWindowTitle("Database File");

  Text1_ = new QPlainTextEdit(this);
  Text1_->setObjectName("Text1");
  Text1_->setPlainText("Show results for stiffner:\n");
  Text1_->setReadOnly(true);
  Text1_->setMaximumHeight(48);

  cbodatabase_ = new QComboBox(this);
  cbodatabase_->setObjectName("cbodatabase");
  cbodatabase_->addItem("1");
  cbodatabase_->setVisible(false);  // until a file has been read

  opendatabase_ = button("opendatabase", "Open Input Database File", this);
  Command4_ = button("Command4", "Save Result to Database File", this);
  Command1_ = button("Command1", "Back to Program", this);
  connect(Command1_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cbodatabase_, qOverload<int>(&QComboBox::activated), this, &DatabaseDialog::entryChosen);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(opendatabase_);
  buttons->addWidget(Command4_);
  buttons->addWidget(Command1_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Text1_);
  layout->addWidget(cbodatabase_);
  layout->addLayout(buttons);
  adjustSize();

  // Centred across the screen, its middle a quarter of the way down.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.left() + (area.width() - width()) / 2, area.top() + area.height() / 4 - height() / 2);
  }
}

void DatabaseDialog::showEntries(const QStringList& identifications, int chosen) {
  const QSignalBlocker blocker(cbodatabase_);
  cbodatabase_->clear();
  cbodatabase_->addItems(identifications);
  cbodatabase_->setCurrentIndex(chosen >= 0 && chosen < identifications.size() ? chosen : -1);
  cbodatabase_->setVisible(true);
}

}  // namespace tavro
