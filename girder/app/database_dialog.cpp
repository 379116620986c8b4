#include "girder/app/database_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace durva {

DatabaseDialog::DatabaseDialog(QWidget* parent) : BatchDatabaseDialog(parent) {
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

  Command1_ = commandButton("Command1", "Back to Program", this);
  opendatabase_ = commandButton("opendatabase", "Open Input Database File", this);
  Command4_ = commandButton("Command4", "Save Result to Database File", this);
  connectCommands();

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

}  // namespace durva
