#include "platform/qt/painter_draw_target.h"

#include <algorithm>
#include <mutex>

#include <QColor>
#include <QFontMetricsF>
#include <QList>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QString>

namespace platform {
namespace {

constexpr double kScreenDpi = 96;

QColor toQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

// The dash patterns of the screen's dashed and dotted lines, in pixels of a 96 dpi screen at
// width 1: dash, gap, dash, gap, ...
QList<qreal> screenPattern(LineStyle style) {
  switch (style) {
    case LineStyle::Dash: return {4, 2};
    case LineStyle::Dot: return {1, 2};
    case LineStyle::DashDot: return {4, 2, 1, 2};
    case LineStyle::DashDotDot: return {4, 2, 1, 2, 1, 2};
    case LineStyle::Solid: break;
  }
  return {};
}

// Qt counts a dash pattern in pen widths, so a one-dot pen on a 1200 dpi printer would draw
// dashes a tenth of a millimetre long, which print as a solid line. The pattern's unit is
// therefore the larger of the pen width and one screen pixel on this device: on a screen that
// is Qt's own pattern, on paper the dashes keep about their screen length whatever the
// printer's resolution, and the line width stays what the program set.
QPen toQPen(const Pen& pen, double deviceDpi) {
  QPen q(toQColor(pen.color));
  q.setWidth(pen.width);
  q.setCapStyle(Qt::RoundCap);
  q.setJoinStyle(Qt::RoundJoin);
  QList<qreal> pattern = screenPattern(pen.style);
  if (pattern.isEmpty()) return q;
  const double penWidth = std::max(pen.width, 1);
  const double unit = std::max(penWidth, deviceDpi / kScreenDpi);
  for (qreal& length : pattern) length *= unit / penWidth;
  q.setDashPattern(pattern);
  return q;
}

QString toQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QRectF normalised(DevicePoint a, DevicePoint b) {
  return QRectF(QPointF(a.x, a.y), QPointF(b.x, b.y)).normalized();
}

}  // namespace

void installFontSubstitutions() {
  static std::once_flag once;
  std::call_once(once, [] { QFont::insertSubstitution("arial", "Liberation Sans"); });
}

QFont toQFont(const FontSpec& font) {
  QFont q(QString::fromStdString(font.name));
  q.setPointSizeF(font.size);
  q.setBold(font.bold);
  q.setItalic(font.italic);
  q.setUnderline(font.underline);
  return q;
}

PainterDrawTarget::PainterDrawTarget(QPaintDevice* device) : device_(device) {
  installFontSubstitutions();
  qfont_ = toQFont(font());
}

void PainterDrawTarget::attach(QPainter* painter) { painter_ = painter; }
void PainterDrawTarget::detach() { painter_ = nullptr; }

DeviceSize PainterDrawTarget::deviceSize() const {
  return {static_cast<double>(device_->width()), static_cast<double>(device_->height())};
}

void PainterDrawTarget::drawDeviceLine(DevicePoint from, DevicePoint to, const Pen& pen) {
  if (!painter_) return;
  painter_->setPen(toQPen(pen, device_->logicalDpiX()));
  painter_->drawLine(QPointF(from.x, from.y), QPointF(to.x, to.y));
}

void PainterDrawTarget::drawDeviceRectangle(DevicePoint a, DevicePoint b, const Pen& pen) {
  if (!painter_) return;
  painter_->setPen(toQPen(pen, device_->logicalDpiX()));
  painter_->setBrush(Qt::NoBrush);
  painter_->drawRect(normalised(a, b));
}

void PainterDrawTarget::fillDeviceRectangle(DevicePoint a, DevicePoint b, Rgb fill) {
  if (!painter_) return;
  painter_->fillRect(normalised(a, b), toQColor(fill));
}

void PainterDrawTarget::drawDeviceEllipse(DevicePoint centre, double radiusX, double radiusY,
                                          const Pen& pen, const Rgb* fill) {
  if (!painter_) return;
  painter_->setPen(toQPen(pen, device_->logicalDpiX()));
  painter_->setBrush(fill ? QBrush(toQColor(*fill)) : QBrush(Qt::NoBrush));
  painter_->drawEllipse(QPointF(centre.x, centre.y), radiusX, radiusY);
  painter_->setBrush(Qt::NoBrush);
}

void PainterDrawTarget::drawDeviceText(DevicePoint topLeft, std::string_view text,
                                       const FontSpec& font, Rgb color) {
  if (!painter_) return;
  // Text is placed by its top-left corner in device units, unscaled by any painter transform.
  painter_->save();
  painter_->resetTransform();
  QFont qfont = qfontFor(font);
  painter_->setFont(qfont);
  painter_->setPen(toQColor(color));
  QFontMetricsF metrics(qfont, device_);
  painter_->drawText(QPointF(topLeft.x, topLeft.y + metrics.ascent()), toQString(text));
  painter_->restore();
}

DeviceSize PainterDrawTarget::measureDeviceText(std::string_view text,
                                                const FontSpec& font) const {
  QFontMetricsF metrics(qfontFor(font), device_);
  return {metrics.horizontalAdvance(toQString(text)), metrics.height()};
}

QFont PainterDrawTarget::qfontFor(const FontSpec& font) const {
  return font == this->font() ? qfont_ : toQFont(font);
}

void PainterDrawTarget::fontChanged(const FontSpec& font) { qfont_ = toQFont(font); }

}  // namespace platform
