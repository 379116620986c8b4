#include "platform/core/draw_target_base.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {
namespace {

// A coordinate this far outside any page or widget is never meant to be seen; handing it to a
// painter would only risk overflowing its fixed-point arithmetic.
constexpr double kFarOutside = 1e7;

std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (true) {
    auto end = text.find('\n', start);
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(start));
      return lines;
    }
    auto line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    start = end + 1;
  }
}

}  // namespace

void DrawTargetBase::setScale(double x1, double y1, double x2, double y2) {
  setScaleRect(x1, y1, x2 - x1, y2 - y1);
}

void DrawTargetBase::setScaleRect(double left, double top, double width, double height) {
  // A scale that cannot map (zero or non-finite extent) is refused; the old one stays.
  auto candidate = UserScale::fromRect(left, top, width, height, 1, 1);
  if (!candidate.isUsable()) return;
  userScaleSet_ = true;
  scaleLeft_ = left;
  scaleTop_ = top;
  scaleWidth_ = width;
  scaleHeight_ = height;
}

void DrawTargetBase::resetScale() { userScaleSet_ = false; }

UserScale DrawTargetBase::scale() const {
  // The device can change size (a widget resized); the user rectangle stays and maps onto it.
  auto device = deviceSize();
  double w = device.width > 0 ? device.width : 1;
  double h = device.height > 0 ? device.height : 1;
  if (!userScaleSet_) return UserScale::fromRect(0, 0, w, h, w, h);
  return UserScale::fromRect(scaleLeft_, scaleTop_, scaleWidth_, scaleHeight_, w, h);
}

void DrawTargetBase::setDrawWidth(int devicePixels) {
  pen_.width = std::clamp(devicePixels, 1, kMaxDrawWidth);
}

void DrawTargetBase::setDrawStyle(LineStyle style) {
  auto code = static_cast<int>(style);
  pen_.style = (code >= 0 && code <= static_cast<int>(LineStyle::DashDotDot)) ? style
                                                                              : LineStyle::Solid;
}

DevicePoint DrawTargetBase::mapped(double x, double y) const { return scale().toDevice(x, y); }

bool DrawTargetBase::drawable(DevicePoint p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::abs(p.x) < kFarOutside &&
         std::abs(p.y) < kFarOutside;
}

void DrawTargetBase::line(double x1, double y1, double x2, double y2) {
  auto from = mapped(x1, y1);
  auto to = mapped(x2, y2);
  if (drawable(from) && drawable(to)) drawDeviceLine(from, to, pen_);
  currentX_ = x2;
  currentY_ = y2;
}

void DrawTargetBase::lineTo(double x2, double y2) { line(currentX_, currentY_, x2, y2); }

void DrawTargetBase::rectangle(double x1, double y1, double x2, double y2) {
  auto a = mapped(x1, y1);
  auto b = mapped(x2, y2);
  if (drawable(a) && drawable(b)) drawDeviceRectangle(a, b, pen_);
  currentX_ = x2;
  currentY_ = y2;
}

void DrawTargetBase::drawDeviceRectangle(DevicePoint a, DevicePoint b, const Pen& pen) {
  drawDeviceLine({a.x, a.y}, {b.x, a.y}, pen);
  drawDeviceLine({b.x, a.y}, {b.x, b.y}, pen);
  drawDeviceLine({b.x, b.y}, {a.x, b.y}, pen);
  drawDeviceLine({a.x, b.y}, {a.x, a.y}, pen);
}

void DrawTargetBase::filledRectangle(double x1, double y1, double x2, double y2, Rgb fill) {
  auto a = mapped(x1, y1);
  auto b = mapped(x2, y2);
  if (drawable(a) && drawable(b)) fillDeviceRectangle(a, b, fill);
  currentX_ = x2;
  currentY_ = y2;
}

void DrawTargetBase::circle(double x, double y, double radius) {
  auto centre = mapped(x, y);
  // The radius is given in horizontal units; the circle stays round on the device.
  double r = scale().deviceLengthX(radius);
  if (drawable(centre) && std::isfinite(r) && r < kFarOutside)
    drawDeviceEllipse(centre, r, r, pen_, nullptr);
  currentX_ = x;
  currentY_ = y;
}

void DrawTargetBase::filledCircle(double x, double y, double radius, Rgb fill) {
  auto centre = mapped(x, y);
  double r = scale().deviceLengthX(radius);
  if (drawable(centre) && std::isfinite(r) && r < kFarOutside)
    drawDeviceEllipse(centre, r, r, pen_, &fill);
  currentX_ = x;
  currentY_ = y;
}

void DrawTargetBase::print(std::string_view text, bool keepPosition) {
  auto s = scale();
  auto lines = splitLines(text);
  auto origin = mapped(currentX_, currentY_);
  double deviceY = origin.y;
  double lastWidth = 0;
  for (auto line : lines) {
    auto size = measureDeviceText(line, font_);
    if (drawable({origin.x, deviceY}) && !line.empty())
      drawDeviceText({origin.x, deviceY}, line, font_, pen_.color);
    deviceY += size.height;
    lastWidth = size.width;
  }
  if (keepPosition) {
    // The position stays on the text's last line, just behind it.
    double lastLineTop = deviceY - measureDeviceText(lines.back(), font_).height;
    currentX_ = s.toUserX(origin.x + lastWidth);
    if (lines.size() > 1) currentY_ = s.toUserY(lastLineTop);
  } else {
    currentX_ = s.left;
    currentY_ = s.toUserY(deviceY);
  }
}

double DrawTargetBase::textWidth(std::string_view text) const {
  double widest = 0;
  for (auto line : splitLines(text)) widest = std::max(widest, measureDeviceText(line, font_).width);
  return scale().userLengthX(widest);
}

double DrawTargetBase::textHeight(std::string_view text) const {
  double total = 0;
  for (auto line : splitLines(text)) total += measureDeviceText(line, font_).height;
  return scale().userLengthY(total);
}

void DrawTargetBase::setFont(const FontSpec& font) {
  font_ = font;
  if (!(font_.size > 0) || !std::isfinite(font_.size)) font_.size = FontSpec{}.size;
  fontChanged(font_);
}

}  // namespace platform
