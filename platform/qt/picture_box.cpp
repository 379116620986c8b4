#include "platform/qt/picture_box.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <QPainter>

namespace platform {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent), target_(this) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setPaintHandler(PaintHandler handler) {
  handler_ = std::move(handler);
  update();
}

void PictureBox::refresh() { update(); }

void PictureBox::setBackColor(Rgb color) {
  backColor_ = color;
  update();
}

QRect PictureBox::deviceRect(double left, double top, double width, double height) const {
  auto s = target_.scale();
  auto a = s.toDevice(left, top);
  auto b = s.toDevice(left + width, top + height);
  auto toPixel = [](double v) {
    // Far-out or non-finite corners are pinned to a range a QRect can hold.
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::lround(std::clamp(v, -1e6, 1e6)));
  };
  int x1 = toPixel(a.x), x2 = toPixel(b.x), y1 = toPixel(a.y), y2 = toPixel(b.y);
  return QRect(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.fillRect(rect(), QColor(backColor_.r, backColor_.g, backColor_.b));
  if (!handler_) return;
  lastPaintError_.clear();
  target_.attach(&painter);
  // No exception may leave a Qt event handler.
  try {
    handler_(target_);
  } catch (const std::exception& e) {
    lastPaintError_ = e.what();
    if (lastPaintError_.empty()) lastPaintError_ = "drawing failed";
  } catch (...) {
    lastPaintError_ = "drawing failed";
  }
  target_.detach();
}

}  // namespace platform
