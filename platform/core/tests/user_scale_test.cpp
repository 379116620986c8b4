#include "platform/core/user_scale.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace platform {
namespace {

struct MappingCase {
  const char* name;
  UserScale scale;
  double userX, userY;
  double deviceX, deviceY;
};

class UserScaleMapping : public ::testing::TestWithParam<MappingCase> {};

TEST_P(UserScaleMapping, MapsUserPointToDeviceAndBack) {
  const auto& c = GetParam();
  auto d = c.scale.toDevice(c.userX, c.userY);
  EXPECT_NEAR(d.x, c.deviceX, 1e-9);
  EXPECT_NEAR(d.y, c.deviceY, 1e-9);
  EXPECT_NEAR(c.scale.toUserX(c.deviceX), c.userX, 1e-9);
  EXPECT_NEAR(c.scale.toUserY(c.deviceY), c.userY, 1e-9);
}

// The sketch boxes: 100 across, 75 up with y pointing up, on a 400 by 300 pixel box.
const UserScale kSketchBox = UserScale::fromCorners(0, 75, 100, 0, 400, 300);
// The report page grid: 110 across, 68 rows down, on a landscape page of printer dots.
const UserScale kReportPage = UserScale::fromRect(0, 0, 110, 68, 6600, 4760);
// A shifted window onto the user plane, y down.
const UserScale kShifted = UserScale::fromRect(-10, 5, 20, 40, 200, 800);

INSTANTIATE_TEST_SUITE_P(
    Scales, UserScaleMapping,
    ::testing::Values(MappingCase{"SketchTopLeft", kSketchBox, 0, 75, 0, 0},
                      MappingCase{"SketchBottomRight", kSketchBox, 100, 0, 400, 300},
                      MappingCase{"SketchCentre", kSketchBox, 50, 37.5, 200, 150},
                      MappingCase{"SketchOutside", kSketchBox, -5, 80, -20, -20},
                      MappingCase{"ReportRow", kReportPage, 55, 34, 3300, 2380},
                      MappingCase{"ShiftedOrigin", kShifted, -10, 5, 0, 0},
                      MappingCase{"ShiftedPoint", kShifted, 0, 25, 100, 400}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UserScale, CornersAndRectDescribeTheSameScale) {
  auto byCorners = UserScale::fromCorners(0, 75, 100, 0, 400, 300);
  auto byRect = UserScale::fromRect(0, 75, 100, -75, 400, 300);
  EXPECT_DOUBLE_EQ(byCorners.left, byRect.left);
  EXPECT_DOUBLE_EQ(byCorners.top, byRect.top);
  EXPECT_DOUBLE_EQ(byCorners.width, byRect.width);
  EXPECT_DOUBLE_EQ(byCorners.height, byRect.height);
  EXPECT_LT(byCorners.height, 0) << "y pointing up is a negative height";
}

TEST(UserScale, LengthsArePositiveOnFlippedAxes) {
  auto flipped = UserScale::fromCorners(100, 75, 0, 0, 400, 300);  // both axes reversed
  EXPECT_DOUBLE_EQ(flipped.deviceLengthX(10), 40);
  EXPECT_DOUBLE_EQ(flipped.deviceLengthY(7.5), 30);
  EXPECT_DOUBLE_EQ(flipped.userLengthX(40), 10);
  EXPECT_DOUBLE_EQ(flipped.userLengthY(30), 7.5);
  EXPECT_DOUBLE_EQ(flipped.deviceLengthX(-10), 40);
}

TEST(UserScale, NonUniformScaleKeepsAxesApart) {
  // 110 units over 6600 dots across, 68 over 4760 down: 60 and 70 dots per unit.
  EXPECT_DOUBLE_EQ(kReportPage.deviceLengthX(1), 60);
  EXPECT_DOUBLE_EQ(kReportPage.deviceLengthY(1), 70);
}

TEST(UserScale, UsableOnlyWithFiniteNonZeroExtents) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(kSketchBox.isUsable());
  EXPECT_FALSE(UserScale::fromRect(0, 0, 0, 10, 100, 100).isUsable());
  EXPECT_FALSE(UserScale::fromRect(0, 0, 10, 0, 100, 100).isUsable());
  EXPECT_FALSE(UserScale::fromRect(0, 0, nan, 10, 100, 100).isUsable());
  EXPECT_FALSE(UserScale::fromRect(inf, 0, 10, 10, 100, 100).isUsable());
  EXPECT_FALSE(UserScale::fromRect(0, 0, 10, 10, 0, 100).isUsable());
  EXPECT_FALSE(UserScale::fromCorners(5, 5, 5, 9, 100, 100).isUsable());
}

}  // namespace
}  // namespace platform
