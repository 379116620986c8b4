#pragma once
// A DrawTarget for tests: draws nothing, records every primitive in user units with the pen and
// font it was drawn with, in drawing order. It measures text with a fixed metric (every character
// half an em wide, a line 1.2 em high) so that positions in tests are exact and machine-free.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/draw_target_base.h"

namespace platform {

class RecordingDrawTarget : public DrawTargetBase {
 public:
  static constexpr double kCharWidthEm = 0.5;
  static constexpr double kLineHeightEm = 1.2;

  enum class Kind { Line, Rectangle, FilledRectangle, Circle, Text };

  // One drawn primitive in user units of the scale in force when it was drawn.
  struct Item {
    Kind kind = Kind::Line;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // line ends, rectangle corners, circle centre or
                                            // text top-left (x1, y1)
    double radius = 0;                      // circles, in horizontal user units
    double radiusY = 0;                     // the same circle's reach in vertical user units
    Pen pen;                                // lines and outlines; the colour of a text
    std::optional<Rgb> fill;
    std::string text;
    FontSpec font;
    double width = 0, height = 0;  // a text's measured extent in user units
  };

  struct Segment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Pen pen;
  };

  struct Text {
    std::string text;
    double x = 0, y = 0;  // top-left corner in user units
    double width = 0, height = 0;
    FontSpec font;
    Rgb color{};
  };

  struct Box {
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool empty = true;
    bool contains(double x, double y, double tolerance = 1e-9) const;
  };

  // A device of the given size in pixels at the given resolution (for the point-size metric).
  explicit RecordingDrawTarget(double deviceWidth = 1000, double deviceHeight = 750,
                               double dotsPerInch = 96);

  void setDeviceSize(double width, double height);
  void clear() { items_.clear(); }

  const std::vector<Item>& items() const { return items_; }
  // Every straight stroke: the lines, and the four edges of each rectangle outline.
  std::vector<Segment> segments() const;
  // Only what line() and lineTo() drew.
  std::vector<Segment> lines() const;
  std::vector<Item> rectangles() const;
  std::vector<Text> texts() const;
  // The first text equal to the given one, if any.
  std::optional<Text> findText(std::string_view text) const;
  // The user-unit box around everything drawn (texts by their measured extent).
  Box boundingBox() const;

 protected:
  DeviceSize deviceSize() const override { return {deviceWidth_, deviceHeight_}; }
  void drawDeviceLine(DevicePoint from, DevicePoint to, const Pen& pen) override;
  void drawDeviceRectangle(DevicePoint corner1, DevicePoint corner2, const Pen& pen) override;
  void fillDeviceRectangle(DevicePoint corner1, DevicePoint corner2, Rgb fill) override;
  void drawDeviceEllipse(DevicePoint centre, double radiusX, double radiusY, const Pen& pen,
                         const Rgb* fill) override;
  void drawDeviceText(DevicePoint topLeft, std::string_view text, const FontSpec& font,
                      Rgb color) override;
  DeviceSize measureDeviceText(std::string_view text, const FontSpec& font) const override;

 private:
  double deviceWidth_, deviceHeight_, dotsPerInch_;
  std::vector<Item> items_;
};

}  // namespace platform
