#include "stiffener/report/load_sketch.h"

#include <cmath>
#include <limits>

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

struct Loads {
  double sigx1 = 0, sigx2 = 0, sigy1 = 0, sigy3 = 0, psd = 0;
};

// The main window's sketch box: 100 across, 75 up with y up.
class LoadSketch : public ::testing::Test {
 protected:
  static StiffenerCase caseWith(Loads loads) {
    StiffenerCase c;
    c.Sigx1 = loads.sigx1;
    c.Sigx2 = static_cast<float>(loads.sigx2);
    c.Sigy1 = loads.sigy1;
    c.Sigy3 = static_cast<float>(loads.sigy3);
    c.psd = loads.psd;
    return c;
  }
  RecordingDrawTarget& draw(Loads loads, double x0 = 0, double y0 = 0) {
    target.setScale(0, 75, 100, 0);
    DrawLoadSketch(target, caseWith(loads), x0, y0);
    return target;
  }
  RecordingDrawTarget target{400, 300};
};

TEST_F(LoadSketch, UnloadedPanelShowsOnlyTheFixedPartAndCornerNumbers) {
  draw({});
  EXPECT_EQ(target.rectangles().size(), 1u);
  EXPECT_EQ(target.lines().size(), 18u);
  std::vector<std::string> labels;
  for (const auto& t : target.texts()) labels.push_back(t.text);
  EXPECT_EQ(labels, (std::vector<std::string>{"2", "1", "3"}));
}

struct PressureCase {
  const char* name;
  double psd;
  double inner, outer, barbX;  // the block's side facing the plate, its outer side, barb ends
  double labelX;
};

class PressureSide : public LoadSketch, public ::testing::WithParamInterface<PressureCase> {};

TEST_P(PressureSide, BlockAndArrowsStandOnTheSideThatThePressureSignGives) {
  const auto& p = GetParam();
  draw({0, 0, 0, 0, p.psd});
  EXPECT_TRUE(HasSegment(target, p.inner, 45, p.inner, 20));
  EXPECT_TRUE(HasSegment(target, p.outer, 45, p.outer, 20));
  for (int i = 0; i <= 10; ++i) EXPECT_TRUE(HasSegment(target, p.outer, 45 - 2.5 * i, p.inner, 45 - 2.5 * i));
  // Both arrowheads point at the plate line x = 92.
  for (double y : {45.0, 20.0}) {
    EXPECT_TRUE(HasSegment(target, p.inner, y, p.barbX, y + 2));
    EXPECT_TRUE(HasSegment(target, p.inner, y, p.barbX, y - 2));
    EXPECT_LT(std::abs(p.inner - 92), std::abs(p.barbX - 92));
  }
  auto label = target.findText("p");
  ASSERT_TRUE(label);
  EXPECT_DOUBLE_EQ(label->x, p.labelX);
  EXPECT_DOUBLE_EQ(label->y, 17);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, PressureSide,
    ::testing::Values(PressureCase{"StiffenerSide", 0.1, 87, 83, 85, 83},
                      PressureCase{"PlateSide", -0.1, 95, 99, 97, 95}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadSketch, NoPressureNoBlock) {
  draw({-100, -100, -50, -50, 0});
  EXPECT_FALSE(target.findText("p"));
  for (const auto& s : target.segments()) {
    EXPECT_FALSE(s.x1 > 82 && s.x1 < 88 && s.x2 > 82 && s.x2 < 88) << "a stroke of the block";
    EXPECT_FALSE(s.x1 > 94 && s.x2 > 94) << "a stroke of the block";
  }
}

// The arrowhead at a diagram end: its two barbs, or none.
enum class Head { None, Compression, Tension };

struct LongitudinalCase {
  const char* name;
  double sigx1, sigx2;
  double a, b;  // the diagram's ends at corner 1 (y = 45) and corner 2 (y = 20)
  Head top, bottom;
};

class LongitudinalStress : public LoadSketch,
                           public ::testing::WithParamInterface<LongitudinalCase> {};

void expectHorizontalHead(const RecordingDrawTarget& t, double y, Head head) {
  // Compression points at the panel on the right: barbs go back to x = 18.
  bool compression = HasSegment(t, 20, y, 18, y + 2) && HasSegment(t, 20, y, 18, y - 2);
  bool tension = HasSegment(t, 20, y, 22, y + 2) && HasSegment(t, 20, y, 22, y - 2);
  EXPECT_EQ(compression, head == Head::Compression) << "at y = " << y;
  EXPECT_EQ(tension, head == Head::Tension) << "at y = " << y;
}

TEST_P(LongitudinalStress, DiagramSlopeAndArrowsFollowTheStresses) {
  const auto& p = GetParam();
  draw({p.sigx1, p.sigx2});
  EXPECT_TRUE(HasSegment(target, 20, 45, 20, 20));
  EXPECT_TRUE(HasSegment(target, p.a, 45, p.b, 20));
  for (int i = 0; i <= 10; ++i)
    EXPECT_TRUE(HasSegment(target, p.a - i * (p.a - p.b) / 10, 45 - 2.5 * i, 20, 45 - 2.5 * i))
        << "hatch line " << i;
  expectHorizontalHead(target, 45, p.top);
  expectHorizontalHead(target, 20, p.bottom);
  auto label = target.findText("Sigx");
  ASSERT_TRUE(label);
  EXPECT_DOUBLE_EQ(label->x, 13);
  EXPECT_DOUBLE_EQ(label->y, 17);
}

INSTANTIATE_TEST_SUITE_P(
    Stresses, LongitudinalStress,
    ::testing::Values(
        LongitudinalCase{"UniformCompression", -100, -100, 12, 12, Head::Compression, Head::Compression},
        LongitudinalCase{"CompressionToTension", -100, 50, 12, 24, Head::Compression, Head::Tension},
        LongitudinalCase{"ZeroAtCornerOne", 0, 80, 20, 28, Head::None, Head::Tension},
        LongitudinalCase{"TensionToCompression", 30, -60, 24, 12, Head::Tension, Head::Compression}),
    [](const auto& info) { return std::string(info.param.name); });

struct TransverseCase {
  const char* name;
  double sigy1, sigy3;
  double c, d;  // the diagram's ends at corner 1 (x = 35) and corner 3 (x = 75)
  Head left, right;
};

class TransverseStress : public LoadSketch, public ::testing::WithParamInterface<TransverseCase> {};

void expectVerticalHead(const RecordingDrawTarget& t, double x, Head head) {
  // Compression points down at the panel: barbs go back up to y = 60.
  bool compression = HasSegment(t, x, 58, x + 2, 60) && HasSegment(t, x, 58, x - 2, 60);
  bool tension = HasSegment(t, x, 58, x + 2, 56) && HasSegment(t, x, 58, x - 2, 56);
  EXPECT_EQ(compression, head == Head::Compression) << "at x = " << x;
  EXPECT_EQ(tension, head == Head::Tension) << "at x = " << x;
}

TEST_P(TransverseStress, DiagramSlopeAndArrowsFollowTheStresses) {
  const auto& p = GetParam();
  draw({0, 0, p.sigy1, p.sigy3});
  EXPECT_TRUE(HasSegment(target, 35, 58, 75, 58));
  EXPECT_TRUE(HasSegment(target, 35, p.c, 75, p.d));
  for (int i = 0; i <= 20; ++i)
    EXPECT_TRUE(HasSegment(target, 35 + 2 * i, p.c - i * (p.c - p.d) / 20, 35 + 2 * i, 58))
        << "hatch line " << i;
  expectVerticalHead(target, 35, p.left);
  expectVerticalHead(target, 75, p.right);
  EXPECT_TRUE(target.findText("Sigy"));
}

INSTANTIATE_TEST_SUITE_P(
    Stresses, TransverseStress,
    ::testing::Values(
        // The corner-3 end is drawn at a whole unit, an exact half to the even neighbour.
        TransverseCase{"ThirdRoundsDown", -30, -20, 66, 63, Head::Compression, Head::Compression},
        TransverseCase{"HalfRoundsToEvenBelow", -16, -9, 66, 62, Head::Compression, Head::Compression},
        TransverseCase{"HalfRoundsToEvenAbove", -16, -11, 66, 64, Head::Compression, Head::Compression},
        TransverseCase{"CornerOneNotRounded", -9, -16, 62.5, 66, Head::Compression, Head::Compression},
        TransverseCase{"CompressionToTension", -90, 45, 66, 54, Head::Compression, Head::Tension},
        TransverseCase{"ZeroAtCornerThree", 40, 0, 50, 58, Head::Tension, Head::None}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadSketch, AtTheMainWindowOffsetEverythingStaysInTheBox) {
  // Every diagram at full size and the pressure on the outer (plate) side.
  for (double psd : {0.2, -0.2}) {
    target.clear();
    draw({-100, 100, -100, 100, psd}, -5, 2);
    EXPECT_TRUE(EverySegmentInside(target, 0, 0, 100, 75)) << "psd " << psd;
    EXPECT_TRUE(EveryTextInsideAndUpright(target, 0, 0, 100, 75)) << "psd " << psd;
  }
  auto panel = target.rectangles().at(0);
  EXPECT_DOUBLE_EQ(panel.x1, 30);
  EXPECT_DOUBLE_EQ(panel.y1, 22);
  EXPECT_DOUBLE_EQ(panel.x2, 70);
  EXPECT_DOUBLE_EQ(panel.y2, 47);
}

TEST_F(LoadSketch, TheOffsetShiftsEveryStrokeAndLabel) {
  Loads loads{-100, 50, -90, 45, -0.1};
  draw(loads);
  RecordingDrawTarget moved(400, 300);
  moved.setScale(0, 75, 100, 0);
  DrawLoadSketch(moved, caseWith(loads), 13.25, -7.5);
  EXPECT_TRUE(EveryItemShiftedBy(target, moved, 13.25, -7.5));
}

TEST_F(LoadSketch, UsesTheTargetsPenAndLeavesTheLineStyleSolid) {
  target.setDrawWidth(3);
  target.setForeColor({0, 0, 255});
  target.setDrawStyle(LineStyle::Dot);
  draw({-100, 50, -90, 45, 0.1});
  EXPECT_EQ(target.drawStyle(), LineStyle::Solid);
  EXPECT_EQ(target.drawWidth(), 3);
  int dashed = 0;
  for (const auto& s : target.segments()) {
    EXPECT_EQ(s.pen.width, 3);
    EXPECT_EQ(s.pen.color, (platform::Rgb{0, 0, 255}));
    EXPECT_NE(s.pen.style, LineStyle::Dot);
    if (s.pen.style == LineStyle::Dash) {
      ++dashed;
      EXPECT_DOUBLE_EQ(s.y1, 31.5) << "only the middle stiffener's centre line is dashed";
    }
  }
  EXPECT_EQ(dashed, 1);
}

TEST_F(LoadSketch, NonFiniteInputsDrawNothingUnplaceable) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  draw({nan, 10, inf, -inf, nan});
  for (const auto& item : target.items()) {
    EXPECT_TRUE(std::isfinite(item.x1) && std::isfinite(item.y1));
    EXPECT_TRUE(std::isfinite(item.x2) && std::isfinite(item.y2));
  }
  EXPECT_TRUE(target.findText("3")) << "the sketch still completes";
}

}  // namespace
}  // namespace stiffener
