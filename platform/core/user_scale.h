#pragma once
// The mapping from a drawing target's user units to its device units (pixels or printer dots),
// as a picture box's or printer's user scale defines it. Pure and tested: the sketches, the
// report pages and the placement of child controls given in user units all use it.

namespace platform {

struct DevicePoint {
  double x = 0, y = 0;
};

struct UserScale {
  double left = 0, top = 0;       // user coordinates of the device's top-left corner
  double width = 1, height = 1;   // user extent; a negative height makes y point up
  double deviceWidth = 1, deviceHeight = 1;  // device extent in pixels or dots

  static UserScale fromCorners(double x1, double y1, double x2, double y2, double deviceWidth,
                               double deviceHeight);
  static UserScale fromRect(double left, double top, double width, double height,
                            double deviceWidth, double deviceHeight);

  DevicePoint toDevice(double x, double y) const;
  double toUserX(double deviceX) const;
  double toUserY(double deviceY) const;
  // Device length of a horizontal / vertical user length (always positive).
  double deviceLengthX(double userLength) const;
  double deviceLengthY(double userLength) const;
  // User length of a horizontal / vertical device length (always positive).
  double userLengthX(double deviceLength) const;
  double userLengthY(double deviceLength) const;

  // False for a scale that cannot map: a zero or non-finite user extent, or an empty device.
  bool isUsable() const;
};

}  // namespace platform
