#include "girder/app/definition_picture.h"

#include <QPainter>
#include <QPainterPath>

namespace durva {

namespace {

void arrowLine(QPainter& p, QPointF a, QPointF b, const QString& label) {
  p.drawLine(a, b);
  const QPointF d = b - a;
  const bool horizontal = std::abs(d.x()) > std::abs(d.y());
  const double s = 4;
  for (const auto& [tip, sign] : {std::pair{a, 1.0}, std::pair{b, -1.0}}) {
    if (horizontal) {
      p.drawLine(tip, tip + QPointF(sign * s, -s));
      p.drawLine(tip, tip + QPointF(sign * s, s));
    } else {
      p.drawLine(tip, tip + QPointF(-s, sign * s));
      p.drawLine(tip, tip + QPointF(s, sign * s));
    }
  }
  const QPointF mid = (a + b) / 2;
  p.drawText(QRectF(mid.x() - 30, mid.y() - 16, 60, 14), Qt::AlignCenter, label);
}

}  // namespace

QPixmap definitionPicture() {
  QPixmap picture(kDefinitionPictureWidth, kDefinitionPictureHeight);
  picture.fill(Qt::white);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  QFont font = p.font();
  font.setPointSize(8);
  p.setFont(font);

  p.drawText(QRectF(0, 4, kDefinitionPictureWidth, 16), Qt::AlignCenter, "Girder definitions");

  // Plan: three girders across, stiffeners along, the girder span between two supports.
  const double left = 30, right = 293, top = 40, bottom = 200;
  p.drawRect(QRectF(left, top, right - left, bottom - top));
  p.setPen(QPen(Qt::black, 3));
  const double girders[] = {top + 20, (top + bottom) / 2, bottom - 20};
  for (double y : girders) p.drawLine(QPointF(left, y), QPointF(right, y));
  p.setPen(QPen(Qt::black, 1, Qt::DashLine));
  for (double x = left + 26; x < right; x += 26) p.drawLine(QPointF(x, top), QPointF(x, bottom));
  p.setPen(QPen(Qt::black, 1));
  arrowLine(p, QPointF(right + 12, girders[0]), QPointF(right + 12, girders[1]), "");
  p.drawText(QPointF(right + 14, (girders[0] + girders[1]) / 2 + 4), "l1");
  arrowLine(p, QPointF(right + 12, girders[1]), QPointF(right + 12, girders[2]), "");
  p.drawText(QPointF(right + 14, (girders[1] + girders[2]) / 2 + 4), "l2");
  arrowLine(p, QPointF(left, bottom + 14), QPointF(right, bottom + 14), "Lg");
  arrowLine(p, QPointF(left + 26, top - 8), QPointF(left + 52, top - 8), "s");
  p.drawText(QRectF(left, bottom + 24, right - left, 14), Qt::AlignCenter, "Lt: distance between lateral supports");

  // Section through the girder: plate on top, web and flange below.
  const double cx = kDefinitionPictureWidth / 2.0, plateY = 270;
  p.setBrush(QColor(220, 220, 220));
  p.drawRect(QRectF(cx - 120, plateY, 240, 8));
  p.drawRect(QRectF(cx - 4, plateY + 8, 8, 90));
  p.drawRect(QRectF(cx - 40, plateY + 98, 80, 10));
  p.setBrush(Qt::NoBrush);
  p.drawText(QPointF(cx + 125, plateY + 8), "t");
  arrowLine(p, QPointF(cx - 70, plateY + 8), QPointF(cx - 70, plateY + 108), "");
  p.drawText(QPointF(cx - 88, plateY + 62), "H");
  p.drawText(QPointF(cx + 8, plateY + 60), "tw");
  p.drawText(QPointF(cx + 44, plateY + 108), "tf");
  arrowLine(p, QPointF(cx - 40, plateY + 124), QPointF(cx + 40, plateY + 124), "B");

  // Loads: in-plane stresses and the lateral pressure on the girder side.
  // Wrapped within the margins: on one line the sentence is wider than the picture.
  p.drawText(QRectF(10, 392, kDefinitionPictureWidth - 20, 32), Qt::AlignCenter | Qt::TextWordWrap,
             "Sigx along the girder, Sigy across, psd positive on the girder side");
  return picture;
}

QIcon definitionButtonIcon() {
  QPixmap icon(24, 16);
  icon.fill(Qt::transparent);
  QPainter p(&icon);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1.5));
  p.drawEllipse(QRectF(2, 5, 8, 8));
  p.drawEllipse(QRectF(14, 5, 8, 8));
  p.drawLine(QPointF(10, 8), QPointF(14, 8));
  return QIcon(icon);
}

}  // namespace durva
