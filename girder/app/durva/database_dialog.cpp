#include "girder/app/durva/database_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>

namespace durva {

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
  QFont font(QStringLiteral("Arial"));
  font.setPointSize(9);
  setFont(font);

  Text1_ = new QPlainTextEdit(this);
  Text1_->setObjectName("Text1");
  Text1_->setPlainText("Show reults for girder:\n");
  Text1_->setReadOnly(true);
  Text1_->setFocusPolicy(Qt::NoFocus);
  Text1_->setMaximumHeight(40);

  // A placeholder until a file has been read.
  cbodatabase_ = new QComboBox(this);
  cbodatabase_->setObjectName("cbodatabase");
  cbodatabase_->setEditable(true);
  cbodatabase_->setInsertPolicy(QComboBox::NoInsert);
  cbodatabase_->addItem("1");
  cbodatabase_->setMinimumContentsLength(16);

  Command1_ = button("Command1", "Back to Program", this);
  opendatabase_ = button("opendatabase", "Open Input Database File", this);
  Command4_ = button("Command4", "Save Result to Database File", this);
  connect(Command1_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cbodatabase_, qOverload<int>(&QComboBox::activated), this, &DatabaseDialog::entryChosen);

  auto* grid = new QGridLayout(this);
  grid->addWidget(opendatabase_, 0, 0);
  grid->addWidget(Text1_, 0, 1);
  grid->addWidget(Command4_, 1, 0);
  grid->addWidget(cbodatabase_, 1, 1);
  grid->addWidget(Command1_, 2, 0, Qt::AlignHCenter);
  setTabOrder(Command1_, opendatabase_);
  setTabOrder(opendatabase_, Command4_);
  setTabOrder(Command4_, cbodatabase_);
  adjustSize();
}

// Halfway down the screen and a quarter of the way across it: left of the screen's centre, so
// the main window's results stay in sight.
void DatabaseDialog::showEvent(QShowEvent* event) {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    move(area.left() + area.width() / 4 - width() / 2, area.top() + area.height() / 2 - height() / 2);
  }
  QDialog::showEvent(event);
}

void DatabaseDialog::showEntries(const QStringList& names, int chosen) {
  const QSignalBlocker blocker(cbodatabase_);
  cbodatabase_->clear();
  cbodatabase_->addItems(names);
  cbodatabase_->setCurrentIndex(chosen >= 0 && chosen < names.size() ? chosen : -1);
  cbodatabase_->setVisible(true);
}

}  // namespace durva
