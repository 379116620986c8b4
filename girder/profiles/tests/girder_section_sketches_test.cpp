// The girder program's section sketches: the L, flat-bar and T legends drawn stroke by stroke in
// the girder program's form, and the choice of sketch by girder and stiffener type.
#include "girder/profiles/sketches/girder_section_sketches.h"

#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/fakes/drawing_assertions.h"
#include "platform/core/fakes/recording_draw_target.h"
#include "stiffener/profiles/sketches/section_sketches.h"

namespace girder {
namespace {

using platform::LineStyle;
using platform::RecordingDrawTarget;
using Sketch = void (*)(platform::DrawTarget&, double, double);

// One drawn element as the figure gives it: a stroke in a line style, or a label.
struct Stroke {
  double x1, y1, x2, y2;
  LineStyle style;
};
struct Label {
  const char* text;
  double x, y;
};
using Element = std::variant<Stroke, Label>;

constexpr LineStyle S = LineStyle::Solid;
constexpr LineStyle D = LineStyle::Dash;

// The axis cross at (23, 35) with the "y" label at (yLabelX, 33); the same in all three.
std::vector<Element> axisCross(double yLabelX) {
  return {Stroke{23, 35, 30, 35, S}, Stroke{30, 35, 28, 33, S}, Stroke{30, 35, 28, 37, S}, Label{"y", yLabelX, 33},
          Stroke{23, 35, 23, 42, S}, Stroke{23, 42, 25, 40, S}, Stroke{23, 42, 21, 40, S}, Label{"z", 20, 49}};
}

std::vector<Element> concat(std::initializer_list<std::vector<Element>> parts) {
  std::vector<Element> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

const std::vector<Element> kAngle = concat({
    {Stroke{25, 61, 75, 61, D}, Stroke{25, 62, 75, 62, S}, Stroke{25, 60, 75, 60, S}, Stroke{45, 60, 45, 20, S},
     Stroke{45, 20, 65, 20, S}, Stroke{65, 20, 65, 24, S}, Stroke{65, 24, 47, 24, S}, Stroke{47, 24, 47, 60, S}},
    axisCross(28),
    {Stroke{32, 35, 75, 35, LineStyle::DashDotDot}, Stroke{60, 61, 60, 35, S}, Label{"zp", 62, 50},
     Stroke{35, 20, 39, 20, S}, Stroke{37, 60, 37, 20, S}, Label{"H", 31, 45}, Stroke{45, 10, 45, 14, S},
     Stroke{65, 10, 65, 14, S}, Stroke{45, 12, 65, 12, S}, Label{"B", 55, 19}, Label{"tw", 50, 45},
     Label{"tf", 68, 28}},
});

const std::vector<Element> kFlatBar = concat({
    {Stroke{25, 61, 75, 61, D}, Stroke{25, 62, 75, 62, S}, Stroke{45, 60, 45, 20, S}, Stroke{45, 20, 47, 20, S},
     Stroke{47, 20, 47, 60, S}, Stroke{25, 60, 75, 60, S}},
    axisCross(30),
    {Stroke{32, 35, 75, 35, LineStyle::DashDotDot}, Stroke{60, 61, 60, 35, S}, Label{"zp", 62, 50},
     Stroke{35, 20, 39, 20, S}, Stroke{37, 60, 37, 20, S}, Label{"H", 31, 45}, Label{"tw", 50, 45}},
});

const std::vector<Element> kTee = concat({
    {Stroke{11, 61, 75, 61, D}, Stroke{11, 62, 75, 62, S}, Stroke{11, 60, 75, 60, S}, Stroke{45, 60, 45, 24, S},
     Stroke{45, 24, 32, 24, S}, Stroke{32, 24, 32, 20, S}, Stroke{32, 20, 60, 20, S}, Stroke{60, 20, 60, 24, S},
     Stroke{60, 24, 47, 24, S}, Stroke{47, 24, 47, 60, S}},
    axisCross(28),
    {Stroke{32, 35, 70, 35, LineStyle::Dot}, Stroke{65, 61, 65, 35, S}, Label{"zp", 67, 50},
     Stroke{15, 20, 25, 20, S}, Stroke{17, 60, 17, 20, S}, Label{"H", 11, 45}, Stroke{32, 10, 32, 14, S},
     Stroke{60, 10, 60, 14, S}, Stroke{32, 12, 60, 12, S}, Label{"B", 45, 19}, Label{"tw", 38, 45},
     Label{"tf", 64, 27}},
});

RecordingDrawTarget dialogBox() {
  RecordingDrawTarget target(400, 300);
  target.setScale(0, 75, 100, 0);
  return target;
}

struct FigureCase {
  const char* name;
  Sketch draw;
  const std::vector<Element>* elements;
  double minX, maxX, minY, maxY;  // the segments' reach at the dialogs' offset (2, 2)
};

std::ostream& operator<<(std::ostream& out, const FigureCase& c) { return out << c.name; }

const FigureCase kFigures[] = {
    {"L", DrawProfileL, &kAngle, 23, 77, 12, 64},
    {"FlatBar", DrawProfileFlatBar, &kFlatBar, 23, 77, 22, 64},
    {"T", DrawProfileT, &kTee, 13, 77, 12, 64},
};

class GirderFigure : public ::testing::TestWithParam<FigureCase> {};

TEST_P(GirderFigure, DrawsItsStrokesAndLabelsInOrderAtTheOffset) {
  const FigureCase& p = GetParam();
  for (auto [x0, y0] : {std::pair{0.0, 0.0}, std::pair{2.0, 2.0}, std::pair{165.9, 271.7}}) {
    auto target = dialogBox();
    p.draw(target, x0, y0);
    const auto& items = target.items();
    ASSERT_EQ(items.size(), p.elements->size()) << "offset " << x0;
    for (std::size_t i = 0; i < items.size(); ++i) {
      const auto& item = items[i];
      if (const auto* s = std::get_if<Stroke>(&(*p.elements)[i])) {
        ASSERT_EQ(item.kind, RecordingDrawTarget::Kind::Line) << "step " << i;
        EXPECT_NEAR(item.x1, x0 + s->x1, 1e-9) << "step " << i;
        EXPECT_NEAR(item.y1, y0 + s->y1, 1e-9) << "step " << i;
        EXPECT_NEAR(item.x2, x0 + s->x2, 1e-9) << "step " << i;
        EXPECT_NEAR(item.y2, y0 + s->y2, 1e-9) << "step " << i;
        EXPECT_EQ(item.pen.style, s->style) << "step " << i;
        EXPECT_EQ(item.pen.width, 1) << "step " << i;
      } else {
        const auto& l = std::get<Label>((*p.elements)[i]);
        ASSERT_EQ(item.kind, RecordingDrawTarget::Kind::Text) << "step " << i;
        EXPECT_EQ(item.text, l.text);
        EXPECT_NEAR(item.x1, x0 + l.x, 1e-9) << l.text;
        EXPECT_NEAR(item.y1, y0 + l.y, 1e-9) << l.text;
      }
    }
  }
}

TEST_P(GirderFigure, AtTheDialogOffsetItSpansItsFrameAndLeavesThePenSolid) {
  const FigureCase& p = GetParam();
  auto target = dialogBox();
  target.setDrawWidth(3);
  target.setDrawStyle(LineStyle::Dot);
  p.draw(target, 2, 2);
  double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
  for (const auto& s : target.segments()) {
    minX = std::min({minX, s.x1, s.x2});
    maxX = std::max({maxX, s.x1, s.x2});
    minY = std::min({minY, s.y1, s.y2});
    maxY = std::max({maxY, s.y1, s.y2});
  }
  EXPECT_DOUBLE_EQ(minX, p.minX);
  EXPECT_DOUBLE_EQ(maxX, p.maxX);
  EXPECT_DOUBLE_EQ(minY, p.minY);
  EXPECT_DOUBLE_EQ(maxY, p.maxY);
  EXPECT_TRUE(platform::EveryTextInsideAndUpright(target, 0, 0, 100, 75));
  EXPECT_EQ(target.drawWidth(), 1);
  EXPECT_EQ(target.drawStyle(), LineStyle::Solid);
}

TEST_P(GirderFigure, NoStrokeRunsAcrossTheWeb) {
  // The web stands between x 45 and 47; a horizontal stroke that spans both faces crosses it.
  auto target = dialogBox();
  GetParam().draw(target, 0, 0);
  for (const auto& s : target.segments()) {
    if (s.y1 != s.y2 || s.y1 >= 60 || s.y1 <= 20) continue;  // the plate and the foot are outside
    if (s.y1 == 35 || s.y1 == 12) continue;                  // the axis line and the B dimension
    const double from = std::min(s.x1, s.x2), to = std::max(s.x1, s.x2);
    EXPECT_FALSE(from < 46 && to > 46) << "stroke at y " << s.y1 << " from " << from << " to " << to;
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, GirderFigure, ::testing::ValuesIn(kFigures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SketchForms, TheStiffenerProgramKeepsItsClosedFlangesAndItsFlatBarLabel) {
  using stiffener::SketchForm;
  auto angle = dialogBox();
  stiffener::DrawProfileL(angle, 0, 0);
  EXPECT_TRUE(platform::HasSegment(angle, 65, 24, 45, 24));
  auto tee = dialogBox();
  stiffener::DrawProfileT(tee, 0, 0);
  EXPECT_TRUE(platform::HasSegment(tee, 60, 24, 32, 24));
  auto bar = dialogBox();
  stiffener::DrawProfileFlatBar(bar, 0, 0);
  ASSERT_TRUE(bar.findText("y"));
  EXPECT_DOUBLE_EQ(bar.findText("y")->y, 38);
  // Asked for by name, the stiffener program's form is the one it always drew.
  auto named = dialogBox();
  stiffener::DrawProfileT(named, 0, 0, SketchForm::StiffenerProgram);
  EXPECT_TRUE(platform::EveryItemShiftedBy(tee, named, 0, 0));
}

using BySketchType = bool (*)(platform::DrawTarget&, int, double, double);

TEST(SketchOfType, GirderAndStiffenerTypesDrawTheirShapesInTheGirderForm) {
  const Sketch expected[] = {DrawProfileL,       DrawProfileL,         DrawProfileT,
                             DrawProfileT,       DrawProfileFlatBar,   DrawProfileFlatBar,
                             stiffener::DrawProfileHP, stiffener::DrawProfileRHS, stiffener::DrawProfileU,
                             stiffener::DrawProfileI};
  for (int type = 0; type < 10; ++type) {
    auto direct = dialogBox();
    expected[type](direct, 2, 2);
    auto stiffenerSketch = dialogBox();
    EXPECT_TRUE(DrawStiffenerProfileSketch(stiffenerSketch, type, 2, 2));
    EXPECT_TRUE(platform::EveryItemShiftedBy(direct, stiffenerSketch, 0, 0)) << "stiffener type " << type;
    auto girderSketch = dialogBox();
    EXPECT_EQ(DrawGirderProfileSketch(girderSketch, type, 2, 2), type < 9) << "girder type " << type;
    if (type < 9) {
      EXPECT_TRUE(platform::EveryItemShiftedBy(direct, girderSketch, 0, 0)) << "girder type " << type;
    }
  }
}

TEST(SketchOfType, ACodeOutsideItsRangeDrawsNothing) {
  const std::pair<BySketchType, int> outside[] = {{DrawGirderProfileSketch, -1},     {DrawGirderProfileSketch, 9},
                                                  {DrawGirderProfileSketch, 32767},  {DrawStiffenerProfileSketch, -1},
                                                  {DrawStiffenerProfileSketch, 10}, {DrawStiffenerProfileSketch, -32768}};
  for (auto [draw, type] : outside) {
    auto target = dialogBox();
    EXPECT_FALSE(draw(target, type, 2, 2)) << type;
    EXPECT_TRUE(target.items().empty()) << type;
  }
}

}  // namespace
}  // namespace girder
