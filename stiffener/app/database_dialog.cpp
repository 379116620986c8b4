#include "stiffener/app/database_dialog.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace tavro {

DatabaseDialog::DatabaseDialog(QWidget* parent) : BatchDatabaseDialog(parent) {

  Text1_ = new QPlainTextEdit(this);
  Text1_->setObjectName("Text1");
  Text1_->setPlainText("Show results for stiffner:\n");
  Text1_->setReadOnly(true);
  Text1_->setMaximumHeight(48);

  cbodatabase_ = new QComboBox(this);
  cbodatabase_->setObjectName("cbodatabase");
  cbodatabase_->addItem("1");
  cbodatabase_->setVisible(false);  // until a file has been read

  opendatabase_ = commandButton("opendatabase", "Open Input Database File", this);
  Command4_ = commandButton("Command4", "Save Result to Database File", this);
  Command1_ = commandButton("Command1", "Back to Program", this);
  connectCommands();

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

}  // namespace tavro
