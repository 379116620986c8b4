#include "launcher/window/launcher_pictures.h"

#include <cmath>

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace launcher {

namespace {

const QColor kSteel(90, 90, 110);
const QColor kPlateFace(210, 210, 225);
const QColor kLoad(200, 0, 0);

// A load arrow from `from` to `to`, its head at `to`.
void arrow(QPainter& p, QPointF from, QPointF to, double unit) {
  p.setPen(QPen(kLoad, 0.04 * unit));
  p.drawLine(from, to);
  const QPointF d = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
  const QPointF n(-d.y(), d.x());
  const double head = 0.09 * unit;
  p.setBrush(kLoad);
  p.drawPolygon(QPolygonF({to, to - d * head + n * head * 0.6, to - d * head - n * head * 0.6}));
}

// A plate seen from above, compressed from both ends; with a free edge its top edge is dashed.
void plate(QPainter& p, double u, bool freeTopEdge) {
  const QRectF face(0.22 * u, 0.25 * u, 0.56 * u, 0.5 * u);
  p.setPen(Qt::NoPen);
  p.setBrush(kPlateFace);
  p.drawRect(face);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kSteel, 0.05 * u));
  p.drawLine(face.bottomLeft(), face.bottomRight());
  p.drawLine(face.topLeft(), face.bottomLeft());
  p.drawLine(face.topRight(), face.bottomRight());
  QPen edge(kSteel, 0.05 * u);
  if (freeTopEdge) edge.setDashPattern({1.2, 1.2});  // the unsupported edge, in short dashes
  p.setPen(edge);
  p.drawLine(face.topLeft(), face.topRight());
  for (double y : {0.35, 0.65}) {
    arrow(p, {0.0, y * u}, {0.19 * u, y * u}, u);
    arrow(p, {u, y * u}, {0.81 * u, y * u}, u);
  }
}

// The cross-section of a plate with a tee stiffener under it.
void stiffener(QPainter& p, double u) {
  p.setPen(Qt::NoPen);
  p.setBrush(kSteel);
  p.drawRect(QRectF(0.08 * u, 0.2 * u, 0.84 * u, 0.08 * u));   // plate
  p.drawRect(QRectF(0.46 * u, 0.28 * u, 0.08 * u, 0.44 * u));  // web
  p.drawRect(QRectF(0.3 * u, 0.72 * u, 0.4 * u, 0.08 * u));    // flange
}

// A girder seen from the side: an I-girder with its web stiffeners, carrying the deck plate.
void girder(QPainter& p, double u) {
  p.setPen(Qt::NoPen);
  p.setBrush(kPlateFace);
  p.drawRect(QRectF(0.06 * u, 0.26 * u, 0.88 * u, 0.46 * u));  // web
  p.setBrush(kSteel);
  p.drawRect(QRectF(0.04 * u, 0.16 * u, 0.92 * u, 0.1 * u));   // deck plate
  p.drawRect(QRectF(0.06 * u, 0.72 * u, 0.88 * u, 0.08 * u));  // flange
  for (double x : {0.26, 0.48, 0.7}) p.drawRect(QRectF(x * u, 0.26 * u, 0.04 * u, 0.46 * u));
}

}  // namespace

QPixmap ButtonPixmap(ButtonPicture picture, int side) {
  if (picture == ButtonPicture::None || side <= 0) return {};
  QPixmap pixmap(side, side);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const double u = side;
  switch (picture) {
    case ButtonPicture::Plate: plate(p, u, false); break;
    case ButtonPicture::FreeEdgePlate: plate(p, u, true); break;
    case ButtonPicture::Stiffener: stiffener(p, u); break;
    case ButtonPicture::Girder: girder(p, u); break;
    case ButtonPicture::None: break;
  }
  return pixmap;
}

// A green disc with the stiffened section, in the window's own colours.
QIcon LauncherIcon() {
  QIcon icon;
  for (int side : {16, 32, 48, 64}) {
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 128, 0), side / 16.0));
    p.setBrush(QColor(128, 255, 128));
    p.drawEllipse(QRectF(side * 0.03, side * 0.03, side * 0.94, side * 0.94));
    p.translate(side * 0.1, side * 0.05);
    p.scale(0.8, 0.8);
    stiffener(p, side);
    p.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace launcher
