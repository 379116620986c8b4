// The free-edge plate check: the values it stores for the worked cases, the slenderness limit,
// the colour rule of the usage factor and the failing steps.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "freeedgeplate/engine/calculate.h"
#include "freeedgeplate/engine/free_edge_plate_case.h"
#include "platform/core/fakes/failure_text_assertions.h"
#include "platform/core/fakes/recording_view_port.h"

namespace freeedgeplate {
namespace {

FreeEdgePlateCase DefaultCase(std::int16_t fy) {
  FreeEdgePlateCase c;
  SetCaseDefaults(c);
  c.fy = fy;
  return c;
}

TEST(FreeEdgePlateCheck, DefaultCaseWithS355StoresTheWorkedValues) {
  FreeEdgePlateCase c = DefaultCase(355);
  const CheckOutcome outcome = Calculate(c);
  ASSERT_FALSE(outcome.failed) << outcome.failure;
  // sigma_E = 189800.124 with pi as 3.141593 in single precision, sigma_cr = 129.064.
  EXPECT_FLOAT_EQ(c.lambda_p, 1.658484697341919f);
  EXPECT_FLOAT_EQ(c.Cx, 0.5229766368865967f);
  EXPECT_FLOAT_EQ(c.Sigxrd, 161.44061279296875f);
  EXPECT_FLOAT_EQ(c.UF, 0.6194227933883667f);

  platform::RecordingViewPort view;
  ShowResults(view, c, outcome, '.');
  EXPECT_EQ(view.control("olamdap").text, "1.66");
  EXPECT_EQ(view.control("ocx").text, "0.52");
  EXPECT_EQ(view.control("osigxrd").text, "161.4");
  EXPECT_EQ(view.control("oufb").text, "0.62");
  EXPECT_EQ(view.control("oufb").backColor, platform::BackColor::White);
  EXPECT_FALSE(view.control("oerror").visible);
}

TEST(FreeEdgePlateCheck, StartUpCaseWithTheFirstGradeAtTwentyMillimetres) {
  // S235 gives 225 MPa above 16 mm.
  FreeEdgePlateCase c = DefaultCase(225);
  ASSERT_FALSE(Calculate(c).failed);
  EXPECT_FLOAT_EQ(c.lambda_p, 1.3203483819961548f);
  EXPECT_FLOAT_EQ(c.Cx, 0.6311798691749573f);
  EXPECT_FLOAT_EQ(c.Sigxrd, 123.49171447753906f);
  EXPECT_FLOAT_EQ(c.UF, 0.809770941734314f);
}

TEST(FreeEdgePlateCheck, StockyPlateReachesItsDesignYieldStrength) {
  FreeEdgePlateCase c = DefaultCase(355);
  c.t = 60;  // lambda_p = 0.55, below 0.673
  ASSERT_FALSE(Calculate(c).failed);
  EXPECT_LT(c.lambda_p, 0.673f);
  EXPECT_EQ(c.Cx, 1.0f);
  EXPECT_EQ(c.Sigxrd, 355.0f / 1.15f);
  platform::RecordingViewPort view;
  ShowResults(view, c, {}, ',');
  EXPECT_EQ(view.control("ocx").text, "1,00");
  EXPECT_EQ(view.control("osigxrd").text, "308,7");
}

TEST(FreeEdgePlateCheck, UsageFactorOfExactlyOneShowsRed) {
  FreeEdgePlateCase c = DefaultCase(355);
  ASSERT_FALSE(Calculate(c).failed);
  c.Sigx = -c.Sigxrd;
  const CheckOutcome outcome = Calculate(c);
  ASSERT_EQ(c.UF, 1.0f);
  EXPECT_TRUE(UsageFactorFails(c.UF));
  platform::RecordingViewPort view;
  ShowResults(view, c, outcome, '.');
  EXPECT_EQ(view.control("oufb").text, "1.00");
  EXPECT_EQ(view.control("oufb").backColor, platform::BackColor::LightRed);
}

TEST(FreeEdgePlateCheck, UsageFactorColourRule) {
  struct Row {
    float uf;
    bool fails;
  };
  const Row rows[] = {{0.0f, false}, {0.9999999f, false}, {1.0f, true}, {1.5f, true},
                      {-0.6f, false}, {std::nanf(""), true}};
  for (const Row& row : rows) EXPECT_EQ(UsageFactorFails(row.uf), row.fails) << row.uf;
}

TEST(FreeEdgePlateCheck, NoStressAndTension) {
  FreeEdgePlateCase c = DefaultCase(355);
  c.Sigx = 0;
  CheckOutcome outcome = Calculate(c);
  ASSERT_FALSE(outcome.failed);
  platform::RecordingViewPort view;
  ShowResults(view, c, outcome, '.');
  EXPECT_EQ(view.control("oufb").text, "0.00");
  EXPECT_EQ(view.control("oufb").backColor, platform::BackColor::White);

  // A tension stress gives a negative usage factor: nothing buckles.
  c.Sigx = 5;
  outcome = Calculate(c);
  ASSERT_FALSE(outcome.failed);
  EXPECT_LT(c.UF, 0);
  ShowResults(view, c, outcome, '.');
  EXPECT_EQ(view.control("oufb").text, "-0.03");
  EXPECT_EQ(view.control("oufb").backColor, platform::BackColor::White);
}

// A step that cannot be computed is said, and no result of an earlier case is left standing.
TEST(FreeEdgePlateCheck, FailedStepsAreReportedAndLeaveNoOldResults) {
  struct Row {
    const char* name;
    void (*change)(FreeEdgePlateCase&);
    const char* named;
  };
  const Row rows[] = {
      {"s = 0", [](FreeEdgePlateCase& c) { c.s = 0; }, "the plate width s is 0 mm"},
      {"t = 0", [](FreeEdgePlateCase& c) { c.t = 0; }, "the elastic buckling stress is 0"},
      {"gm = 0", [](FreeEdgePlateCase& c) { c.gm = 0; }, "the material factor gm is 0"},
      {"negative E", [](FreeEdgePlateCase& c) { c.E = -1000; }, "λp is the root of a negative number"},
      {"fy = 0", [](FreeEdgePlateCase& c) { c.fy = 0; }, "the buckling resistance Sigxrd is 0 MPa"},
      {"tiny gm", [](FreeEdgePlateCase& c) { c.gm = 1e-38f; }, "the buckling resistance Sigxrd has no finite value"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    FreeEdgePlateCase c = DefaultCase(355);
    ASSERT_FALSE(Calculate(c).failed);
    row.change(c);
    const CheckOutcome outcome = Calculate(c);
    ASSERT_TRUE(outcome.failed);
    EXPECT_NE(outcome.failure.find(row.named), std::string::npos) << outcome.failure;
    EXPECT_EQ(platform::MachineryWordsIn(outcome.failure), std::vector<std::string>{}) << outcome.failure;
    EXPECT_TRUE(std::isnan(c.UF));

    platform::RecordingViewPort view;
    ShowResults(view, c, outcome, '.');
    EXPECT_EQ(view.control("oufb").text, "-");
    EXPECT_EQ(view.control("oufb").backColor, platform::BackColor::LightRed);
    EXPECT_TRUE(view.control("oerror").visible);
    EXPECT_NE(view.control("oerror").text.find(outcome.failure), std::string::npos);
  }
}

// A material factor below zero (reported by its box, but the check still runs with it) gives a
// negative resistance; the quotient would be a negative, passing usage factor. It fails instead.
TEST(FreeEdgePlateCheck, ANegativeResistanceFailsTheCheck) {
  FreeEdgePlateCase c = DefaultCase(355);
  c.gm = -1.15f;
  const CheckOutcome outcome = Calculate(c);
  ASSERT_TRUE(outcome.failed);
  EXPECT_NE(outcome.failure.find("Sigxrd"), std::string::npos) << outcome.failure;
  EXPECT_TRUE(std::isnan(c.UF));
  platform::RecordingViewPort view;
  ShowResults(view, c, outcome, '.');
  EXPECT_EQ(view.control("oufb").text, "-");
  EXPECT_EQ(view.control("oufb").backColor, platform::BackColor::LightRed);
}

TEST(FreeEdgePlateCheck, AFailureIsClearedByTheNextGoodRun) {
  FreeEdgePlateCase c = DefaultCase(355);
  c.s = 0;
  platform::RecordingViewPort view;
  ShowResults(view, c, Calculate(c), '.');
  c.s = 500;
  ShowResults(view, c, Calculate(c), '.');
  EXPECT_EQ(view.control("oufb").text, "0.62");
  EXPECT_FALSE(view.control("oerror").visible);
  EXPECT_EQ(view.control("oerror").text, "");
}

}  // namespace
}  // namespace freeedgeplate
