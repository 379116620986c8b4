#pragma once
// PictureBox: a widget that shows a sketch. It holds a paint handler that draws on the box's
// DrawTarget and runs it only from the paint event; "draw, then refresh" is refresh(), which
// schedules a repaint (the box is cleared and the handler draws it again). The target's state
// (scale, pen, font, position) lasts from one paint to the next, as a picture box's does; the
// handler sets the user scale it draws in.

#include <functional>
#include <string>

#include <QRect>
#include <QWidget>

#include "platform/qt/painter_draw_target.h"

namespace platform {

class PictureBox : public QWidget {
  Q_OBJECT

 public:
  using PaintHandler = std::function<void(DrawTarget&)>;

  explicit PictureBox(QWidget* parent = nullptr);

  void setPaintHandler(PaintHandler handler);
  // Clears the box and paints it again (at the next paint event).
  void refresh();

  void setBackColor(Rgb color);
  Rgb backColor() const { return backColor_; }

  // The box's target, for measuring text or reading the scale outside a paint; drawing on it
  // outside the paint handler draws nothing.
  DrawTarget& target() { return target_; }
  const DrawTarget& target() const { return target_; }

  // A rectangle given in the box's user units, in pixels of the box: where a child control
  // given in user units goes.
  QRect deviceRect(double left, double top, double width, double height) const;

  // What stopped the last paint handler, empty when it ran to its end. A failing sketch leaves
  // the box partly drawn and the program running.
  const std::string& lastPaintError() const { return lastPaintError_; }

  QSize sizeHint() const override { return {200, 150}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  PainterDrawTarget target_;
  PaintHandler handler_;
  Rgb backColor_{255, 255, 255};
  std::string lastPaintError_;
};

}  // namespace platform
