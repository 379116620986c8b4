#include "stiffener/app/definition_picture.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "stiffener/app/tavro_window.h"

namespace tavro {

namespace {

// One panel seen from the side: the plate on top, two girders below it, and the stiffener
// between them, either cut back short of the girders (sniped) or running through them.
void drawPanel(QPainter& p, const QRect& area, bool sniped, const QString& title) {
  const int plateY = area.top() + 34;
  const int left = area.left() + 20, right = area.right() - 20;
  const int girderDepth = 70, stiffenerDepth = 30;
  const int girder1 = left + 30, girder2 = right - 30;

  p.setPen(QPen(Qt::black, 1));
  p.drawText(QRect(area.left(), area.top() + 4, area.width(), 20), Qt::AlignHCenter, title);

  p.fillRect(QRect(left, plateY - 4, right - left, 4), QColor(90, 90, 90));  // the plate
  for (int x : {girder1, girder2}) p.fillRect(QRect(x - 4, plateY, 8, girderDepth), QColor(150, 150, 150));

  QPolygon stiffener;
  if (sniped) {
    // Cut back at 45 degrees a little short of the webs of the girders.
    const int a = girder1 + 8, b = girder2 - 8;
    stiffener << QPoint(a, plateY) << QPoint(b, plateY) << QPoint(b - stiffenerDepth, plateY + stiffenerDepth)
              << QPoint(a + stiffenerDepth, plateY + stiffenerDepth);
  } else {
    stiffener << QPoint(left, plateY) << QPoint(right, plateY) << QPoint(right, plateY + stiffenerDepth)
              << QPoint(left, plateY + stiffenerDepth);
  }
  p.setBrush(QColor(200, 200, 200));
  p.drawPolygon(stiffener);
  p.setBrush(Qt::NoBrush);
  p.drawText(QRect(girder1 - 30, plateY + girderDepth + 2, 60, 16), Qt::AlignHCenter, "Girder");
  p.drawText(QRect(girder2 - 30, plateY + girderDepth + 2, 60, 16), Qt::AlignHCenter, "Girder");
}

}  // namespace

QPixmap definitionPicture() {
  QPixmap picture(kDefinitionPictureWidth, kDefinitionPictureHeight);
  picture.fill(Qt::white);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing, true);
  const int half = kDefinitionPictureHeight / 2;
  drawPanel(p, QRect(0, 0, kDefinitionPictureWidth, half), true, "Sniped stiffener");
  drawPanel(p, QRect(0, half, kDefinitionPictureWidth, half), false, "Continuous stiffener");
  p.setPen(QPen(Qt::black, 1));
  p.drawRect(0, 0, kDefinitionPictureWidth - 1, kDefinitionPictureHeight - 1);
  return picture;
}

QIcon definitionButtonIcon() {
  QPixmap icon(24, 16);
  icon.fill(Qt::transparent);
  QPainter p(&icon);
  p.fillRect(QRect(1, 2, 22, 2), Qt::black);      // plate
  p.fillRect(QRect(4, 4, 2, 10), Qt::darkGray);   // girder
  p.fillRect(QRect(18, 4, 2, 10), Qt::darkGray);  // girder
  p.fillRect(QRect(7, 4, 10, 4), Qt::gray);       // stiffener
  return QIcon(icon);
}

void TavroWindow::buildDefinitionPicture() {
  picsnco_ = new QLabel(central_);
  picsnco_->setObjectName("picsnco");
  picsnco_->setPixmap(definitionPicture());
  picsnco_->setFixedSize(kDefinitionPictureWidth, kDefinitionPictureHeight);
  picsnco_->setFrameShape(QFrame::Box);
  picsnco_->hide();
  picsnco_->installEventFilter(this);
  connect(Command1_, &QPushButton::clicked, this, [this] { showDefinitionPicture(); });
  connect(Command2_, &QPushButton::clicked, this, [this] { showDefinitionPicture(); });
}

// Shown centred on the window, above everything, until a click on it.
void TavroWindow::showDefinitionPicture() {
  const QSize outer = frameGeometry().size();
  picsnco_->move(outer.width() / 2 - picsnco_->width() / 2, outer.height() / 2 - picsnco_->height() / 2);
  picsnco_->raise();
  picsnco_->show();
}

}  // namespace tavro
