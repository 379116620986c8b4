#pragma once
// DrawTarget: the picture-box / printer drawing model shared by sketches and report pages.
// Coordinates are user units of the scale the caller sets; lines and text are drawn in device
// units, so text keeps its point size on a non-uniform scale. Line() and Print() move the
// current position as the picture box and the printer do.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/user_scale.h"

namespace platform {

enum class LineStyle : int { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4 };

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct FontSpec {
  std::string name = "Arial";
  double size = 8.25;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

class DrawTarget {
 public:
  virtual ~DrawTarget() = default;

  // User scale by two corners: (x1, y1) is the top-left corner, (x2, y2) the bottom-right one;
  // y2 < y1 makes y point up.
  virtual void setScale(double x1, double y1, double x2, double y2) = 0;
  // User scale by left, top, width and height; a negative height makes y point up.
  virtual void setScaleRect(double left, double top, double width, double height) = 0;
  virtual UserScale scale() const = 0;

  virtual void setDrawWidth(int devicePixels) = 0;
  virtual int drawWidth() const = 0;
  virtual void setDrawStyle(LineStyle style) = 0;
  virtual LineStyle drawStyle() const = 0;
  virtual void setForeColor(Rgb color) = 0;
  virtual Rgb foreColor() const = 0;

  // A straight line; the current position moves to (x2, y2).
  virtual void line(double x1, double y1, double x2, double y2) = 0;
  // A line from the current position to (x2, y2).
  virtual void lineTo(double x2, double y2) = 0;
  // A rectangle outline between two corners; the current position moves to (x2, y2).
  virtual void rectangle(double x1, double y1, double x2, double y2) = 0;
  // A filled rectangle in the given colour, no outline of another colour.
  virtual void filledRectangle(double x1, double y1, double x2, double y2, Rgb fill) = 0;
  // A circle of radius r (in horizontal user units), outlined; filled when fill is set.
  virtual void circle(double x, double y, double radius) = 0;
  virtual void filledCircle(double x, double y, double radius, Rgb fill) = 0;

  virtual double currentX() const = 0;
  virtual double currentY() const = 0;
  virtual void setCurrentX(double x) = 0;
  virtual void setCurrentY(double y) = 0;

  // Prints text with its top-left corner at the current position. keepPosition: the position
  // moves to the end of the text on the same line (Print "x";); otherwise it moves to the start
  // of the next line (x := scale left, y += text height).
  virtual void print(std::string_view text, bool keepPosition = false) = 0;
  // Width and height of a text in user units, measured with the target's own font.
  virtual double textWidth(std::string_view text) const = 0;
  virtual double textHeight(std::string_view text) const = 0;

  virtual void setFont(const FontSpec& font) = 0;
  virtual FontSpec font() const = 0;
  void setFontName(std::string_view name) { auto f = font(); f.name = std::string(name); setFont(f); }
  void setFontSize(double size) { auto f = font(); f.size = size; setFont(f); }
  void setFontBold(bool on) { auto f = font(); f.bold = on; setFont(f); }
  void setFontItalic(bool on) { auto f = font(); f.italic = on; setFont(f); }
  void setFontUnderline(bool on) { auto f = font(); f.underline = on; setFont(f); }
};

}  // namespace platform
