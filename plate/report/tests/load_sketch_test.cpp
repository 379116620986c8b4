#include "plate/report/load_sketch.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/fakes/drawing_assertions.h"

namespace plate {
namespace {

using platform::EveryItemShiftedBy;
using platform::EverySegmentInside;
using platform::EveryTextInsideAndUpright;
using platform::HasSegment;
using platform::LineStyle;
using platform::RecordingDrawTarget;

struct Stresses {
  double sigx1 = 0, sigx2 = 0, sigy1 = 0, sigy3 = 0, tau = 0;
};

PlateCase CaseWith(Stresses s) {
  PlateCase c;
  SetCaseDefaults(c);
  c.Sigx1 = s.sigx1;
  c.Sigx2 = static_cast<float>(s.sigx2);
  c.Sigy1 = s.sigy1;
  c.Sigy3 = static_cast<float>(s.sigy3);
  c.Tau = static_cast<float>(s.tau);
  return c;
}

// The main window's sketch box: 100 across, 75 up, y up.
class PlateLoadSketch : public ::testing::Test {
 protected:
  RecordingDrawTarget& draw(Stresses s, double x0 = 0, double y0 = 0) {
    target.setScale(0, 75, 100, 0);
    DrawLoadSketch(target, CaseWith(s), x0, y0);
    return target;
  }
  std::vector<std::string> labels() const {
    std::vector<std::string> out;
    for (const auto& t : target.texts()) out.push_back(t.text);
    return out;
  }
  RecordingDrawTarget target{400, 300};
};

TEST_F(PlateLoadSketch, UnloadedPlateShowsOutlineDimensionsShearArrowsAndLetters) {
  draw({});
  const auto rects = target.rectangles();
  ASSERT_EQ(rects.size(), 2u);
  EXPECT_DOUBLE_EQ(rects[0].x1, 35);
  EXPECT_DOUBLE_EQ(rects[0].y1, 25);
  EXPECT_DOUBLE_EQ(rects[0].x2, 80);
  EXPECT_DOUBLE_EQ(rects[0].y2, 45);
  EXPECT_EQ(rects[0].pen.width, 2);
  EXPECT_EQ(rects[0].pen.style, LineStyle::Solid);
  EXPECT_DOUBLE_EQ(rects[1].x1, 36);
  EXPECT_DOUBLE_EQ(rects[1].y2, 44);
  EXPECT_EQ(rects[1].pen.width, 1);
  EXPECT_EQ(rects[1].pen.style, LineStyle::Dash);

  // Two dimensions of three strokes each and four shear arrows of two.
  EXPECT_EQ(target.lines().size(), 14u);
  for (const auto& l : target.lines()) {
    EXPECT_EQ(l.pen.width, 1);
    EXPECT_EQ(l.pen.style, LineStyle::Solid);
  }
  EXPECT_TRUE(HasSegment(target, 35, 13, 80, 13));
  EXPECT_TRUE(HasSegment(target, 87, 45, 87, 25));
  EXPECT_EQ(labels(), (std::vector<std::string>{"l (l>=s)", "s", "2", "1", "3", "t"}));
  auto t = target.findText("t");
  ASSERT_TRUE(t);
  EXPECT_DOUBLE_EQ(t->x, 56);
  EXPECT_DOUBLE_EQ(t->y, 37);
}

TEST_F(PlateLoadSketch, ShearArrowsDoNotFollowTheShearStress) {
  RecordingDrawTarget positive{400, 300}, negative{400, 300};
  for (auto [tau, t] : {std::pair{0.0, &target}, std::pair{80.0, &positive}, std::pair{-80.0, &negative}}) {
    t->setScale(0, 75, 100, 0);
    DrawLoadSketch(*t, CaseWith({0, 0, 0, 0, tau}), 0, 0);
  }
  EXPECT_TRUE(EveryItemShiftedBy(target, positive, 0, 0));
  EXPECT_TRUE(EveryItemShiftedBy(target, negative, 0, 0));
  // Right along the top, left along the bottom, down the left edge, up the right one.
  EXPECT_TRUE(HasSegment(target, 65, 47, 63, 49));
  EXPECT_TRUE(HasSegment(target, 50, 23, 52, 21));
  EXPECT_TRUE(HasSegment(target, 33, 30, 31, 32));
  EXPECT_TRUE(HasSegment(target, 82, 40, 84, 38));
}

// The arrowhead at a diagram end: its two barbs, or none.
enum class Head { None, Compression, Tension };

void ExpectHeadAtLeftEdge(const RecordingDrawTarget& t, double y, Head head) {
  // Compression points right, onto the plate: the barbs go back to x = 18.
  const bool compression = HasSegment(t, 20, y, 18, y + 2) && HasSegment(t, 20, y, 18, y - 2);
  const bool tension = HasSegment(t, 20, y, 22, y + 2) && HasSegment(t, 20, y, 22, y - 2);
  EXPECT_EQ(compression, head == Head::Compression) << "at y = " << y;
  EXPECT_EQ(tension, head == Head::Tension) << "at y = " << y;
}

void ExpectHeadAtTopEdge(const RecordingDrawTarget& t, double x, Head head) {
  // Compression points down, onto the plate: the barbs go back up to y = 60.
  const bool compression = HasSegment(t, x, 58, x + 2, 60) && HasSegment(t, x, 58, x - 2, 60);
  const bool tension = HasSegment(t, x, 58, x + 2, 56) && HasSegment(t, x, 58, x - 2, 56);
  EXPECT_EQ(compression, head == Head::Compression) << "at x = " << x;
  EXPECT_EQ(tension, head == Head::Tension) << "at x = " << x;
}

struct LongitudinalCase {
  const char* name;
  double sigx1, sigx2;
  double a, b;  // the diagram's ends at corner 1 (y = 45) and corner 2 (y = 25)
  Head top, bottom;
};

class LongitudinalDiagram : public PlateLoadSketch,
                            public ::testing::WithParamInterface<LongitudinalCase> {};

TEST_P(LongitudinalDiagram, SlopeHatchingAndArrowsFollowTheStresses) {
  const auto& p = GetParam();
  draw({p.sigx1, p.sigx2});
  EXPECT_TRUE(HasSegment(target, 20, 45, 20, 25)) << "base line";
  EXPECT_TRUE(HasSegment(target, p.a, 45, p.b, 25)) << "outline";
  for (int i = 0; i <= 10; ++i)
    EXPECT_TRUE(HasSegment(target, p.a - i * (p.a - p.b) / 10, 45 - 2 * i, 20, 45 - 2 * i))
        << "hatch line " << i;
  ExpectHeadAtLeftEdge(target, 45, p.top);
  ExpectHeadAtLeftEdge(target, 25, p.bottom);
  auto label = target.findText("Sigx");
  ASSERT_TRUE(label);
  EXPECT_DOUBLE_EQ(label->x, 1);
  EXPECT_DOUBLE_EQ(label->y, 37);
  EXPECT_FALSE(target.findText("Sigy"));
}

INSTANTIATE_TEST_SUITE_P(
    Stresses, LongitudinalDiagram,
    ::testing::Values(
        LongitudinalCase{"UniformCompression", -100, -100, 12, 12, Head::Compression, Head::Compression},
        LongitudinalCase{"CompressionToTension", -100, 50, 12, 24, Head::Compression, Head::Tension},
        LongitudinalCase{"ZeroAtCornerOne", 0, -60, 20, 12, Head::None, Head::Compression},
        LongitudinalCase{"SmallerTension", 30, -60, 24, 12, Head::Tension, Head::Compression}),
    [](const auto& info) { return std::string(info.param.name); });

struct TransverseCase {
  const char* name;
  double sigy1, sigy3;
  double c, d;  // the diagram's ends at corner 1 (x = 35) and corner 3 (x = 80)
  Head left, right;
};

class TransverseDiagram : public PlateLoadSketch,
                          public ::testing::WithParamInterface<TransverseCase> {};

TEST_P(TransverseDiagram, SlopeHatchingAndArrowsFollowTheStresses) {
  const auto& p = GetParam();
  draw({0, 0, p.sigy1, p.sigy3});
  EXPECT_TRUE(HasSegment(target, 35, 58, 80, 58)) << "base line";
  EXPECT_TRUE(HasSegment(target, 35, p.c, 80, p.d)) << "outline";
  for (int i = 0; i <= 20; ++i)
    EXPECT_TRUE(HasSegment(target, 35 + 2.25 * i, p.c - i * (p.c - p.d) / 20, 35 + 2.25 * i, 58))
        << "hatch line " << i;
  ExpectHeadAtTopEdge(target, 35, p.left);
  ExpectHeadAtTopEdge(target, 80, p.right);
  auto label = target.findText("Sigy");
  ASSERT_TRUE(label);
  EXPECT_DOUBLE_EQ(label->x, 55);
  EXPECT_DOUBLE_EQ(label->y, 72);
  EXPECT_FALSE(target.findText("Sigx"));
}

INSTANTIATE_TEST_SUITE_P(
    Stresses, TransverseDiagram,
    ::testing::Values(
        // The end at corner 3 stands at a whole unit: 60.4 is drawn at 60.
        TransverseCase{"CornerThreeRounded", -100, -30, 66, 60, Head::Compression, Head::Compression},
        // 8 x 25 / 80 = 2.5 above the base: 60.5 goes to the even 60; corner 1 keeps 49.
        TransverseCase{"HalfGoesToEven", 90, -25 * 90.0 / 80, 50, 60, Head::Tension, Head::Compression},
        TransverseCase{"ZeroAtCornerThree", 40, 0, 50, 58, Head::Tension, Head::None},
        // Corner 1 is not rounded: 8 x 30 / 70 above the base.
        TransverseCase{"CornerOneAsComputed", -30, 70, 58 + 8 * 30.0 / 70, 50, Head::Compression, Head::Tension}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlateLoadSketch, StandsAtItsOriginAndInsideItsFrame) {
  const Stresses loads{-100, 50, -100, -30, 20};
  draw(loads);
  EXPECT_TRUE(EverySegmentInside(target, 0, 0, 100, 75));
  EXPECT_TRUE(EveryTextInsideAndUpright(target, 0, 0, 100, 75));

  // The report's place on its 200 by 300 scale.
  RecordingDrawTarget moved{4961, 7016};
  moved.setScaleRect(0, 300, 200, -300);
  DrawLoadSketch(moved, CaseWith(loads), 30, 155);
  RecordingDrawTarget base{4961, 7016};
  base.setScaleRect(0, 300, 200, -300);
  DrawLoadSketch(base, CaseWith(loads), 0, 0);
  EXPECT_TRUE(EveryItemShiftedBy(base, moved, 30, 155));
}

TEST_F(PlateLoadSketch, DrawsInBlackAndLeavesThePenThinSolidAndItsColour) {
  target.setScale(0, 75, 100, 0);
  target.setForeColor({200, 0, 0});
  target.setDrawWidth(5);
  target.setDrawStyle(LineStyle::Dot);
  DrawLoadSketch(target, CaseWith({-100, -100, -50, 0}), 0, 0);
  for (const auto& s : target.segments()) EXPECT_EQ(s.pen.color, (platform::Rgb{0, 0, 0}));
  EXPECT_EQ(target.drawWidth(), 1);
  EXPECT_EQ(target.drawStyle(), LineStyle::Solid);
  EXPECT_EQ(target.foreColor(), (platform::Rgb{200, 0, 0}));
}

}  // namespace
}  // namespace plate
