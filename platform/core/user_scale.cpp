#include "platform/core/user_scale.h"

#include <cmath>

namespace platform {

UserScale UserScale::fromCorners(double x1, double y1, double x2, double y2, double deviceWidth,
                                 double deviceHeight) {
  return fromRect(x1, y1, x2 - x1, y2 - y1, deviceWidth, deviceHeight);
}

UserScale UserScale::fromRect(double left, double top, double width, double height,
                              double deviceWidth, double deviceHeight) {
  UserScale s;
  s.left = left;
  s.top = top;
  s.width = width;
  s.height = height;
  s.deviceWidth = deviceWidth;
  s.deviceHeight = deviceHeight;
  return s;
}

DevicePoint UserScale::toDevice(double x, double y) const {
  return {(x - left) * deviceWidth / width, (y - top) * deviceHeight / height};
}

double UserScale::toUserX(double deviceX) const { return left + deviceX * width / deviceWidth; }
double UserScale::toUserY(double deviceY) const { return top + deviceY * height / deviceHeight; }

double UserScale::deviceLengthX(double userLength) const {
  return std::abs(userLength * deviceWidth / width);
}
double UserScale::deviceLengthY(double userLength) const {
  return std::abs(userLength * deviceHeight / height);
}
double UserScale::userLengthX(double deviceLength) const {
  return std::abs(deviceLength * width / deviceWidth);
}
double UserScale::userLengthY(double deviceLength) const {
  return std::abs(deviceLength * height / deviceHeight);
}

bool UserScale::isUsable() const {
  return std::isfinite(left) && std::isfinite(top) && std::isfinite(width) &&
         std::isfinite(height) && width != 0 && height != 0 && std::isfinite(deviceWidth) &&
         std::isfinite(deviceHeight) && deviceWidth > 0 && deviceHeight > 0;
}

}  // namespace platform
