// The drawing model's semantics, checked through the recording target (which adds nothing but
// its fixed text metric): scale, current position, pen and font state, text measurement.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/core/fakes/recording_draw_target.h"

namespace platform {
namespace {

constexpr double kTol = 1e-9;

// A 1000 by 750 pixel box at 96 dpi scaled like the sketch boxes: 100 across, 75 up, y up.
class SketchBox : public ::testing::Test {
 protected:
  void SetUp() override { target.setScale(0, 75, 100, 0); }
  RecordingDrawTarget target{1000, 750, 96};
};

TEST_F(SketchBox, LineMovesThePositionToItsEndAndLineToContinuesFromThere) {
  target.line(10, 20, 30, 40);
  EXPECT_NEAR(target.currentX(), 30, kTol);
  EXPECT_NEAR(target.currentY(), 40, kTol);
  target.lineTo(50, 5);
  auto lines = target.lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NEAR(lines[1].x1, 30, kTol);
  EXPECT_NEAR(lines[1].y1, 40, kTol);
  EXPECT_NEAR(lines[1].x2, 50, kTol);
  EXPECT_NEAR(lines[1].y2, 5, kTol);
  EXPECT_NEAR(target.currentX(), 50, kTol);
  EXPECT_NEAR(target.currentY(), 5, kTol);
}

TEST_F(SketchBox, RectangleIsOnePrimitiveOfFourEdgesAndEndsAtItsSecondCorner) {
  target.rectangle(35, 20, 75, 45);
  ASSERT_EQ(target.rectangles().size(), 1u);
  auto edges = target.segments();
  ASSERT_EQ(edges.size(), 4u);
  for (const auto& e : edges) {
    bool horizontal = std::abs(e.y1 - e.y2) < kTol;
    bool vertical = std::abs(e.x1 - e.x2) < kTol;
    EXPECT_TRUE(horizontal != vertical);
  }
  EXPECT_NEAR(target.currentX(), 75, kTol);
  EXPECT_NEAR(target.currentY(), 45, kTol);
  auto box = target.boundingBox();
  EXPECT_NEAR(box.minX, 35, kTol);
  EXPECT_NEAR(box.maxY, 45, kTol);
}

TEST_F(SketchBox, FilledRectangleAndCirclesMoveThePositionAsThePictureBoxDoes) {
  target.filledRectangle(1, 2, 3, 4, Rgb{255, 0, 0});
  EXPECT_NEAR(target.currentX(), 3, kTol);
  EXPECT_NEAR(target.currentY(), 4, kTol);
  target.circle(50, 30, 5);
  EXPECT_NEAR(target.currentX(), 50, kTol);
  EXPECT_NEAR(target.currentY(), 30, kTol);
  ASSERT_EQ(target.items().size(), 2u);
  EXPECT_EQ(target.items()[0].fill, (Rgb{255, 0, 0}));
  EXPECT_FALSE(target.items()[1].fill.has_value());
}

TEST_F(SketchBox, PenStateTravelsWithEverySegment) {
  target.setDrawWidth(3);
  target.setDrawStyle(LineStyle::Dash);
  target.setForeColor(Rgb{0, 0, 255});
  target.line(0, 0, 1, 1);
  target.setDrawWidth(1);
  target.setDrawStyle(LineStyle::Solid);
  target.line(1, 1, 2, 2);
  auto lines = target.lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].pen, (Pen{3, LineStyle::Dash, Rgb{0, 0, 255}}));
  EXPECT_EQ(lines[1].pen, (Pen{1, LineStyle::Solid, Rgb{0, 0, 255}}));
}

TEST_F(SketchBox, DrawWidthStaysWithinTheDevicesRange) {
  target.setDrawWidth(0);
  EXPECT_EQ(target.drawWidth(), 1);
  target.setDrawWidth(-5);
  EXPECT_EQ(target.drawWidth(), 1);
  target.setDrawWidth(1 << 20);
  EXPECT_EQ(target.drawWidth(), DrawTargetBase::kMaxDrawWidth);
}

TEST_F(SketchBox, UnknownLineStyleCodeDrawsSolid) {
  target.setDrawStyle(static_cast<LineStyle>(17));
  EXPECT_EQ(target.drawStyle(), LineStyle::Solid);
}

TEST_F(SketchBox, TextIsMeasuredInUserUnitsOfTheCurrentScale) {
  target.setFontSize(9);  // 12 pixels an em at 96 dpi: 6 pixels a character, lines 14.4 high
  // 10 pixels a unit across, 10 pixels a unit up.
  EXPECT_NEAR(target.textWidth("Sigx"), 2.4, kTol);
  EXPECT_NEAR(target.textHeight("Sigx"), 1.44, kTol);
  target.setScale(0, 0, 50, 75);  // 20 pixels a unit across
  EXPECT_NEAR(target.textWidth("Sigx"), 1.2, kTol);
  EXPECT_NEAR(target.textHeight("two\nlines"), 2 * 1.44, kTol);
}

TEST_F(SketchBox, PrintEndingTheLineGoesToTheScaleLeftOfTheNextLineDownThePage) {
  target.setFontSize(9);
  target.setCurrentX(40);
  target.setCurrentY(60);
  target.print("PL1");
  auto text = target.findText("PL1");
  ASSERT_TRUE(text);
  EXPECT_NEAR(text->x, 40, kTol);
  EXPECT_NEAR(text->y, 60, kTol);
  EXPECT_NEAR(target.currentX(), 0, kTol);
  // y points up here, so the next line down the page has a smaller y.
  EXPECT_NEAR(target.currentY(), 60 - 1.44, kTol);
}

TEST_F(SketchBox, PrintKeepingThePositionContinuesBehindTheText) {
  target.setFontSize(9);
  target.setCurrentX(10);
  target.setCurrentY(30);
  target.print("ab", true);
  EXPECT_NEAR(target.currentX(), 10 + 1.2, kTol);
  EXPECT_NEAR(target.currentY(), 30, kTol);
  target.print("c", true);
  auto texts = target.texts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_NEAR(texts[1].x, 11.2, kTol);
  EXPECT_NEAR(texts[1].y, 30, kTol);
}

TEST_F(SketchBox, MultiLinePrintStacksItsLinesDownThePage) {
  target.setFontSize(9);
  target.setCurrentX(5);
  target.setCurrentY(50);
  target.print("one\ntwo");
  auto texts = target.texts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_NEAR(texts[1].x, 5, kTol);
  EXPECT_NEAR(texts[1].y, 50 - 1.44, kTol);
  EXPECT_NEAR(target.currentY(), 50 - 2 * 1.44, kTol);
}

TEST_F(SketchBox, TextKeepsItsPointSizeOnANonUniformScale) {
  target.setFontSize(9);
  target.setScaleRect(0, 0, 110, 68);  // the report grid: unequal units across and down
  double across = target.textWidth("M");
  double down = target.textHeight("M");
  // The device extent is the same whatever the scale: 6 by 14.4 pixels.
  EXPECT_NEAR(target.scale().deviceLengthX(across), 6, kTol);
  EXPECT_NEAR(target.scale().deviceLengthY(down), 14.4, kTol);
}

TEST_F(SketchBox, FontStateIsRecordedWithEachText) {
  FontSpec heading{"Arial", 10, true, true, true};
  target.setFont(heading);
  target.print("Geometry");
  target.setFontBold(false);
  target.print("l");
  auto texts = target.texts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].font, heading);
  EXPECT_FALSE(texts[1].font.bold);
  EXPECT_TRUE(texts[1].font.underline);
}

TEST_F(SketchBox, ANonPositiveFontSizeFallsBackToTheDefault) {
  target.setFontSize(0);
  EXPECT_DOUBLE_EQ(target.font().size, FontSpec{}.size);
  target.setFontSize(std::numeric_limits<double>::quiet_NaN());
  EXPECT_DOUBLE_EQ(target.font().size, FontSpec{}.size);
}

TEST_F(SketchBox, AScaleThatCannotMapIsRefusedAndTheOldOneStays) {
  target.setScale(10, 10, 10, 20);
  target.setScaleRect(0, 0, std::numeric_limits<double>::infinity(), 1);
  auto s = target.scale();
  EXPECT_DOUBLE_EQ(s.width, 100);
  EXPECT_DOUBLE_EQ(s.height, -75);
}

TEST_F(SketchBox, NonFiniteCoordinatesAreNotHandedToTheDevice) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  target.line(0, 0, nan, 1);
  target.line(inf, 0, 1, 1);
  target.rectangle(0, 0, 1e300, 1);
  target.circle(10, 10, inf);
  EXPECT_TRUE(target.items().empty());
}

TEST(DrawTargetBase, WithoutAScaleUnitsAreDevicePixels) {
  RecordingDrawTarget target(200, 100);
  auto s = target.scale();
  EXPECT_DOUBLE_EQ(s.toDevice(50, 25).x, 50);
  EXPECT_DOUBLE_EQ(s.toDevice(50, 25).y, 25);
  target.setScale(0, 0, 10, 10);
  target.resetScale();
  EXPECT_DOUBLE_EQ(target.scale().width, 200);
}

TEST(DrawTargetBase, TheUserScaleFollowsADeviceThatChangesSize) {
  RecordingDrawTarget target(400, 300);
  target.setScale(0, 75, 100, 0);
  target.setDeviceSize(800, 600);
  auto d = target.scale().toDevice(100, 0);
  EXPECT_DOUBLE_EQ(d.x, 800);
  EXPECT_DOUBLE_EQ(d.y, 600);
}

TEST(DrawTargetBase, CircleRadiusIsHorizontalAndTheCircleStaysRound) {
  RecordingDrawTarget target(1000, 1000);
  target.setScaleRect(0, 0, 100, 50);  // 10 pixels a unit across, 20 down
  target.circle(50, 25, 10);           // 100 pixels round
  ASSERT_EQ(target.items().size(), 1u);
  EXPECT_NEAR(target.items()[0].radius, 10, kTol);
  EXPECT_NEAR(target.items()[0].radiusY, 5, kTol);
  auto box = target.boundingBox();
  EXPECT_NEAR(box.minX, 40, kTol);
  EXPECT_NEAR(box.maxY, 30, kTol);
}

TEST(DrawTargetBase, BoundingBoxIncludesTheExtentOfTexts) {
  RecordingDrawTarget target(1000, 750);
  target.setScale(0, 75, 100, 0);
  target.setFontSize(9);
  target.setCurrentX(90);
  target.setCurrentY(10);
  target.print("abcd");  // 2.4 wide across, 1.44 down the page
  auto box = target.boundingBox();
  EXPECT_NEAR(box.minX, 90, kTol);
  EXPECT_NEAR(box.maxX, 92.4, kTol);
  EXPECT_NEAR(box.maxY, 10, kTol);
  EXPECT_NEAR(box.minY, 10 - 1.44, kTol);
}

TEST(DrawTargetBase, TextMetricCountsCharactersNotBytes) {
  RecordingDrawTarget target(1000, 750);
  target.setFontSize(9);
  EXPECT_DOUBLE_EQ(target.textWidth("\xCF\x83x"), target.textWidth("ab"));  // "σx"
}

}  // namespace
}  // namespace platform
