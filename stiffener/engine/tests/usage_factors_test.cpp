#include <gtest/gtest.h>

#include "stiffener/engine/calculate.h"
#include "stiffener/engine/check_steps.h"
#include "stiffener/engine/tests/support/check_fixture.h"

namespace stiffener {
namespace {

class UsageFactors : public test_support::CheckFixture {
 protected:
  // Every step up to and including the usage factors.
  void RunSteps() {
    ComputeDesignStresses(session);
    ComputeEffectiveWidth(session);
    CheckLateralPressure(session);
    ComputeEffectiveSection(session);
    ComputeUsageFactors(session);
  }
};

TEST_F(UsageFactors, RecommendedValuesReplaceTheTypedOnesAndFillTheBoxes) {
  auto& c = record();
  c.lkc = 1234;
  c.ms = 10;
  c.mfContinuous = 16;
  c.lks = 2000;
  c.mfSniped = 5;
  c.psd = 0.3;
  RunSteps();
  EXPECT_LT(c.lk, c.l);
  EXPECT_EQ(c.lkc, c.lk);
  EXPECT_EQ(c.ms, 12);
  EXPECT_EQ(c.mfContinuous, 24);
  EXPECT_EQ(c.lks, c.l);
  EXPECT_EQ(c.mfSniped, 8);
  EXPECT_EQ(c.lkInUse, c.lkc);
  EXPECT_EQ(view.control("ilkc").text, "1500");
  EXPECT_EQ(view.control("imcf").text, "24.0");
  EXPECT_EQ(view.control("imcs").text, "12.0");
  EXPECT_EQ(view.control("ilks").text, "3000");
  EXPECT_EQ(view.control("imsf").text, "8.0");
}

TEST_F(UsageFactors, TypedValuesStandWhenChosen) {
  auto& c = record();
  c.ManualContinuous = 1;
  c.ManualSniped = 1;
  c.lkc = 2500;
  c.lks = 2000;
  c.Sniped = 1;
  RunSteps();
  EXPECT_EQ(c.lkc, 2500);
  EXPECT_EQ(c.lkInUse, 2000);  // the sniped length
  EXPECT_FALSE(view.wasWritten("ilkc"));
  EXPECT_FALSE(view.wasWritten("ilks"));
}

TEST_F(UsageFactors, HighPressureFloorsTheBucklingLengthAtHalfTheSpan) {
  record().psd = 10;
  RunSteps();
  EXPECT_EQ(record().lk, 1500.0f);
}

TEST_F(UsageFactors, AxialForceFromTheStressesAloneWhileShearStaysBelowThePanelStrength) {
  RunSteps();
  // (100 * 300 * 20) * 2 + 100 * A, in kN.
  EXPECT_DOUBLE_EQ(record().NSd, 1477.2);
  record().Tau = 100;  // above the girder panel's shear buckling stress: adds axial force
  RunSteps();
  EXPECT_GT(record().NSd, 1477.2);
}

TEST_F(UsageFactors, ShortBucklingLengthGivesThePlateItsOwnYieldStrength) {
  auto& c = record();
  c.fyp = 300;
  c.ManualContinuous = 1;
  c.lkc = 100;  // slenderness below 0.2
  RunSteps();
  EXPECT_DOUBLE_EQ(c.NkpRd, c.Ae * 300 / c.gm / 1000);
}

struct EndStresses {
  double Sigy1;
  float Sigy3;
  bool p0IsZero;
};

class EquivalentPressure : public UsageFactors, public ::testing::WithParamInterface<EndStresses> {};

TEST_P(EquivalentPressure, VanishesForTensionAtBothEndsAndFromRatioMinus1_5) {
  record().Sigy1 = GetParam().Sigy1;
  record().Sigy3 = GetParam().Sigy3;
  RunSteps();
  if (GetParam().p0IsZero) {
    EXPECT_EQ(record().p0, 0);
  } else {
    EXPECT_GT(record().p0, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Ends, EquivalentPressure,
                         ::testing::Values(EndStresses{-30, -30, false}, EndStresses{40, 10, true},
                                           EndStresses{-30, 45, true},  // psi = -1.5 exactly
                                           EndStresses{-30, 44.9f, false}, EndStresses{0, 0, true}));

TEST_F(UsageFactors, PressureOnTheStiffenerSideGovernsThroughTheStiffenerSideMoments) {
  auto& c = record();
  c.psd = 0.3;  // p0 - psd < 0: only the stiffener-side case
  RunSteps();
  EXPECT_EQ(c.work.M1PlateSide, 0);
  EXPECT_GT(c.work.M1StiffSide, 0);
  EXPECT_EQ(c.M1sSd, c.work.M1StiffSide);
  EXPECT_EQ(c.M2pSd, c.work.M2StiffSide);
  const float qs = static_cast<float>((c.p0 + 0.3) * 600);
  EXPECT_DOUBLE_EQ(c.work.M1StiffSide, qs * 3000.0 * 3000 / 12 / 1e6);
  EXPECT_EQ(c.M1Sd, c.work.M1StiffSide);
}

TEST_F(UsageFactors, PressureOnThePlateSideGovernsThroughThePlateSideMoments) {
  auto& c = record();
  c.psd = -0.3;
  RunSteps();
  EXPECT_EQ(c.work.M1StiffSide, 0);
  EXPECT_EQ(c.M1sSd, c.work.M1PlateSide);
  EXPECT_EQ(c.M2sSd, c.work.M2PlateSide);
  EXPECT_DOUBLE_EQ(c.UF1, c.M1Sd / c.MplRd);
}

TEST_F(UsageFactors, WithoutPressureBothSidesAreCheckedAndTheLargerWins) {
  auto& c = record();
  RunSteps();
  ASSERT_GT(c.p0, 0);
  EXPECT_EQ(c.work.M1PlateSide, c.work.M1StiffSide);
  // The stiffener side at the support: S+ beats S- for the same moment when NSd > 0.
  EXPECT_GT(c.UF1s, 0);
}

TEST_F(UsageFactors, SnipedStiffenerHasNoSupportMoments) {
  auto& c = record();
  c.Sniped = 1;
  c.psd = 0.1;
  RunSteps();
  EXPECT_EQ(c.UF1s, 0);
  EXPECT_EQ(c.UF1p, 0);
  EXPECT_EQ(c.M1sSd, 0);
  EXPECT_EQ(c.M1pSd, 0);
  EXPECT_EQ(c.M1Sd, 0);
  EXPECT_EQ(c.UF1, 0);
  EXPECT_GT(c.UF2s, 0);
  // Field moment with the sniped factor 8.
  const float qs = static_cast<float>((c.p0 + 0.1) * 600);
  EXPECT_EQ(c.work.M2StiffSide, static_cast<float>(qs * 3000.0 * 3000 / 8 / 1e6));
}

TEST_F(UsageFactors, UsageFactorsOfAnEarlierCaseNeverSurvive) {
  auto& c = record();
  c.psd = 0.3;
  RunSteps();
  ASSERT_GT(c.work.M1StiffSide, 0);
  c.psd = -0.3;
  RunSteps();
  EXPECT_EQ(c.work.M1StiffSide, 0);
  EXPECT_EQ(c.work.M2StiffSide, 0);
}

TEST_F(UsageFactors, ClosedSectionsDoNotBuckleTorsionally) {
  auto& c = record();
  SelectProfile(7, 200, 100, 8, 0);  // RHS 200 x 100 x 8
  RunSteps();
  EXPECT_DOUBLE_EQ(c.MsRd, c.Wes * 355 / c.gm / 1e6);
}

}  // namespace
}  // namespace stiffener
