// The free-edge plate's load sketch: where it lies, which edge is free, and that it moves with
// its origin and nothing else.
#include <gtest/gtest.h>

#include "freeedgeplate/report/load_sketch.h"
#include "platform/core/fakes/drawing_assertions.h"
#include "platform/core/fakes/recording_draw_target.h"

namespace freeedgeplate {
namespace {

using platform::HasSegment;
using platform::LineStyle;
using platform::RecordingDrawTarget;

RecordingDrawTarget SketchBox() {
  RecordingDrawTarget box(590, 500, 96);
  box.setScale(0, 75, 100, 0);  // as the sketch box: y up
  return box;
}

TEST(FreeEdgeLoadSketch, OnTheSketchBoxItSpansTheMiddleOfTheBox) {
  RecordingDrawTarget box = SketchBox();
  DrawLoadSketch(box, 0, 10);
  EXPECT_TRUE(platform::EverySegmentInside(box, 15, 33, 84, 57));
  ASSERT_TRUE(box.findText("Sigx"));
  EXPECT_DOUBLE_EQ(box.findText("Sigx")->x, 3);
  EXPECT_DOUBLE_EQ(box.findText("Sigx")->y, 47);
  EXPECT_DOUBLE_EQ(box.findText("s")->x, 77);
  EXPECT_DOUBLE_EQ(box.findText("t")->x, 50);
  EXPECT_DOUBLE_EQ(box.findText("t")->y, 47);
  // Arrow heads reach from y 33 to y 57.
  EXPECT_TRUE(HasSegment(box, 25, 35, 23, 33));
  EXPECT_TRUE(HasSegment(box, 25, 55, 23, 57));
}

TEST(FreeEdgeLoadSketch, TheBottomEdgeIsFreeTheOthersSupported) {
  RecordingDrawTarget box = SketchBox();
  DrawLoadSketch(box, 0, 0);
  auto styleOf = [&](double x1, double y1, double x2, double y2) {
    for (const auto& s : box.lines())
      if (s.x1 == x1 && s.y1 == y1 && s.x2 == x2 && s.y2 == y2) return s.pen.style;
    ADD_FAILURE() << "no line (" << x1 << ", " << y1 << ")-(" << x2 << ", " << y2 << ")";
    return LineStyle::DashDotDot;
  };
  EXPECT_EQ(styleOf(30, 25, 30, 45), LineStyle::Solid);
  EXPECT_EQ(styleOf(30, 45, 70, 45), LineStyle::Solid);
  EXPECT_EQ(styleOf(70, 45, 70, 25), LineStyle::Solid);
  EXPECT_EQ(styleOf(70, 25, 30, 25), LineStyle::Dash);  // the free edge
  // The supports one unit inside the three supported edges, none along the free edge.
  EXPECT_EQ(styleOf(31, 26, 31, 44), LineStyle::Dash);
  EXPECT_EQ(styleOf(31, 44, 69, 44), LineStyle::Dash);
  EXPECT_EQ(styleOf(69, 44, 69, 26), LineStyle::Dash);
  for (const auto& s : box.lines()) EXPECT_FALSE(s.y1 == 26 && s.y2 == 26) << "a support along the free edge";
  // Four inner lines of the compression block.
  for (double y : {29.0, 33.0, 37.0, 41.0}) EXPECT_TRUE(HasSegment(box, 15, y, 25, y)) << y;
  // Left solid and one pixel wide.
  EXPECT_EQ(box.drawStyle(), LineStyle::Solid);
  EXPECT_EQ(box.drawWidth(), 1);
}

TEST(FreeEdgeLoadSketch, AnotherOriginShiftsThePicture) {
  RecordingDrawTarget a = SketchBox();
  RecordingDrawTarget b = SketchBox();
  DrawLoadSketch(a, 0, 10);
  DrawLoadSketch(b, 7, -3);
  EXPECT_TRUE(platform::EveryItemShiftedBy(a, b, 7, -13));
}

}  // namespace
}  // namespace freeedgeplate
