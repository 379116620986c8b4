#include "stiffener/report/plan_sketch.h"

#include <gtest/gtest.h>

#include "platform/core/fakes/drawing_assertions.h"

namespace stiffener {
namespace {

using platform::EveryItemShiftedBy;
using platform::EverySegmentInside;
using platform::EveryTextInsideAndUpright;
using platform::HasSegment;
using platform::LineStyle;
using platform::RecordingDrawTarget;

StiffenerCase spans(double l, double lv1, double lv2) {
  StiffenerCase c;
  c.l = l;
  c.lv1 = lv1;
  c.lv2 = lv2;
  return c;
}

std::vector<std::string> labelsOf(const RecordingDrawTarget& t) {
  std::vector<std::string> out;
  for (const auto& text : t.texts()) out.push_back(text.text);
  return out;
}

struct SecondaryCase {
  const char* name;
  int mode;
  double l, lv1, lv2;
  bool secondaryStiffenersShown;
};

class PlanSketchSecondaryStiffeners : public ::testing::TestWithParam<SecondaryCase> {};

TEST_P(PlanSketchSecondaryStiffeners, ShownOnScreenAlwaysAndOnTheReportWhereLvDiffers) {
  const auto& p = GetParam();
  RecordingDrawTarget target(400, 300);
  target.setScale(0, 75, 100, 0);
  DrawPlanSketch(target, spans(p.l, p.lv1, p.lv2), 0, 0, p.mode);

  // 27 strokes (the panel outline counted once) and 7 labels, or 5 strokes and "lv" fewer.
  std::size_t strokes = target.lines().size() + target.rectangles().size();
  EXPECT_EQ(strokes, p.secondaryStiffenersShown ? 27u : 22u);
  EXPECT_EQ(HasSegment(target, 47, 32, 47, 45), p.secondaryStiffenersShown);
  EXPECT_EQ(HasSegment(target, 47, 60, 65, 60), p.secondaryStiffenersShown);
  EXPECT_EQ(target.findText("lv").has_value(), p.secondaryStiffenersShown);
  // The lateral support and "lt" are always drawn.
  EXPECT_TRUE(HasSegment(target, 55, 30, 55, 26));
  EXPECT_TRUE(HasSegment(target, 35, 50, 55, 50));
  EXPECT_TRUE(target.findText("lt"));
  std::vector<std::string> labels{"s2", "s1", "PL2", "PL1", "l >= s"};
  if (p.secondaryStiffenersShown) labels.push_back("lv");
  labels.push_back("lt");
  EXPECT_EQ(labelsOf(target), labels);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, PlanSketchSecondaryStiffeners,
    ::testing::Values(SecondaryCase{"ScreenEqualSpans", kPlanSketchOnScreen, 3000, 3000, 3000, true},
                      SecondaryCase{"ReportEqualSpans", kPlanSketchOnReport, 3000, 3000, 3000, false},
                      SecondaryCase{"ReportLv1Differs", kPlanSketchOnReport, 3000, 2000, 3000, true},
                      SecondaryCase{"ReportLv2Differs", kPlanSketchOnReport, 3000, 3000, 2000, true},
                      // The report compares the stored values exactly.
                      SecondaryCase{"ReportLv1JustDiffers", kPlanSketchOnReport, 3000, 3000.0001, 3000, true},
                      SecondaryCase{"OtherModeActsAsScreen", 2, 3000, 3000, 3000, true},
                      SecondaryCase{"NegativeModeActsAsScreen", -1, 3000, 3000, 3000, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlanSketch, AtTheMainWindowOffsetEverythingStaysInTheBox) {
  RecordingDrawTarget target(400, 300);
  target.setScale(0, 75, 100, 0);
  DrawPlanSketch(target, spans(3000, 3000, 3000), -8, 2, kPlanSketchOnScreen);
  EXPECT_TRUE(EverySegmentInside(target, 0, 0, 100, 75));
  EXPECT_TRUE(EveryTextInsideAndUpright(target, 0, 0, 100, 75));
  auto panel = target.rectangles().at(0);
  EXPECT_DOUBLE_EQ(panel.x1, 27);
  EXPECT_DOUBLE_EQ(panel.y1, 22);
  EXPECT_DOUBLE_EQ(panel.x2, 67);
  EXPECT_DOUBLE_EQ(panel.y2, 47);
}

TEST(PlanSketch, TheOffsetShiftsEveryStrokeAndLabel) {
  RecordingDrawTarget base(400, 300), moved(400, 300);
  base.setScale(0, 75, 100, 0);
  moved.setScale(0, 75, 100, 0);
  DrawPlanSketch(base, spans(3000, 2000, 3000), 0, 0, kPlanSketchOnReport);
  DrawPlanSketch(moved, spans(3000, 2000, 3000), -8.5, 21.25, kPlanSketchOnReport);
  EXPECT_TRUE(EveryItemShiftedBy(base, moved, -8.5, 21.25));
}

TEST(PlanSketch, DrawsOnePixelSolidAndLeavesThePenSo) {
  RecordingDrawTarget target(400, 300);
  target.setScale(0, 75, 100, 0);
  target.setDrawWidth(5);
  target.setDrawStyle(LineStyle::Dash);
  DrawPlanSketch(target, spans(3000, 3000, 3000), 0, 0, kPlanSketchOnScreen);
  for (const auto& s : target.segments()) {
    EXPECT_EQ(s.pen.width, 1);
    EXPECT_EQ(s.pen.style, LineStyle::Solid);
  }
  EXPECT_EQ(target.drawWidth(), 1);
  EXPECT_EQ(target.drawStyle(), LineStyle::Solid);
}

}  // namespace
}  // namespace stiffener
