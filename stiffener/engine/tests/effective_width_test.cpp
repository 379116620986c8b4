#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "stiffener/engine/check_steps.h"
#include "stiffener/engine/tests/support/check_fixture.h"

namespace stiffener {
namespace {

using EffectiveWidth = test_support::CheckFixture;

// Runs the steps the effective width depends on.
void RunSteps(StiffenerSession& session) {
  ComputeDesignStresses(session);
  ComputeEffectiveWidth(session);
}

TEST_F(EffectiveWidth, DefaultCaseReducesForTransverseStressAndShear) {
  // lambda_p 0.648 (Cx = 1), sigma_yR 149.08, Cy 0.97954, Ctau 0.98077: se = 600 Cy Ctau.
  RunSteps(session);
  EXPECT_NEAR(record().se, 576.4258f, 0.0001f);
  EXPECT_EQ(session.EffectiveWidthError, 0);
  EXPECT_TRUE(messages().empty());
}

TEST_F(EffectiveWidth, ThinPlateReducesForLongitudinalCompression) {
  // lambda_p 1.30: Cx 0.64, sigma_yR 84.0, Cy 0.93.
  record().t = 10;
  RunSteps(session);
  EXPECT_NEAR(record().se, 352, 0.5);
}

TEST_F(EffectiveWidth, ClosedProfileCountsThePlateUnderItFully) {
  // Fields 500 wide, each se_i about 483, plus B.
  record().ProfileType = 7;
  record().B = 100;
  RunSteps(session);
  EXPECT_NEAR(record().se, 583, 0.5);
}

TEST_F(EffectiveWidth, WithoutTransverseStressOnlyShearReduces) {
  record().Sigy1 = 0;
  record().Sigy3 = 0;
  RunSteps(session);
  const double ctau = std::sqrt(1 - 3 * std::pow(40.0 / 355, 2));
  EXPECT_FLOAT_EQ(record().se, static_cast<float>(600 * ctau));
}

TEST_F(EffectiveWidth, SmallTensionFollowsTheTensionFormula) {
  // Cy = (sqrt(4 - 3 r^2) - r) / 2 with r = 10/355 stays below 1; no clipping happens.
  record().Sigy1 = 10;
  record().Sigy3 = 10;
  record().Tau = 0;
  RunSteps(session);
  const double r = 10.0 / 355;
  const double cy = 0.5 * (std::sqrt(4 - 3 * r * r) - r);
  EXPECT_LT(cy, 1);
  EXPECT_FLOAT_EQ(record().se, static_cast<float>(600 * cy));
}

TEST_F(EffectiveWidth, TransverseCompressionAtTheResistanceIsANegativeRoot) {
  // A thick plate clips sigma_yR to fyp; Sigys = -fyp meets it exactly: both fields fail, and
  // field 2 keeps the zero field 1 left.
  record().t = 40;
  record().Sigy1 = -355;
  record().Sigy3 = -355;
  RunSteps(session);
  EXPECT_EQ(record().Sigys, -355);
  EXPECT_EQ(record().se, 0);
  EXPECT_EQ(session.EffectiveWidthError, 1);
  EXPECT_EQ(messages(), (std::vector<std::string>{" Cy neg root for plate: 1 , ref eq 6.96 ",
                                                  " Cy neg root for plate: 2 , ref eq 6.96 "}));
}

TEST_F(EffectiveWidth, ShearAboveTheLimitReportsBothFieldsInOrder) {
  record().Tau = 355;
  record().t = 40;
  record().Sigy1 = -355;
  record().Sigy3 = -355;
  RunSteps(session);
  EXPECT_EQ(record().se, 0);
  EXPECT_EQ(messages(), (std::vector<std::string>{
                            " Cy neg root for plate: 1 , ref eq 6.96 ", " Ctau neg root for plate: 1 , ref eq 6.119 ",
                            " Cy neg root for plate: 2 , ref eq 6.96 ", " Ctau neg root for plate: 2 , ref eq 6.119 "}));
}

TEST_F(EffectiveWidth, TheErrorFlagDescribesTheLastRun) {
  record().Tau = 355;
  RunSteps(session);
  EXPECT_EQ(session.EffectiveWidthError, 1);
  record().Tau = 40;
  RunSteps(session);
  EXPECT_EQ(session.EffectiveWidthError, 0);
}

}  // namespace
}  // namespace stiffener
