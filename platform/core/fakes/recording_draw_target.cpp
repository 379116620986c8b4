#include "platform/core/fakes/recording_draw_target.h"

#include <algorithm>

namespace platform {
namespace {

// Characters, not bytes: UTF-8 continuation bytes do not count.
std::size_t characterCount(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(
      text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

bool RecordingDrawTarget::Box::contains(double x, double y, double tolerance) const {
  return !empty && x >= minX - tolerance && x <= maxX + tolerance && y >= minY - tolerance &&
         y <= maxY + tolerance;
}

RecordingDrawTarget::RecordingDrawTarget(double deviceWidth, double deviceHeight,
                                         double dotsPerInch)
    : deviceWidth_(deviceWidth), deviceHeight_(deviceHeight), dotsPerInch_(dotsPerInch) {}

void RecordingDrawTarget::setDeviceSize(double width, double height) {
  deviceWidth_ = width;
  deviceHeight_ = height;
}

void RecordingDrawTarget::drawDeviceLine(DevicePoint from, DevicePoint to, const Pen& pen) {
  auto s = scale();
  Item item;
  item.kind = Kind::Line;
  item.x1 = s.toUserX(from.x);
  item.y1 = s.toUserY(from.y);
  item.x2 = s.toUserX(to.x);
  item.y2 = s.toUserY(to.y);
  item.pen = pen;
  items_.push_back(item);
}

void RecordingDrawTarget::drawDeviceRectangle(DevicePoint a, DevicePoint b, const Pen& pen) {
  auto s = scale();
  Item item;
  item.kind = Kind::Rectangle;
  item.x1 = s.toUserX(a.x);
  item.y1 = s.toUserY(a.y);
  item.x2 = s.toUserX(b.x);
  item.y2 = s.toUserY(b.y);
  item.pen = pen;
  items_.push_back(item);
}

void RecordingDrawTarget::fillDeviceRectangle(DevicePoint a, DevicePoint b, Rgb fill) {
  auto s = scale();
  Item item;
  item.kind = Kind::FilledRectangle;
  item.x1 = s.toUserX(a.x);
  item.y1 = s.toUserY(a.y);
  item.x2 = s.toUserX(b.x);
  item.y2 = s.toUserY(b.y);
  item.fill = fill;
  items_.push_back(item);
}

void RecordingDrawTarget::drawDeviceEllipse(DevicePoint centre, double radiusX, double radiusY,
                                            const Pen& pen, const Rgb* fill) {
  auto s = scale();
  Item item;
  item.kind = Kind::Circle;
  item.x1 = s.toUserX(centre.x);
  item.y1 = s.toUserY(centre.y);
  item.radius = s.userLengthX(radiusX);
  item.radiusY = s.userLengthY(radiusY);
  item.pen = pen;
  if (fill) item.fill = *fill;
  items_.push_back(item);
}

void RecordingDrawTarget::drawDeviceText(DevicePoint topLeft, std::string_view text,
                                         const FontSpec& font, Rgb color) {
  auto s = scale();
  auto size = measureDeviceText(text, font);
  Item item;
  item.kind = Kind::Text;
  item.x1 = s.toUserX(topLeft.x);
  item.y1 = s.toUserY(topLeft.y);
  item.x2 = s.toUserX(topLeft.x + size.width);
  item.y2 = s.toUserY(topLeft.y + size.height);
  item.width = s.userLengthX(size.width);
  item.height = s.userLengthY(size.height);
  item.pen.color = color;
  item.text = std::string(text);
  item.font = font;
  items_.push_back(item);
}

DeviceSize RecordingDrawTarget::measureDeviceText(std::string_view text,
                                                  const FontSpec& font) const {
  double em = font.size * dotsPerInch_ / 72.0;
  return {static_cast<double>(characterCount(text)) * kCharWidthEm * em, kLineHeightEm * em};
}

std::vector<RecordingDrawTarget::Segment> RecordingDrawTarget::lines() const {
  std::vector<Segment> out;
  for (const auto& item : items_)
    if (item.kind == Kind::Line) out.push_back({item.x1, item.y1, item.x2, item.y2, item.pen});
  return out;
}

std::vector<RecordingDrawTarget::Segment> RecordingDrawTarget::segments() const {
  std::vector<Segment> out;
  for (const auto& item : items_) {
    if (item.kind == Kind::Line) {
      out.push_back({item.x1, item.y1, item.x2, item.y2, item.pen});
    } else if (item.kind == Kind::Rectangle) {
      out.push_back({item.x1, item.y1, item.x2, item.y1, item.pen});
      out.push_back({item.x2, item.y1, item.x2, item.y2, item.pen});
      out.push_back({item.x2, item.y2, item.x1, item.y2, item.pen});
      out.push_back({item.x1, item.y2, item.x1, item.y1, item.pen});
    }
  }
  return out;
}

std::vector<RecordingDrawTarget::Item> RecordingDrawTarget::rectangles() const {
  std::vector<Item> out;
  for (const auto& item : items_)
    if (item.kind == Kind::Rectangle) out.push_back(item);
  return out;
}

std::vector<RecordingDrawTarget::Text> RecordingDrawTarget::texts() const {
  std::vector<Text> out;
  for (const auto& item : items_)
    if (item.kind == Kind::Text)
      out.push_back({item.text, item.x1, item.y1, item.width, item.height, item.font,
                     item.pen.color});
  return out;
}

std::optional<RecordingDrawTarget::Text> RecordingDrawTarget::findText(
    std::string_view text) const {
  for (const auto& t : texts())
    if (t.text == text) return t;
  return std::nullopt;
}

RecordingDrawTarget::Box RecordingDrawTarget::boundingBox() const {
  Box box;
  auto include = [&box](double x, double y) {
    if (box.empty) {
      box = {x, y, x, y, false};
      return;
    }
    box.minX = std::min(box.minX, x);
    box.maxX = std::max(box.maxX, x);
    box.minY = std::min(box.minY, y);
    box.maxY = std::max(box.maxY, y);
  };
  for (const auto& item : items_) {
    if (item.kind == Kind::Circle) {
      include(item.x1 - item.radius, item.y1 - item.radiusY);
      include(item.x1 + item.radius, item.y1 + item.radiusY);
    } else {
      include(item.x1, item.y1);
      include(item.x2, item.y2);
    }
  }
  return box;
}

}  // namespace platform
