#include <gtest/gtest.h>

#include <cmath>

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

// Branches of the check that the default case does not reach, against values worked out
// separately from the formulas of the check (single-precision fields rounded where they are
// stored). Ten significant digits: a branch taken wrongly or a field of the wrong width shows.
struct BranchValues {
  double NSd, p0, NksRd, NkpRd, MsRd, MpRd, M1sSd, M1pSd, M2sSd, M2pSd, UF1s, UF1p, UF2s, UF2p, M1Sd, M2Sd;
};

struct BranchCase {
  const char* name;
  void (*setUp)(StiffenerCase& c);
  BranchValues expected;
};

class UsageFactorBranches : public UsageFactors, public ::testing::WithParamInterface<BranchCase> {};

TEST_P(UsageFactorBranches, ReproduceTheSeparatelyWorkedValues) {
  GetParam().setUp(record());
  RunSteps();
  const auto& c = record();
  const BranchValues& e = GetParam().expected;
  const auto expectClose = [](double actual, double expected, const char* field) {
    EXPECT_NEAR(actual, expected, 1e-10 * std::fabs(expected) + 1e-12) << field;
  };
  expectClose(c.NSd, e.NSd, "NSd");
  expectClose(c.p0, e.p0, "p0");
  expectClose(c.NksRd, e.NksRd, "NksRd");
  expectClose(c.NkpRd, e.NkpRd, "NkpRd");
  expectClose(c.MsRd, e.MsRd, "MsRd");
  expectClose(c.MpRd, e.MpRd, "MpRd");
  expectClose(c.M1sSd, e.M1sSd, "M1sSd");
  expectClose(c.M1pSd, e.M1pSd, "M1pSd");
  expectClose(c.M2sSd, e.M2sSd, "M2sSd");
  expectClose(c.M2pSd, e.M2pSd, "M2pSd");
  expectClose(c.UF1s, e.UF1s, "UF1s");
  expectClose(c.UF1p, e.UF1p, "UF1p");
  expectClose(c.UF2s, e.UF2s, "UF2s");
  expectClose(c.UF2p, e.UF2p, "UF2p");
  expectClose(c.M1Sd, e.M1Sd, "M1Sd");
  expectClose(c.M2Sd, e.M2Sd, "M2Sd");
}

INSTANTIATE_TEST_SUITE_P(
    Table, UsageFactorBranches,
    ::testing::Values(
        // Sniped, pressure on the stiffener side only, and the moment of the axial force at z* = zp
        // (40.6 kNm) above the field moment (20.25 kNm): the two sides change roles.
        BranchCase{"SnipedWithTheAxialForceMomentAboveTheFieldMoment",
                   [](StiffenerCase& c) {
                     c.Sniped = 1;
                     c.l = c.lt = c.lv1 = c.lv2 = 1500;
                     c.psd = 0.1;
                   },
                   {1477.2, 0.02, 4160.60075804, 4254.54800044, 97.652943183, 647.976561695, 0, 0, 20.25, 20.25, 0, 0,
                    0.237572237849, 0.379551428513, 0, 20.25}},
        // A long buckling length (a raw shear factor of 1.26) under a small axial stress: the shear
        // factor is capped at 1.
        BranchCase{"SlenderColumnCapsTheShearFactor",
                   [](StiffenerCase& c) {
                     c.t = 10;
                     c.ManualContinuous = 1;
                     c.lkc = 9000;
                     c.Sigx1 = c.Sigx2 = -30;
                     c.psd = 0.02;
                   },
                   {304.698722333, 0.0248176291793, 616.63597019, 672.088789966, 75.3659639041, 209.083706201,
                    20.1679329872, 20.1679329872, 10.0839662552, 1.08396661282, 0.713923195035, 0.589104565945,
                    0.682423889637, 0.46065664009, 20.1679329872, 10.0839662552}},
        // Pressure on the plate side only: p0 - psd and the field moments M2pSd and M2Sd are held in
        // single precision.
        BranchCase{"PressureOnThePlateSide", [](StiffenerCase& c) { c.psd = -0.1f; },
                   {1477.2, 0.0496352583587, 3411.8342435, 3908.83342667, 88.6529518586, 642.144593687, 67.3358631134,
                    67.3358631134, 33.6679315567, 33.667930603, 1.24608616227, 0.155547032988, 0.504900872707,
                    0.434042146385, 67.3358631134, 33.667930603}},
        // A short buckling length: the shear factor falls to 0, so shear above the girder panel's
        // strength adds no axial force (NSd of the stresses alone).
        BranchCase{"StockyColumnAddsNoShearForce",
                   [](StiffenerCase& c) {
                     c.t = 10;
                     c.ManualContinuous = 1;
                     c.lkc = 300;
                     c.psd = 0.02;
                   },
                   {877.2, 0.0248176291793, 1627.65383994, 1943.30649064, 73.7498105051, 209.083706201, 2.16793316603,
                    20.1679329872, 10.0839662552, 1.08396661282, 0.568358249913, 0.547943634171, 0.675794005394,
                    0.456584770817, 20.1679329872, 10.0839662552}},
        // A short span: C0 takes its least value 0.02 t / s, so p0 = 30 * 0.02 * 20 / 600.
        BranchCase{"ShortSpanTakesTheLeastFactorC0",
                   [](StiffenerCase& c) {
                     c.l = c.lt = c.lv1 = c.lv2 = 1500;
                     c.psd = 0.05;
                   },
                   {1477.2, 0.02, 4183.77947021, 4270.52270896, 97.652943183, 647.976561695, 7.875, 7.875, 3.9375,
                    3.9375, 0.103782288363, 0.358386338328, 0.394484102726, 0.0200381861714, 7.875, 3.9375}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UsageFactors, ClosedSectionsDoNotBuckleTorsionally) {
  auto& c = record();
  SelectProfile(7, 200, 100, 8, 0);  // RHS 200 x 100 x 8
  RunSteps();
  EXPECT_DOUBLE_EQ(c.MsRd, c.Wes * 355 / c.gm / 1e6);
}

}  // namespace
}  // namespace stiffener
