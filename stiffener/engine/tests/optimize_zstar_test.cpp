#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "stiffener/engine/check_steps.h"
#include "stiffener/engine/tests/support/check_fixture.h"

namespace stiffener {
namespace {

class ZStar : public test_support::CheckFixture {
 protected:
  void RunToSection() {
    ComputeDesignStresses(session);
    ComputeEffectiveWidth(session);
    CheckLateralPressure(session);
    ComputeEffectiveSection(session);
  }
  static double Governing(const StiffenerCase& c) {
    return std::max({c.UF1s, c.UF1p, static_cast<double>(c.UF2s), c.UF2p});
  }
  // The full check at a given eccentricity.
  double GoverningAt(double zStar) {
    auto copy = session;
    copy.record.zStar = zStar;
    ComputeUsageFactors(copy);
    return Governing(copy.record);
  }
};

TEST_F(ZStar, KeepsTheFirstEccentricityWithTheSmallestGoverningUsageFactor) {
  record().psd = 0.3;
  RunToSection();
  const double atZero = GoverningAt(0);
  OptimizeZStar(session);
  const auto& c = record();

  EXPECT_LT(Governing(c), atZero);
  EXPECT_NE(c.zStar, 0);
  EXPECT_EQ(c.zStar, static_cast<double>(static_cast<float>(c.zStar)));  // single precision
  EXPECT_GE(c.zStar * 1000, 1 - c.work.zRangeStiff - 1e-3);
  EXPECT_LE(c.zStar * 1000, c.work.zRangePlate + 1e-3);
  // The scan's factors are those of the full check at that z*.
  auto check = session;
  ComputeUsageFactors(check);
  EXPECT_EQ(check.record.UF1s, c.UF1s);
  EXPECT_EQ(check.record.UF1p, c.UF1p);
  EXPECT_EQ(check.record.UF2s, c.UF2s);
  EXPECT_EQ(check.record.UF2p, c.UF2p);
  EXPECT_EQ(check.record.M1sSd, c.M1sSd);
  EXPECT_EQ(check.record.M2pSd, c.M2pSd);
  // 1 mm further towards the stiffener is worse; 1 mm further towards the plate is no better.
  const double step = 0.001;
  EXPECT_GT(GoverningAt(static_cast<float>(c.zStar - step)), Governing(c));
  EXPECT_GE(GoverningAt(static_cast<float>(c.zStar + step)), Governing(c));
}

TEST_F(ZStar, AnEmptyRangeLeavesTheResultOfTheUsageFactors) {
  record().psd = 0.3;
  RunToSection();
  record().work.zRangeStiff = 0;
  record().work.zRangePlate = 0;  // scan from 0 to -1: no step
  auto expected = session;
  ComputeUsageFactors(expected);
  OptimizeZStar(session);
  EXPECT_EQ(record().zStar, 0);
  EXPECT_EQ(record().UF1s, expected.record.UF1s);
  EXPECT_EQ(record().UF2s, expected.record.UF2s);
}

TEST_F(ZStar, WithoutAxialForceEveryEccentricityTiesAndZeroStays) {
  auto& c = record();
  c.Sigx1 = 0;
  c.Sigx2 = 0;
  c.Tau = 0;
  c.psd = 0.3;
  RunToSection();
  OptimizeZStar(session);
  ASSERT_EQ(c.NSd, 0);
  EXPECT_EQ(c.zStar, 0);
}

TEST_F(ZStar, ZeroIsScannedButNeverReplacesTheFirstEvaluation) {
  // The default case's optimum lies at 9 mm; a range that holds only z = 0 keeps the first
  // evaluation untouched.
  RunToSection();
  record().work.zRangeStiff = 1;  // i = -1 only: z = 0
  record().work.zRangePlate = 0;
  auto before = session;
  ComputeUsageFactors(before);
  OptimizeZStar(session);
  EXPECT_EQ(record().zStar, 0);
  EXPECT_EQ(record().UF2s, before.record.UF2s);
  EXPECT_EQ(record().UF1s, before.record.UF1s);
}

// The scan against the full check at every 1 mm step of the range, for cases with the pressure
// on either side, on both sides and none, and ranges of a few up to several hundred steps.
TEST_F(ZStar, FindsTheSameEccentricityAsTheFullCheckAtEveryStep) {
  struct Case {
    int profileType;
    double H, B, tw, tf, psd;
  };
  const Case cases[] = {
      {1, 200, 90, 9, 12, 0.3},   {1, 200, 90, 9, 12, -0.3}, {1, 200, 90, 9, 12, 0},
      {9, 300, 150, 10, 15, 0.05}, {9, 300, 150, 10, 15, -0.05}, {5, 60, 0, 10, 0, 0.02},
  };
  const auto pristine = session;
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << "type " << k.profileType << " H " << k.H << " psd " << k.psd);
    session = pristine;
    SelectProfile(k.profileType, k.H, k.B, k.tw, k.tf);
    record().psd = k.psd;
    RunToSection();

    double best = GoverningAt(record().zStar);
    float bestZ = static_cast<float>(record().zStar);
    const int last = static_cast<int>(std::floor(record().work.zRangePlate - 1));
    for (int i = -record().work.zRangeStiff; i <= last; ++i) {
      const float z = static_cast<float>(0.001 * i + 0.001);
      if (const double g = GoverningAt(z); g < best) {
        best = g;
        bestZ = z;
      }
    }
    auto atBest = session;
    atBest.record.zStar = bestZ;
    ComputeUsageFactors(atBest);
    OptimizeZStar(session);
    EXPECT_EQ(record().zStar, bestZ);
    EXPECT_EQ(Governing(record()), best);
    // The usage factors and the moments that govern them are those of the full check there.
    const auto& c = record();
    const auto& e = atBest.record;
    EXPECT_EQ(c.UF1s, e.UF1s);
    EXPECT_EQ(c.UF1p, e.UF1p);
    EXPECT_EQ(c.UF2s, e.UF2s);
    EXPECT_EQ(c.UF2p, e.UF2p);
    EXPECT_EQ(c.M1sSd, e.M1sSd);
    EXPECT_EQ(c.M1pSd, e.M1pSd);
    EXPECT_EQ(c.M2sSd, e.M2sSd);
    EXPECT_EQ(c.M2pSd, e.M2pSd);
  }
}

}  // namespace
}  // namespace stiffener
