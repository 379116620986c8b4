#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "girder/engine/calculate.h"
#include "girder/engine/girder_profile.h"
#include "girder/engine/stiffener_profile.h"
#include "stiffener/engine/profile_type.h"
#include "support/girder_fixture.h"

// A run that cannot be completed never stays silent and never leaves results standing.

namespace girder {
namespace {

namespace pt = stiffener::profile_type;
using platform::BackColor;

class CalculationFailureTest : public test_support::GirderFixture {
 protected:
  CalculationFailureTest() {
    SelectGirderProfile(session, record().girderType);
    SelectStiffenerProfile(session, record().stiffenerType);
    Calculate(session);  // a good run first: its results must not survive a failed one
  }

  bool Mentions(const std::string& part) const {
    return session.CalculationFailure.find(part) != std::string::npos;
  }

  void ExpectFailedRunShown() {
    EXPECT_EQ(session.CalculationError, 1);
    EXPECT_TRUE(view.control("calcerror").visible);
    EXPECT_EQ(view.control("calcerror").text, session.CalculationFailure);
    for (const char* label : {"ouf1g", "ouf1p", "ouf2g", "ouf2p", "ouf1v"}) {
      EXPECT_EQ(view.control(label).backColor, BackColor::LightRed) << label;
    }
  }

  void ExpectNoResultsStanding() {
    for (const char* label : {"le", "ostsigxs", "onsd", "onrd", "ouf1g", "ouf1p", "ouf2g", "ouf2p", "ouf1v", "oz"}) {
      EXPECT_EQ(view.control(label).text, "-") << label;
    }
    EXPECT_TRUE(std::isnan(record().UF1g));
    EXPECT_TRUE(std::isnan(record().UF2g));
  }
};

TEST_F(CalculationFailureTest, TheGoodRunHasNoError) {
  EXPECT_EQ(session.CalculationError, 0);
  EXPECT_TRUE(session.CalculationFailure.empty());
  EXPECT_FALSE(view.control("calcerror").visible);
  EXPECT_TRUE(messages().empty());
}

// The tripping-bracket note shows LGto: a failed run leaves no distance of an earlier one there.
TEST_F(CalculationFailureTest, TheTrippingBracketDistanceIsClearedWithTheOtherResults) {
  ASSERT_TRUE(std::isfinite(record().LGto));
  const double t = record().t;
  record().t = 0;
  Calculate(session);
  EXPECT_TRUE(std::isnan(record().LGto));
  record().t = t;
  Calculate(session);
  EXPECT_TRUE(std::isfinite(record().LGto));
}

TEST_F(CalculationFailureTest, ZeroPlateThicknessIsNamed) {
  record().t = 0;
  Calculate(session);
  ExpectFailedRunShown();
  ExpectNoResultsStanding();
  EXPECT_TRUE(Mentions("division by zero")) << session.CalculationFailure;
  EXPECT_TRUE(Mentions("plate thickness")) << session.CalculationFailure;
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], session.CalculationFailure);
}

TEST_F(CalculationFailureTest, ShearAboveTheYieldLimitIsANegativeRoot) {
  record().Tau = 250;
  Calculate(session);
  ExpectFailedRunShown();
  ExpectNoResultsStanding();
  EXPECT_TRUE(Mentions("square root of a negative number")) << session.CalculationFailure;
}

// A wide RHS girder leaves 80 mm of plate between girders 530 mm apart, less than the stiffener
// spacing of 600 mm: the slenderness term of Cy outweighs the spacing ratio, so method 1 gives the
// plate a negative effective width, on which every usage factor would pass.
TEST_F(CalculationFailureTest, ANegativeEffectiveWidthFailsTheRun) {
  SelectGirder(pt::RHS, 1800, 450, 20, 0);
  auto& c = record();
  c.s = 600;
  c.t = 40;
  c.l1 = c.l2 = 530;
  c.Lg = 3000;
  c.Lt = 1500;
  c.Sigx1 = -20;
  c.Sigx3 = -20;
  c.Tau = 0;
  SelectStiffenerProfile(session, c.stiffenerType);
  c.EffectiveWidthMethod = 1;  // method 2 takes the plate as effective: a width, if a large one
  Calculate(session);
  ASSERT_EQ(session.CalculationError, 0) << session.CalculationFailure;
  EXPECT_GT(c.le, 0);

  c.EffectiveWidthMethod = 0;
  Calculate(session);
  ExpectFailedRunShown();
  ExpectNoResultsStanding();
  EXPECT_TRUE(Mentions("effective width le is negative")) << session.CalculationFailure;
}

TEST_F(CalculationFailureTest, ZeroWebThicknessLeavesNoSection) {
  SelectGirder(pt::TBuiltUp, 600, 200, 0, 20);
  Calculate(session);
  ExpectFailedRunShown();
  ExpectNoResultsStanding();
  EXPECT_TRUE(Mentions("girder's web ratio")) << session.CalculationFailure;
}

TEST_F(CalculationFailureTest, EulerForceReachedFailsTheInteractionFactors) {
  record().Sigy = -5000;  // NSd about 355000 kN, above the Euler force of about 296000 kN
  Calculate(session);
  ExpectFailedRunShown();
  EXPECT_TRUE(Mentions("Euler force")) << session.CalculationFailure;
  for (const char* label : {"ouf1g", "ouf1p", "ouf2g", "ouf2p"}) {
    EXPECT_EQ(view.control(label).text, "-") << label;
  }
  EXPECT_GT(record().NSd, record().NE);
  EXPECT_TRUE(std::isinf(record().UF1g) && record().UF1g > 0);
  EXPECT_NE(view.control("onsd").text, "-");  // the forces themselves stand
}

// An axial force exactly equal to the Euler force leaves no amplification (K = 0): it fails too.
TEST_F(CalculationFailureTest, AxialForceExactlyAtTheEulerForceFails) {
  const double NE = record().NE;  // of the good run; the transverse stress does not change it
  const double area = record().lMean * record().t + record().girder.A;
  double sigy = -NE * 1000 / area;
  for (int step = 0; step < 16 && -sigy * area / 1000 != NE; ++step) {
    sigy = std::nextafter(sigy, -sigy * area / 1000 < NE ? -HUGE_VAL : HUGE_VAL);
  }
  ASSERT_EQ(-sigy * area / 1000, NE);
  record().Sigy = sigy;
  Calculate(session);
  ASSERT_EQ(record().NE, NE);
  ASSERT_EQ(record().NSd, NE);
  ExpectFailedRunShown();
  EXPECT_TRUE(Mentions("Euler force")) << session.CalculationFailure;
  EXPECT_TRUE(std::isinf(record().UF1g));
  EXPECT_TRUE(std::isinf(record().UF2p));
}

// A sniped girder assesses only the field: at the Euler force its field factors fail, and its
// support factors and moments stay 0 however the continuous run before left them.
TEST_F(CalculationFailureTest, SnipedGirderAtTheEulerForceKeepsTheSupportFactorsAtZero) {
  record().M1 = -400;
  Calculate(session);
  ASSERT_GT(record().UF1g, 0);
  ASSERT_GT(record().M1pSd, 0);
  record().Sniped = 1;
  record().Sigy = -10000;
  Calculate(session);
  ExpectFailedRunShown();
  ASSERT_GE(record().NSd, record().NE);
  EXPECT_EQ(record().UF1g, 0);
  EXPECT_EQ(record().UF1p, 0);
  EXPECT_EQ(record().M1gSd, 0);
  EXPECT_EQ(record().M1pSd, 0);
  EXPECT_EQ(view.control("ouf1g").text, "0.00");
  EXPECT_TRUE(std::isinf(record().UF2g));
  EXPECT_TRUE(std::isinf(record().UF2p));
}

TEST_F(CalculationFailureTest, EulerForceReachedSkipsTheZStarScan) {
  record().Sigy = -5000;
  record().ZStarOptimize = 1;
  Calculate(session);
  EXPECT_EQ(record().zStar, 0);
  EXPECT_TRUE(std::isinf(record().UF2p));
}

TEST_F(CalculationFailureTest, AGirderNeitherContinuousNorSnipedIsNotChecked) {
  record().Sniped = 2;
  Calculate(session);
  ExpectFailedRunShown();
  ExpectNoResultsStanding();
  EXPECT_TRUE(view.control("frz").visible);  // hidden only for a sniped girder
}

TEST_F(CalculationFailureTest, AnUnknownProfileTypeIsNotChecked) {
  record().girderType = 9;
  Calculate(session);
  ExpectFailedRunShown();
  EXPECT_TRUE(Mentions("girder profile type 9")) << session.CalculationFailure;
}

TEST_F(CalculationFailureTest, ABatchEntryFailsWithoutAMessage) {
  record().t = 0;
  RunCheck(session, CheckRun::BatchEntry);
  EXPECT_EQ(session.CalculationError, 1);
  EXPECT_TRUE(messages().empty());
}

TEST_F(CalculationFailureTest, TheNextGoodRunClearsTheError) {
  record().t = 0;
  Calculate(session);
  record().t = 20;
  Calculate(session);
  EXPECT_EQ(session.CalculationError, 0);
  EXPECT_FALSE(view.control("calcerror").visible);
  EXPECT_EQ(view.control("ouf1g").text, "1.26");
  EXPECT_EQ(record().flangeClass, 1);
}

TEST_F(CalculationFailureTest, RecommendedLengthNeverBecomesAnInputWithoutValue) {
  record().gm = 0;  // pf divides by gm
  Calculate(session);
  EXPECT_EQ(session.CalculationError, 1);
  EXPECT_TRUE(std::isfinite(record().lkc));
  EXPECT_TRUE(std::isfinite(record().lks));
}

}  // namespace
}  // namespace girder

namespace girder {
namespace {

class UnappliedSectionTest : public test_support::GirderFixture {};

TEST_F(UnappliedSectionTest, AStiffenerTypeNeverSelectedIsNotChecked) {
  SelectGirder(pt::TBuiltUp, 600, 200, 12, 20);
  record().stiffenerType = pt::RHS;  // never selected
  Calculate(session);
  EXPECT_EQ(session.CalculationError, 1);
  EXPECT_NE(session.CalculationFailure.find("stiffener's section was not computed"), std::string::npos);
}

}  // namespace
}  // namespace girder
