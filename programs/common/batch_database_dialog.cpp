#include "programs/common/batch_database_dialog.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringList>

namespace stiffener::common {

BatchDatabaseDialog::BatchDatabaseDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("database");
  setWindowTitle("Database File");
}

QPushButton* BatchDatabaseDialog::commandButton(const char* name, const char* caption, QWidget* parent) {
  auto* b = new QPushButton(QString::fromUtf8(caption), parent);
  b->setObjectName(name);
  b->setAutoDefault(false);  // Enter in the list must not press a button
  return b;
}

void BatchDatabaseDialog::connectCommands() {
  connect(Command1_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cbodatabase_, qOverload<int>(&QComboBox::activated), this, &BatchDatabaseDialog::entryChosen);
}

void BatchDatabaseDialog::showEntries(const QStringList& names, int chosen) {
  const QSignalBlocker blocker(cbodatabase_);
  cbodatabase_->clear();
  cbodatabase_->addItems(names);
  cbodatabase_->setCurrentIndex(chosen >= 0 && chosen < names.size() ? chosen : -1);
  cbodatabase_->setVisible(true);
}

}  // namespace stiffener::common
