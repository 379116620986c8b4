#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "stiffener/engine/check_steps.h"
#include "stiffener/engine/tests/support/check_fixture.h"

namespace stiffener {
namespace {

using EffectiveSection = test_support::CheckFixture;

TEST_F(EffectiveSection, WorkedExampleOfTheBuiltUpAngle) {
  // L 200x90x9x12 with se = 576.43 given directly.
  auto& c = record();
  c.se = 576.43f;
  ComputeEffectiveSection(session);

  EXPECT_NEAR(c.Ae, 14301, 0.5);
  EXPECT_NEAR(c.zp, 27.7, 0.05);
  EXPECT_NEAR(c.work.zt, 182, 0.5);
  EXPECT_NEAR(c.Ie, 57645053, 0.5);
  EXPECT_NEAR(c.work.iEff, 63.5, 0.05);
  EXPECT_NEAR(c.Wep, 2080201, 0.5);
  EXPECT_NEAR(c.Wes, 316229, 0.5);
  EXPECT_EQ(c.work.zRangePlate, 27);
  EXPECT_EQ(c.work.zRangeStiff, 182);
  EXPECT_EQ(c.zStar, 0);
  // Plastic axis in the plate: bp t = 11 529 > Atot / 2 = 7 150.
  EXPECT_NEAR(c.zpPl, 12.4, 0.05);
  EXPECT_NEAR(c.Wp, 450598, 0.5);
  EXPECT_NEAR(c.MplRd, 139, 0.5);
  EXPECT_EQ(c.WebClassPlateCompression, 1);  // alpha < 0
  EXPECT_EQ(c.WebClassPlateTension, 1);      // alpha = 1: 396 eps / 12 = 26.85
  EXPECT_EQ(c.WebClassAxial, 1);             // 33 eps = 26.85
  EXPECT_EQ(c.FlangeClass, 1);               // 9 eps = 7.32
}

TEST_F(EffectiveSection, SnipedStiffenerActsAtItsNeutralAxisAndKeepsTheScanRange) {
  auto& c = record();
  c.se = 576.43f;
  ComputeEffectiveSection(session);
  c.Sniped = 1;
  c.H = 300;  // a new range would differ
  ComputeEffectiveSection(session);
  EXPECT_DOUBLE_EQ(c.zStar, c.zp / 1000);
  EXPECT_EQ(c.work.zRangePlate, 27);
  EXPECT_EQ(c.work.zRangeStiff, 182);
}

struct LimitCase {
  std::int16_t profileType;
  float btf;
  double hwtw;
  std::int16_t flangeClass;
  double axialClass;
};

class SectionClassLimits : public test_support::CheckFixture, public ::testing::WithParamInterface<LimitCase> {};

// With fys = 235 (epsilon = 1) the limits read as plain numbers; a ratio on a limit belongs to
// the lower class.
TEST_P(SectionClassLimits, RatioOnALimitBelongsToTheLowerClass) {
  const auto& k = GetParam();
  auto& c = record();
  c.fys = 235;
  c.fyp = 235;
  c.se = 576.43f;
  c.ProfileType = k.profileType;
  c.btf = k.btf;
  c.hwtw = k.hwtw;
  ComputeEffectiveSection(session);
  EXPECT_EQ(c.FlangeClass, k.flangeClass);
  EXPECT_EQ(c.WebClassAxial, k.axialClass);
}

INSTANTIATE_TEST_SUITE_P(
    EpsilonOne, SectionClassLimits,
    ::testing::Values(LimitCase{1, 9, 33, 1, 1}, LimitCase{1, 9.01f, 33.01, 2, 2}, LimitCase{1, 10, 38, 2, 2},
                      LimitCase{1, 14, 42, 3, 3}, LimitCase{1, 14.01f, 42.01, 4, 4}, LimitCase{0, 10, 20, 1, 1},
                      LimitCase{6, 11, 20, 2, 1}, LimitCase{6, 15, 20, 3, 1}, LimitCase{0, 15.01f, 20, 4, 1},
                      LimitCase{9, 9, 20, 1, 1}, LimitCase{2, 14, 20, 3, 1},
                      // Flat bars: no flange, outstand limits for the web.
                      LimitCase{5, 99, 10, 1, 1}, LimitCase{5, 99, 11, 1, 2}, LimitCase{4, 99, 15, 1, 3},
                      LimitCase{4, 99, 15.01, 1, 4}));

TEST_F(EffectiveSection, ClosedProfilesUseTheInternalFlangeLimits) {
  auto& c = record();
  c.fys = 235;
  SelectProfile(8, 200, 100, 5, 0);
  c.se = 400;
  for (auto [btf, expected] : {std::pair{33.0f, 1}, {38.0f, 2}, {42.0f, 3}, {42.5f, 4}}) {
    c.btf = btf;
    ComputeEffectiveSection(session);
    EXPECT_EQ(c.FlangeClass, expected) << btf;
  }
}

TEST_F(EffectiveSection, FlatBarWithItsPlasticAxisInThePlateTakesTheAlphaFloor) {
  auto& c = record();
  c.ProfileType = 5;
  SelectProfile(5, 400, 0, 8, 0);  // hw / tw = 50, far above 11 eps
  c.se = 576.43f;
  ComputeEffectiveSection(session);
  ASSERT_LT(c.zpPl, c.t);
  // alpha = 0.001: the class 1 limit is 10 eps / (0.001 sqrt(0.001)), about 316 228 eps.
  EXPECT_EQ(c.WebClassPlateCompression, 1);
  EXPECT_EQ(c.FlangeClass, 1);
}

TEST_F(EffectiveSection, SlenderFlatBarWithThePlateInCompressionIsClass3UpTo23EpsRoot23_8) {
  auto& c = record();
  c.ProfileType = 5;
  c.fys = 235;
  c.fyp = 235;
  c.se = 40;  // a small plate puts the plastic axis in the bar: alpha about 0.4
  SelectProfile(5, 400, 0, 4, 0);
  ComputeEffectiveSection(session);
  const double alpha = (c.zpPl - c.t) / c.hw;
  ASSERT_GT(alpha, 0.1);
  ASSERT_GT(c.hwtw, 11 / (alpha * std::sqrt(alpha)));
  ASSERT_LE(c.hwtw, 23 * std::sqrt(23.8));
  EXPECT_EQ(c.WebClassPlateCompression, 3);

  SelectProfile(5, 600, 0, 4, 0);  // hw / tw = 150 > 112.2
  ComputeEffectiveSection(session);
  EXPECT_EQ(c.WebClassPlateCompression, 4);
}

TEST_F(EffectiveSection, PlasticAxisExactlyAtHalfTheAreaIsTakenInTheStiffener) {
  auto& c = record();
  c.se = 138.5f;  // bp t = 2770 = A: the plate holds exactly half
  c.A = 2770;
  ComputeEffectiveSection(session);
  EXPECT_EQ(c.zpPl, c.t);
  // Stiffener form: plate bp t (zpPl - t/2), the web wholly above, the flange outstand.
  const double expected = 2770 * 10 + 9 * 200.0 * 200 / 2 + (90 - 9) * 12 * (200 - 6);
  EXPECT_EQ(c.Wp, static_cast<float>(expected));
}

struct BentWebLimitCase {
  const char* name;
  float se;  // places the two neutral axes
  bool plateInTension;
};

class BentWebClass3Limit : public test_support::CheckFixture,
                           public ::testing::WithParamInterface<BentWebLimitCase> {};

// A web in bending whose slenderness lies exactly on its class-3 limit is class 3, one step above
// it class 4, on either side of psi = -1. The limit is worked in double from the single-precision
// stress ratio psi; the small plates put the plastic neutral axis into the web.
TEST_P(BentWebClass3Limit, SlendernessOnTheLimitBelongsToClass3) {
  const auto& k = GetParam();
  auto& c = record();
  c.se = k.se;
  ComputeEffectiveSection(session);
  const double t = c.t, hw = c.hw, eps = std::sqrt(235.0 / 355);
  const double d = c.zp - t / 2;
  const double compressed = k.plateInTension ? (hw - (c.zpPl - t)) / hw : (c.zpPl - t) / hw;
  const double alpha = std::min(compressed, 1.0);
  const double psi = static_cast<float>(k.plateInTension ? -d / (hw - d) : -(hw - d) / d);
  const double limit = psi > -1 ? 126 * eps / (2 + psi) : 62 * eps * (1 - psi) * std::sqrt(-psi);
  ASSERT_GE(alpha, 0);
  ASSERT_GT(limit, alpha > 0.5 ? 456 * eps / (13 * alpha - 1) : 41.5 * eps / alpha);
  const auto webClass = [&] { return k.plateInTension ? c.WebClassPlateTension : c.WebClassPlateCompression; };

  c.hwtw = limit;
  ComputeEffectiveSection(session);
  EXPECT_EQ(webClass(), 3) << "psi " << psi;
  c.hwtw = std::nextafter(limit, 2 * limit);
  ComputeEffectiveSection(session);
  EXPECT_EQ(webClass(), 4) << "psi " << psi;
}

INSTANTIATE_TEST_SUITE_P(
    BothStressRatioRules, BentWebClass3Limit,
    ::testing::Values(BentWebLimitCase{"PlateInTensionPsiAboveMinus1", 54, true},
                      BentWebLimitCase{"PlateInTensionPsiAboveMinus1Wider", 60, true},
                      BentWebLimitCase{"PlateInTensionPsiAtMostMinus1", 12, true},
                      BentWebLimitCase{"PlateInTensionPsiAtMostMinus1Wider", 13, true},
                      BentWebLimitCase{"PlateInCompressionPsiAboveMinus1", 11, false},
                      BentWebLimitCase{"PlateInCompressionPsiAboveMinus1Wider", 13, false},
                      BentWebLimitCase{"PlateInCompressionPsiAtMostMinus1", 57, false},
                      BentWebLimitCase{"PlateInCompressionPsiAtMostMinus1Wider", 60, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EffectiveSection, PlateInCompressionWithThePlasticAxisInThePlateIsClass1) {
  auto& c = record();
  c.hwtw = 200;  // would fail every limit
  c.se = 576.43f;
  ComputeEffectiveSection(session);
  ASSERT_LT(c.zpPl, c.t);
  EXPECT_EQ(c.WebClassPlateCompression, 1);
  EXPECT_EQ(c.WebClassPlateTension, 4);
}

}  // namespace
}  // namespace stiffener
