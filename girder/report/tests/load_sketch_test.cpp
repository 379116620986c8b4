// The girder layout and load sketch on the recording target: the fixed layout, and each load
// symbol drawn, shaped and pointed by its load.
#include "girder/report/load_sketch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/fakes/drawing_assertions.h"

namespace girder {
namespace {

using platform::EverySegmentInside;
using platform::EveryTextInsideAndUpright;
using platform::HasSegment;
using platform::LineStyle;
using platform::RecordingDrawTarget;

// The main window's box: 100 across and 75 up with y up.
class GirderLoadSketch : public ::testing::Test {
 protected:
  RecordingDrawTarget& draw(SketchLoads loads, double x0 = 0, double y0 = 0) {
    target.clear();
    target.setScale(0, 75, 100, 0);
    DrawLoadSketch(target, loads, x0, y0);
    return target;
  }
  std::vector<std::string> labels() const {
    std::vector<std::string> out;
    for (const auto& t : target.texts()) out.push_back(t.text);
    return out;
  }
  RecordingDrawTarget target{400, 300};
};

TEST_F(GirderLoadSketch, WithoutLoadsOnlyTheLayoutAndTheCheckPointsAreDrawn) {
  draw({});
  // 31 numbered strokes and four for each of the seven stiffeners.
  EXPECT_EQ(target.lines().size(), 31u + 7 * 4);
  EXPECT_EQ(labels(), (std::vector<std::string>{"Lg", "s", "l1", "l2", "Lt", "1", "2", "3"}));

  std::vector<RecordingDrawTarget::Item> points;
  for (const auto& item : target.items())
    if (item.kind == RecordingDrawTarget::Kind::Circle) points.push_back(item);
  ASSERT_EQ(points.size(), 3u);
  const double centres[] = {60, 36, 12};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(points[i].x1, 40);
    EXPECT_DOUBLE_EQ(points[i].y1, centres[i]);
    EXPECT_DOUBLE_EQ(points[i].radius, 1);
    EXPECT_TRUE(points[i].fill.has_value()) << "the check points are filled";
  }
  EXPECT_DOUBLE_EQ(target.currentX(), 40) << "the position ends at the last check point";
  EXPECT_DOUBLE_EQ(target.currentY(), 12);
}

TEST_F(GirderLoadSketch, LayoutStandsOnItsFixedPointsWithItsOwnPens) {
  draw({});
  // The plate of the side view is the one wide stroke; the three centre lines are dashed.
  int wide = 0;
  std::vector<double> dashedX;
  for (const auto& s : target.lines()) {
    if (s.pen.width == 2) {
      ++wide;
      EXPECT_TRUE(s.x1 == 80 && s.x2 == 80 && s.y1 == 60 && s.y2 == 12);
    }
    if (s.pen.style == LineStyle::Dash) dashedX.push_back(s.x1);
  }
  EXPECT_EQ(wide, 1);
  EXPECT_EQ(dashedX, (std::vector<double>{17, 40, 67}));
  for (double x : {16.0, 18.0, 39.0, 41.0, 66.0, 68.0, 88.0, 89.0, 14.0})
    EXPECT_TRUE(HasSegment(target, x, 60, x, 12)) << "x " << x;
  for (double y : {54.0, 48.0, 42.0, 36.0, 30.0, 24.0, 18.0}) {
    EXPECT_TRUE(HasSegment(target, 18, y, 39, y)) << "stiffener left of the girder at " << y;
    EXPECT_TRUE(HasSegment(target, 41, y, 66, y)) << "stiffener right of the girder at " << y;
    EXPECT_TRUE(HasSegment(target, 83, y, 83, y - 2)) << "stiffener toe at " << y;
  }
  EXPECT_TRUE(HasSegment(target, 83, 48, 88, 48)) << "upper tripping bracket";
  EXPECT_TRUE(HasSegment(target, 83, 30, 88, 30)) << "lower tripping bracket";
  EXPECT_TRUE(HasSegment(target, 91, 48, 91, 30)) << "Lt dimension line";
  EXPECT_TRUE(HasSegment(target, 17, 3, 67, 3)) << "l1/l2 dimension line";

  struct Label { const char* text; double x, y; };
  for (const Label& l : {Label{"Lg", 9, 42}, Label{"s", 28, 41}, Label{"l1", 28, 8},
                         Label{"l2", 52, 8}, Label{"Lt", 92, 40}, Label{"1", 42, 59},
                         Label{"2", 42, 35}, Label{"3", 42, 11}}) {
    auto t = target.findText(l.text);
    ASSERT_TRUE(t) << l.text;
    EXPECT_DOUBLE_EQ(t->x, l.x) << l.text;
    EXPECT_DOUBLE_EQ(t->y, l.y) << l.text;
  }
  EXPECT_EQ(target.drawWidth(), 1);
  EXPECT_EQ(target.drawStyle(), LineStyle::Solid);
}

// The arrowhead at one end of a load symbol.
enum class Head { None, TowardsPlan, AwayFromPlan };

struct SigxCase {
  const char* name;
  double sigx1, sigx3;
  double a, b;  // the stress line's ends at y = 60 and y = 12
  Head top, bottom;
};

class SigxDiagram : public GirderLoadSketch, public ::testing::WithParamInterface<SigxCase> {};

void ExpectSigxHead(const RecordingDrawTarget& t, double y, Head head) {
  const bool towards = HasSegment(t, 4, y, 2, y + 2) && HasSegment(t, 4, y, 2, y - 2);
  const bool away = HasSegment(t, 4, y, 6, y + 2) && HasSegment(t, 4, y, 6, y - 2);
  EXPECT_EQ(towards, head == Head::TowardsPlan) << "at y " << y;
  EXPECT_EQ(away, head == Head::AwayFromPlan) << "at y " << y;
}

TEST_P(SigxDiagram, LineHatchingAndArrowheadsFollowTheEndStresses) {
  const SigxCase& p = GetParam();
  draw({p.sigx1, p.sigx3, 0, 0});
  EXPECT_TRUE(HasSegment(target, 4, 60, 4, 12)) << "axis";
  EXPECT_TRUE(HasSegment(target, p.a, 60, p.b, 12)) << "stress line";
  for (int i = 0; i <= 10; ++i)
    EXPECT_TRUE(HasSegment(target, p.a - i * (p.a - p.b) / 10, 60 - 4.8 * i, 4, 60 - 4.8 * i))
        << "hatch line " << i;
  ExpectSigxHead(target, 60, p.top);
  ExpectSigxHead(target, 12, p.bottom);
  auto label = target.findText("Sigx");
  ASSERT_TRUE(label);
  EXPECT_DOUBLE_EQ(label->x, -2);
  EXPECT_DOUBLE_EQ(label->y, 10);
}

INSTANTIATE_TEST_SUITE_P(
    EndStresses, SigxDiagram,
    ::testing::Values(
        SigxCase{"BothCompression", -100, -50, 0, 2, Head::TowardsPlan, Head::TowardsPlan},
        SigxCase{"ZeroAtTheUpperEnd", 0, 80, 4, 8, Head::None, Head::AwayFromPlan},
        SigxCase{"CrossingTheAxis", 50, -50, 8, 0, Head::AwayFromPlan, Head::TowardsPlan},
        SigxCase{"LargerAtTheLowerEnd", 20, 80, 5, 8, Head::AwayFromPlan, Head::AwayFromPlan}),
    [](const auto& info) { return std::string(info.param.name); });

struct BandCase {
  const char* name;
  double value;
  std::vector<std::array<double, 4>> arrowheads;
};

class SigyBand : public GirderLoadSketch, public ::testing::WithParamInterface<BandCase> {};

TEST_P(SigyBand, SpansThePanelWithArrowheadsByItsSign) {
  draw({0, 0, GetParam().value, 0});
  EXPECT_TRUE(HasSegment(target, 17, 63, 68, 63));
  EXPECT_TRUE(HasSegment(target, 17, 68, 68, 68));
  for (int i = 0; i <= 20; ++i)
    EXPECT_TRUE(HasSegment(target, 17 + 51.0 * i / 20, 68, 17 + 51.0 * i / 20, 63)) << i;
  for (const auto& s : GetParam().arrowheads) EXPECT_TRUE(HasSegment(target, s[0], s[1], s[2], s[3]));
  auto label = target.findText("Sigy");
  ASSERT_TRUE(label);
  EXPECT_DOUBLE_EQ(label->x, 8);
  EXPECT_DOUBLE_EQ(label->y, 68);
}

INSTANTIATE_TEST_SUITE_P(
    Signs, SigyBand,
    ::testing::Values(
        BandCase{"CompressionPointsDownAtThePlan", -30,
                 {{17, 63, 19, 65}, {17, 63, 15, 65}, {68, 63, 70, 65}, {68, 63, 66, 65}}},
        BandCase{"TensionPointsUp", 30,
                 {{17, 68, 19, 66}, {17, 68, 15, 66}, {68, 68, 70, 66}, {68, 68, 66, 66}}}),
    [](const auto& info) { return std::string(info.param.name); });

class PressureBand : public GirderLoadSketch, public ::testing::WithParamInterface<BandCase> {};

TEST_P(PressureBand, StandsBetweenPlanAndSideViewWithArrowheadsOnThePressureSide) {
  draw({0, 0, 0, GetParam().value});
  EXPECT_TRUE(HasSegment(target, 73, 60, 73, 12));
  EXPECT_TRUE(HasSegment(target, 77, 60, 77, 12));
  for (int i = 0; i <= 10; ++i)
    EXPECT_TRUE(HasSegment(target, 77, 60 - 4.8 * i, 73, 60 - 4.8 * i)) << i;
  for (const auto& s : GetParam().arrowheads) EXPECT_TRUE(HasSegment(target, s[0], s[1], s[2], s[3]));
  auto label = target.findText("psd");
  ASSERT_TRUE(label);
  EXPECT_DOUBLE_EQ(label->x, 73);
  EXPECT_DOUBLE_EQ(label->y, 11);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, PressureBand,
    ::testing::Values(
        BandCase{"GirderSidePointsLeft", 0.1,
                 {{73, 60, 75, 62}, {73, 60, 75, 58}, {73, 12, 75, 14}, {73, 12, 75, 10}}},
        BandCase{"PlateSidePointsRight", -0.1,
                 {{77, 60, 75, 62}, {77, 60, 75, 58}, {77, 12, 75, 14}, {77, 12, 75, 10}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GirderLoadSketch, EachLoadSymbolIsLeftOutWhenItsLoadIsZero) {
  draw({-100, -50, 0, 0});
  EXPECT_FALSE(target.findText("Sigy"));
  EXPECT_FALSE(target.findText("psd"));
  draw({0, 0, -30, 0.1});
  EXPECT_FALSE(target.findText("Sigx"));
  EXPECT_FALSE(HasSegment(target, 4, 60, 4, 12));
}

TEST_F(GirderLoadSketch, AtTheMainWindowOffsetEverythingStaysInTheBox) {
  for (double sign : {1.0, -1.0}) {
    draw({-100 * sign, 100 * sign, -30 * sign, 0.1 * sign}, 4, 2);
    EXPECT_TRUE(EverySegmentInside(target, 0, 0, 100, 75));
    EXPECT_TRUE(EveryTextInsideAndUpright(target, 0, 0, 100, 75));
  }
  auto sigx = target.findText("Sigx");
  ASSERT_TRUE(sigx);
  EXPECT_DOUBLE_EQ(sigx->x, 2) << "2 units left of the offset";
}

TEST_F(GirderLoadSketch, TheOffsetShiftsEveryStrokeLabelAndPoint) {
  const SketchLoads loads{-100, 50, -30, -0.1};
  draw(loads);
  RecordingDrawTarget moved(400, 300);
  moved.setScale(0, 75, 100, 0);
  DrawLoadSketch(moved, loads, 13.25, -7.5);
  const auto& a = target.items();
  const auto& b = moved.items();
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].kind, b[i].kind) << i;
    EXPECT_EQ(a[i].text, b[i].text) << i;
    EXPECT_NEAR(a[i].x1 + 13.25, b[i].x1, 1e-9) << i;
    EXPECT_NEAR(a[i].y1 - 7.5, b[i].y1, 1e-9) << i;
    if (a[i].kind == RecordingDrawTarget::Kind::Line) {
      EXPECT_NEAR(a[i].x2 + 13.25, b[i].x2, 1e-9) << i;
      EXPECT_NEAR(a[i].y2 - 7.5, b[i].y2, 1e-9) << i;
    }
  }
}

TEST_F(GirderLoadSketch, NonFiniteLoadsDrawNothingUnplaceableAndTheSketchCompletes) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  draw({nan, 10, inf, -inf});
  for (const auto& item : target.items()) {
    EXPECT_TRUE(std::isfinite(item.x1) && std::isfinite(item.y1));
    EXPECT_TRUE(std::isfinite(item.x2) && std::isfinite(item.y2));
  }
  EXPECT_TRUE(target.findText("3"));
}

}  // namespace
}  // namespace girder
