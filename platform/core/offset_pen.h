#pragma once
// OffsetPen: draws a fixed figure at an origin. Sketches give their points relative to the
// figure's own corner; the pen adds the origin (x0, y0) to every point at the moment of drawing,
// so the same figure can stand anywhere on a picture box or a report page.

#include <string_view>

#include "platform/core/ports/draw_target.h"

namespace platform {

class OffsetPen {
 public:
  OffsetPen(DrawTarget& target, double x0, double y0) : target_(target), x0_(x0), y0_(y0) {}

  void line(double x1, double y1, double x2, double y2) {
    target_.line(x0_ + x1, y0_ + y1, x0_ + x2, y0_ + y2);
  }
  // A rectangle outline between two corners.
  void rectangle(double x1, double y1, double x2, double y2) {
    target_.rectangle(x0_ + x1, y0_ + y1, x0_ + x2, y0_ + y2);
  }
  // A label with the top-left corner of its text at (x, y). keepPosition leaves the text
  // position behind the label; otherwise the label ends its line.
  void label(std::string_view text, double x, double y, bool keepPosition = false) {
    target_.setCurrentX(x0_ + x);
    target_.setCurrentY(y0_ + y);
    target_.print(text, keepPosition);
  }
  void style(LineStyle s) { target_.setDrawStyle(s); }
  void width(int devicePixels) { target_.setDrawWidth(devicePixels); }

  DrawTarget& target() { return target_; }

 private:
  DrawTarget& target_;
  double x0_, y0_;
};

}  // namespace platform
