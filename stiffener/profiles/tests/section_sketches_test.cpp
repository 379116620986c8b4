#include "stiffener/profiles/sketches/section_sketches.h"

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "platform/core/fakes/drawing_assertions.h"

namespace stiffener {
namespace {

using platform::EveryItemShiftedBy;
using platform::EverySegmentInside;
using platform::EveryTextInsideAndUpright;
using platform::LineStyle;
using platform::RecordingDrawTarget;

using Sketch = void (*)(platform::DrawTarget&, double, double);

struct SketchCase {
  const char* name;
  Sketch draw;
  std::multiset<std::string> labels;
  LineStyle axisStyle;
  double axisY;  // height of the axis line through the axis cross's origin
};

const SketchCase kSketches[] = {
    {"L", DrawProfileL, {"y", "z", "zp", "H", "B", "tw", "tf"}, LineStyle::DashDotDot, 35},
    {"FlatBar", DrawProfileFlatBar, {"y", "z", "zp", "H", "tw"}, LineStyle::DashDotDot, 35},
    {"HP", DrawProfileHP,
     {"y", "z", "zp", "c", "tw", "r", "Profile for", "calculations", "H", "B", "tw", "tf"},
     LineStyle::DashDotDot, 40},
    {"I", DrawProfileI, {"y", "z", "zp", "H", "B", "tw", "tf"}, LineStyle::Dot, 35},
    {"T", DrawProfileT, {"y", "z", "zp", "H", "B", "tw", "tf"}, LineStyle::Dot, 35},
    {"U", DrawProfileU, {"zp", "y", "z", "H", "B", "t"}, LineStyle::DashDotDot, 43},
    {"RHS", DrawProfileRHS, {"zp", "y", "z", "H", "B", "t"}, LineStyle::DashDotDot, 43},
};

// A profile dialog's sketch box, 400 by 300 pixels scaled (0,75)-(100,0).
RecordingDrawTarget dialogBox() {
  RecordingDrawTarget target(400, 300);
  target.setScale(0, 75, 100, 0);
  return target;
}

class SectionSketch : public ::testing::TestWithParam<SketchCase> {};

TEST_P(SectionSketch, AtTheDialogOffsetEverythingLiesInsideTheFrame) {
  auto target = dialogBox();
  GetParam().draw(target, 2, 2);
  EXPECT_TRUE(EverySegmentInside(target, 3, 10, 97, 69));
  EXPECT_TRUE(EveryTextInsideAndUpright(target, 0, 0, 100, 75));
}

TEST_P(SectionSketch, TheOffsetShiftsEveryStrokeAndLabel) {
  auto base = dialogBox();
  auto moved = dialogBox();
  GetParam().draw(base, 0, 0);
  GetParam().draw(moved, 17.25, -3.5);
  EXPECT_TRUE(EveryItemShiftedBy(base, moved, 17.25, -3.5));
}

TEST_P(SectionSketch, DrawsOnePixelAndLeavesThePenSolidWhateverItWas) {
  auto target = dialogBox();
  target.setDrawWidth(4);
  target.setDrawStyle(LineStyle::DashDot);
  GetParam().draw(target, 2, 2);
  EXPECT_EQ(target.drawWidth(), 1);
  EXPECT_EQ(target.drawStyle(), LineStyle::Solid);
  for (const auto& s : target.segments()) EXPECT_EQ(s.pen.width, 1);
}

TEST_P(SectionSketch, OnlyTheMidPlaneIsDashedAndOnlyTheAxisLineBroken) {
  const auto& p = GetParam();
  auto target = dialogBox();
  p.draw(target, 0, 0);
  auto segments = target.segments();
  ASSERT_FALSE(segments.empty());
  EXPECT_EQ(segments.front().pen.style, LineStyle::Dash) << "the plate's mid-plane comes first";
  int dashed = 0, axis = 0;
  for (const auto& s : segments) {
    if (s.pen.style == LineStyle::Dash) ++dashed;
    if (s.pen.style == p.axisStyle) {
      ++axis;
      EXPECT_DOUBLE_EQ(s.y1, p.axisY);
      EXPECT_DOUBLE_EQ(s.y2, p.axisY);
    }
  }
  EXPECT_EQ(dashed, 1);
  EXPECT_EQ(axis, 1);
}

TEST_P(SectionSketch, LabelsTheDimensionsThatItsDialogLists) {
  auto target = dialogBox();
  GetParam().draw(target, 2, 2);
  std::multiset<std::string> labels;
  for (const auto& t : target.texts()) labels.insert(t.text);
  EXPECT_EQ(labels, GetParam().labels);
}

TEST_P(SectionSketch, AxisArrowHeadsPointAlongTheirShafts) {
  auto target = dialogBox();
  GetParam().draw(target, 0, 0);
  // The barbs run 2 units back from each tip and 2 to either side: the tip is the point that
  // four strokes of length 2*sqrt(2) leave, two towards -x (y tip) and two towards -y (z tip).
  int backFromYTip = 0, backFromZTip = 0;
  for (const auto& s : target.segments()) {
    double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    if (std::abs(std::abs(dx) - 2) > 1e-9 || std::abs(std::abs(dy) - 2) > 1e-9) continue;
    if (dx == -2) ++backFromYTip;
    if (dy == -2) ++backFromZTip;
  }
  EXPECT_GE(backFromYTip, 2);
  EXPECT_GE(backFromZTip, 2);
}

INSTANTIATE_TEST_SUITE_P(Shapes, SectionSketch, ::testing::ValuesIn(kSketches),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DrawProfileSketch, EachProfileTypeDrawsItsShapesSketch) {
  const Sketch expected[] = {DrawProfileL,       DrawProfileL,  DrawProfileT,   DrawProfileT,
                             DrawProfileFlatBar, DrawProfileFlatBar, DrawProfileHP,
                             DrawProfileRHS,     DrawProfileU,  DrawProfileI};
  for (int type = 0; type < 10; ++type) {
    auto chosen = dialogBox();
    auto direct = dialogBox();
    EXPECT_TRUE(DrawProfileSketch(chosen, type, 2, 2));
    expected[type](direct, 2, 2);
    EXPECT_TRUE(EveryItemShiftedBy(direct, chosen, 0, 0)) << "ProfileType " << type;
  }
}

TEST(DrawProfileSketch, ATypeOutsideTheTableDrawsNothing) {
  for (int type : {-1, 10, 32767}) {
    auto target = dialogBox();
    EXPECT_FALSE(DrawProfileSketch(target, type, 2, 2));
    EXPECT_TRUE(target.items().empty());
  }
}

}  // namespace
}  // namespace stiffener
