#pragma once
// DrawTargetBase: the picture-box / printer drawing model written once. It holds the user
// scale, the current position, the pen (width, style, colour) and the font, maps user units to
// device units, and moves CurrentX/CurrentY as a picture box or printer does. A concrete target
// (a widget, a printer page, the test recorder) supplies only the device-level primitives.

#include <string>
#include <string_view>

#include "platform/core/ports/draw_target.h"
#include "platform/core/user_scale.h"

namespace platform {

struct Pen {
  int width = 1;  // device pixels or printer dots
  LineStyle style = LineStyle::Solid;
  Rgb color{};
  friend bool operator==(const Pen&, const Pen&) = default;
};

struct DeviceSize {
  double width = 0, height = 0;
};

class DrawTargetBase : public DrawTarget {
 public:
  static constexpr int kMaxDrawWidth = 32767;

  void setScale(double x1, double y1, double x2, double y2) override;
  void setScaleRect(double left, double top, double width, double height) override;
  UserScale scale() const override;
  // Back to device units (the state before any setScale).
  void resetScale();

  void setDrawWidth(int devicePixels) override;
  int drawWidth() const override { return pen_.width; }
  void setDrawStyle(LineStyle style) override;
  LineStyle drawStyle() const override { return pen_.style; }
  void setForeColor(Rgb color) override { pen_.color = color; }
  Rgb foreColor() const override { return pen_.color; }
  const Pen& pen() const { return pen_; }

  void line(double x1, double y1, double x2, double y2) override;
  void lineTo(double x2, double y2) override;
  void rectangle(double x1, double y1, double x2, double y2) override;
  void filledRectangle(double x1, double y1, double x2, double y2, Rgb fill) override;
  void circle(double x, double y, double radius) override;
  void filledCircle(double x, double y, double radius, Rgb fill) override;

  double currentX() const override { return currentX_; }
  double currentY() const override { return currentY_; }
  void setCurrentX(double x) override { currentX_ = x; }
  void setCurrentY(double y) override { currentY_ = y; }

  void print(std::string_view text, bool keepPosition = false) override;
  double textWidth(std::string_view text) const override;
  double textHeight(std::string_view text) const override;

  void setFont(const FontSpec& font) override;
  FontSpec font() const override { return font_; }

 protected:
  // The device's drawable extent in its own units (pixels, printer dots).
  virtual DeviceSize deviceSize() const = 0;
  // A straight line between two device points with the given pen.
  virtual void drawDeviceLine(DevicePoint from, DevicePoint to, const Pen& pen) = 0;
  // A rectangle outline; by default its four edges as lines.
  virtual void drawDeviceRectangle(DevicePoint corner1, DevicePoint corner2, const Pen& pen);
  // A rectangle filled with one colour and no outline.
  virtual void fillDeviceRectangle(DevicePoint corner1, DevicePoint corner2, Rgb fill) = 0;
  // An ellipse outlined with the pen; filled first when fill is given.
  virtual void drawDeviceEllipse(DevicePoint centre, double radiusX, double radiusY,
                                 const Pen& pen, const Rgb* fill) = 0;
  // One line of text with its top-left corner at a device point, drawn unscaled.
  virtual void drawDeviceText(DevicePoint topLeft, std::string_view text, const FontSpec& font,
                              Rgb color) = 0;
  // Width and height of one line of text in device units, in the given font.
  virtual DeviceSize measureDeviceText(std::string_view text, const FontSpec& font) const = 0;
  // Called after the font changed, for targets that cache a device font.
  virtual void fontChanged(const FontSpec& font) {}

 private:
  DevicePoint mapped(double x, double y) const;
  // Whether a device point can be handed to the device: finite and not absurdly far out.
  static bool drawable(DevicePoint p);

  bool userScaleSet_ = false;
  double scaleLeft_ = 0, scaleTop_ = 0, scaleWidth_ = 1, scaleHeight_ = 1;
  Pen pen_;
  FontSpec font_;
  double currentX_ = 0, currentY_ = 0;
};

}  // namespace platform
