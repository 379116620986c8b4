// The free-edge plate check against a second, independent working of its rules: a plain model
// written step by step from the rules of the check, over a table of cases that reaches both
// slenderness branches, tension, no stress and a usage factor of exactly 1.0. Every result is a
// single-precision field and must agree exactly; the labels show the model's values in their
// patterns, and the usage factor turns light red at 1.0 or above.
#include <cmath>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "freeedgeplate/engine/calculate.h"
#include "freeedgeplate/engine/free_edge_plate_case.h"
#include "platform/core/fakes/recording_view_port.h"
#include "platform/core/number_format.h"

namespace freeedgeplate {
namespace {

struct Inputs {
  std::int16_t fy = 355;
  std::int32_t E = 210000;
  float gm = 1.15f;
  float s = 500, t = 20;
  float Sigx = -100;
};

struct Model {
  double sigmaE = 0, sigmaCr = 0;
  float lambda_p = 0, Cx = 0, Sigxrd = 0, UF = 0;
};

Model Work(const Inputs& in) {
  Model m;
  const double pi = 3.1415929794311523;  // 3.141593 rounded to single precision
  m.sigmaE = pi * pi * in.E / 12 / 0.91;
  const double ratio = static_cast<double>(in.t) / in.s;
  const double r = ratio * ratio;
  m.sigmaCr = 0.425 * m.sigmaE * r;
  m.lambda_p = static_cast<float>(std::sqrt(in.fy / m.sigmaCr));
  if (m.lambda_p >= 0.673f) {
    m.Cx = static_cast<float>((m.lambda_p - 0.22) / (static_cast<double>(m.lambda_p) * m.lambda_p));
  } else {
    m.Cx = 1.0f;
  }
  const float fy = in.fy;
  m.Sigxrd = fy * m.Cx / in.gm;  // single-precision arithmetic
  m.UF = -in.Sigx / m.Sigxrd;
  return m;
}

struct Row {
  const char* name;
  Inputs in;
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

FreeEdgePlateCase CaseOf(const Inputs& in) {
  FreeEdgePlateCase c;
  SetCaseDefaults(c);
  c.fy = in.fy;
  c.E = in.E;
  c.gm = in.gm;
  c.s = in.s;
  c.t = in.t;
  c.Sigx = in.Sigx;
  return c;
}

class FreeEdgeCheckModel : public ::testing::TestWithParam<Row> {};

TEST_P(FreeEdgeCheckModel, EngineStoresAndShowsWhatTheModelWorksOut) {
  const Inputs& in = GetParam().in;
  const Model m = Work(in);
  FreeEdgePlateCase c = CaseOf(in);

  const CheckOutcome outcome = Calculate(c);
  ASSERT_FALSE(outcome.failed) << outcome.failure;
  EXPECT_EQ(c.lambda_p, m.lambda_p);
  EXPECT_EQ(c.Cx, m.Cx);
  EXPECT_EQ(c.Sigxrd, m.Sigxrd);
  EXPECT_EQ(c.UF, m.UF);

  platform::RecordingViewPort view;
  ShowResults(view, c, outcome, '.');
  EXPECT_EQ(view.control("olamdap").text, platform::formatPattern(m.lambda_p, "#0.00"));
  EXPECT_EQ(view.control("ocx").text, platform::formatPattern(m.Cx, "##0.00"));
  EXPECT_EQ(view.control("osigxrd").text, platform::formatPattern(m.Sigxrd, "##0.0"));
  EXPECT_EQ(view.control("oufb").text, platform::formatPattern(m.UF, "#0.00"));
  EXPECT_EQ(view.control("oufb").backColor, m.UF >= 1.0f ? platform::BackColor::LightRed : platform::BackColor::White);
  EXPECT_FALSE(view.control("oerror").visible);
}

// The usage factor of exactly 1.0: the stress that equals the resistance of the default plate.
const float kResistanceOfTheDefaultPlate = Work({}).Sigxrd;

// clang-format off
const Row kRows[] = {
    {"DefaultsS355", {}},
    {"DefaultsFirstGrade", {.fy = 225}},
    {"StockyCxOne", {.t = 60}},
    {"SlendernessAtTheLimit", {.t = 49.28632354736328f}},  // lambda_p is 0.673f exactly
    {"StockyLowGrade", {.fy = 235, .gm = 1.0f, .s = 300, .t = 25, .Sigx = -180}},
    {"SlenderWide", {.fy = 460, .E = 205000, .gm = 1.3f, .s = 1200, .t = 12.5f, .Sigx = -35.5f}},
    {"UsageOfExactlyOne", {.Sigx = -kResistanceOfTheDefaultPlate}},
    {"UsageAboveOne", {.fy = 275, .s = 800, .t = 15, .Sigx = -120}},
    {"NoStress", {.Sigx = 0}},
    {"Tension", {.Sigx = 5}},
    {"ModulusBelowItsLimit", {.E = 999, .s = 50, .t = 30}},
    // fy Cx / gm worked in double precision and then rounded would give 69.5470581, not 69.5470505.
    {"ResistanceInSinglePrecision", {.fy = 235, .t = 10}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(FreeEdgePlate, FreeEdgeCheckModel, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The model reproduces the worked example of the defaults with fy = 355, and its table reaches
// both sides of the slenderness limit and of the colour rule.
TEST(FreeEdgeCheckModelSelf, ReproducesTheWorkedExampleAndReachesEveryBranch) {
  const Model d = Work({});
  EXPECT_NEAR(d.sigmaE, 189800.12, 0.005);
  EXPECT_NEAR(d.sigmaCr, 129.06, 0.005);
  EXPECT_EQ(platform::formatPattern(d.lambda_p, "#0.00"), "1.66");
  EXPECT_EQ(platform::formatPattern(d.Cx, "##0.00"), "0.52");
  EXPECT_EQ(platform::formatPattern(d.Sigxrd, "##0.0"), "161.4");
  EXPECT_EQ(platform::formatPattern(d.UF, "#0.00"), "0.62");
  EXPECT_LT(Work({.t = 60}).lambda_p, 0.673f);
  const Model atLimit = Work({.t = 49.28632354736328f});
  EXPECT_EQ(atLimit.lambda_p, 0.673f);
  // Equality counts as above the limit: the reduction curve, a hair above 1 there.
  EXPECT_EQ(atLimit.Cx, static_cast<float>((0.673f - 0.22) / (static_cast<double>(0.673f) * 0.673f)));
  EXPECT_NE(atLimit.Cx, 1.0f);
  EXPECT_EQ(Work({.Sigx = -kResistanceOfTheDefaultPlate}).UF, 1.0f);
  EXPECT_GT(Work({.fy = 275, .s = 800, .t = 15, .Sigx = -120}).UF, 1.0f);
  EXPECT_LT(Work({.Sigx = 5}).UF, 0.0f);
}

}  // namespace
}  // namespace freeedgeplate
