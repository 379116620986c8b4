#include <gtest/gtest.h>

#include <cmath>

#include "girder/engine/check_steps.h"
#include "girder/engine/checked_math.h"
#include "girder/engine/girder_profile.h"
#include "girder/engine/stiffener_profile.h"
#include "stiffener/engine/profile_type.h"
#include "support/girder_fixture.h"

// The steps of the check one at a time, on the default case unless a test says otherwise.

namespace girder {
namespace {

namespace pt = stiffener::profile_type;
using test_support::GirderFixture;

TEST_F(GirderFixture, DesignStressIsTheMoreCompressiveQuarterPointNeverTension) {
  struct Case {
    double sigx1;
    float sigx3;
    float sigxs;
  };
  for (const Case k : {Case{-100, -100, -100}, Case{-100, 0, -75}, Case{50, -150, -100}, Case{20, 20, 0},
                       Case{0, 0, 0}}) {
    record().Sigx1 = k.sigx1;
    record().Sigx3 = k.sigx3;
    ComputeDesignStresses(session);
    EXPECT_EQ(record().Sigxs, k.sigxs) << k.sigx1 << " " << k.sigx3;
  }
  record().Lg = 0;
  record().Sigxs = -5;
  EXPECT_THROW(ComputeDesignStresses(session), CalculationFailure);
  EXPECT_EQ(record().Sigxs, -5.0f);
}

class EffectiveWidthTest : public GirderFixture {
 protected:
  EffectiveWidthTest() {
    record().Sigxs = 0;
    record().Tau = 0;
  }
};

TEST_F(EffectiveWidthTest, WithoutStressesOnlyTheSlendernessReduces) {
  ComputeEffectiveWidthMethod1(session);
  // λp = 0.648 is below 0.673, so Cx = 1; l1 = l2 gives le = l1 Cy.
  EXPECT_DOUBLE_EQ(record().le, 1259.8876544159511);
  EXPECT_EQ(record().work.Ctau, 1);
  ComputeEffectiveWidthMethod2(session);
  EXPECT_DOUBLE_EQ(record().le, 863.5887381584763);
  EXPECT_EQ(record().lMean, 3000);
}

TEST_F(EffectiveWidthTest, ClosedSectionsTakeTheirWidthOffTheSpans) {
  record().l1 = 2800;
  record().l2 = 3200;
  record().girder.B = 200;
  record().stiffener.B = 100;
  for (const int type : {pt::LTable, pt::HPTable}) {
    record().girderType = static_cast<std::int16_t>(type);
    ComputeEffectiveWidthMethod1(session);
    EXPECT_EQ(record().lFree, 3000);
    EXPECT_EQ(record().work.lFree1, 2800);
  }
  for (const int type : {pt::RHS, pt::UProfile}) {
    record().girderType = static_cast<std::int16_t>(type);
    ComputeEffectiveWidthMethod2(session);
    EXPECT_EQ(record().lFree, 2800);
    EXPECT_EQ(record().work.lFree1, 2600);
    EXPECT_EQ(record().work.lFree2, 3000);
  }
  for (const int type : {pt::LTable, pt::HPTable}) {
    record().stiffenerType = static_cast<std::int16_t>(type);
    ComputeEffectiveWidthMethod1(session);
    EXPECT_EQ(record().sFree, 600);
  }
  for (const int type : {pt::RHS, pt::UProfile, pt::IBuiltUp}) {
    record().stiffenerType = static_cast<std::int16_t>(type);
    ComputeEffectiveWidthMethod1(session);
    EXPECT_EQ(record().sFree, 500);
  }
}

TEST_F(EffectiveWidthTest, ImpossibleStressesFailWithTheirName) {
  record().Tau = 300;  // above fyp / sqrt(3)
  try {
    ComputeEffectiveWidthMethod1(session);
    FAIL() << "no failure";
  } catch (const CalculationFailure& failure) {
    EXPECT_NE(std::string(failure.what()).find("square root of a negative number"), std::string::npos);
  }
  record().Tau = 0;
  record().t = 0;
  EXPECT_THROW(ComputeEffectiveWidthMethod2(session), CalculationFailure);
  record().t = 20;
  record().l2 = 40000;  // beyond a 16-bit whole number of millimetres
  EXPECT_THROW(ComputeEffectiveWidthMethod2(session), CalculationFailure);
}

class EffectiveSectionTest : public GirderFixture {
 protected:
  void Prepare(int type, double H, double B, double tw, double tf) {
    SelectGirder(type, H, B, tw, tf);
    SelectStiffenerProfile(session, pt::LTable);
    ComputeDesignStresses(session);
    ComputeEffectiveWidthMethod1(session);
  }
};

TEST_F(EffectiveSectionTest, RatioOnALimitTakesTheLowerClass) {
  record().girderGrade = 3;  // user-defined: fyg = 235 makes ε exactly 1
  record().fyg = 235;
  Prepare(pt::TBuiltUp, 350, 200, 10, 20);  // hw / tw = 33 exactly, the class-1 limit in compression
  ComputeEffectiveSection(session);
  EXPECT_EQ(record().webClassN, 1);
  Prepare(pt::TBuiltUp, 350.01, 200, 10, 20);
  ComputeEffectiveSection(session);
  EXPECT_EQ(record().webClassN, 2);
}

TEST_F(EffectiveSectionTest, SnipedGirderStartsZStarAtTheNeutralAxis) {
  Prepare(pt::TBuiltUp, 600, 200, 12, 20);
  record().Sniped = 1;
  record().zpWhole = 77;
  record().ztWhole = 88;
  ComputeEffectiveSection(session);
  EXPECT_DOUBLE_EQ(record().zStar, record().zp / 1000);
  EXPECT_EQ(record().zpWhole, 77);
  EXPECT_EQ(record().ztWhole, 88);
  record().Sniped = 0;
  ComputeEffectiveSection(session);
  EXPECT_EQ(record().zStar, 0);
  EXPECT_EQ(record().zpWhole, 129);  // zp = 129.44
  EXPECT_EQ(record().ztWhole, 480);  // zt = 480.56
}

TEST_F(EffectiveSectionTest, FlatBarShearTakesNoWebReduction) {
  record().girderGrade = 3;
  record().fyg = 235;
  Prepare(pt::FlatBarBuiltUp, 200, 0, 12, 0);
  ComputeEffectiveSection(session);
  EXPECT_EQ(record().VRd, 283.15264892578125f);  // 200 · 12 · 235 / √3 / 1.15 / 1000
  EXPECT_EQ(record().flangeClass, 1);
}

TEST_F(EffectiveSectionTest, PlasticAxisOfClosedSections) {
  // Thin plate, so the plastic axis leaves the plate and enters the girder's walls.
  record().t = 5;
  Prepare(pt::RHS, 300, 200, 10, 0);
  ComputeEffectiveSection(session);
  const double bp = 355.0 / record().fyg * record().le;
  const double half = (record().girder.A + bp * 5) / 2;
  ASSERT_LT(bp * 5 + 200 * 10, half);
  EXPECT_DOUBLE_EQ(record().zpPlastic, (half - bp * 5 - 200 * 10) / 20 + 5 + 10);
  Prepare(pt::UProfile, 300, 200, 10, 0);
  ComputeEffectiveSection(session);
  const double bpU = 355.0 / record().fyg * record().le;
  const double halfU = (record().girder.A + bpU * 5) / 2;
  EXPECT_DOUBLE_EQ(record().zpPlastic, (halfU - bpU * 5) / 20 + 5);
}

TEST_F(EffectiveSectionTest, SlenderFlatBarWebCountsNoFlangeLeftOverFromAnotherProfile) {
  double moduli[2] = {};
  const double flanges[2][2] = {{200, 20}, {300, 30}};
  for (int i = 0; i < 2; ++i) {
    SelectGirder(pt::TBuiltUp, 600, flanges[i][0], 12, flanges[i][1]);  // leaves B and tf behind
    Prepare(pt::FlatBarBuiltUp, 600, flanges[i][0], 10, flanges[i][1]);
    ComputeEffectiveSection(session);
    ASSERT_EQ(record().webClassMTension, 4);
    moduli[i] = record().WegTension;
  }
  EXPECT_EQ(moduli[0], moduli[1]);
}

// A class-4 web loses its ineffective part in every wall: an RHS or U in both walls, as its shear
// area counts both. Under axial force Ae loses (1 - ρ) tw hw per wall; in bending with the plate
// in tension each wall loses its hole, be1 below the wall's top, and the effective neutral axis
// (from the two moduli) is the centroid of what remains. The compressed side's modulus drops.
TEST_F(EffectiveSectionTest, ClassFourReductionsTakeTheHoleOutOfEveryWall) {
  struct Slender {
    int type;
    double H, B, tw, tf;
  };
  const Slender girders[] = {{pt::TBuiltUp, 1400, 250, 9, 20}, {pt::LBuiltUp, 1200, 200, 8, 16},
                             {pt::FlatBarBuiltUp, 600, 0, 10, 0}, {pt::RHS, 1000, 300, 8, 0},
                             {pt::UProfile, 1200, 400, 10, 0}};
  for (const Slender& s : girders) {
    SCOPED_TRACE(s.type);
    record().WebClass4 = 1;
    Prepare(s.type, s.H, s.B, s.tw, s.tf);
    ComputeEffectiveSection(session);
    const float grossArea = record().Ae;
    const double grossWep = record().WepTension, grossWeg = record().WegTension;
    ASSERT_EQ(record().webClassN, 4);
    ASSERT_EQ(record().webClassMTension, 4);

    record().WebClass4 = 0;
    ComputeEffectiveSection(session);
    const GirderSection& g = record().girder;
    const double lambda = 0.525 * g.webRatio * std::sqrt(record().fyg / static_cast<double>(record().E));
    const double rho = (lambda - 0.22) / (lambda * lambda);
    const double walls = s.type == pt::RHS || s.type == pt::UProfile ? 2 : 1;
    EXPECT_FLOAT_EQ(record().Ae, static_cast<float>(record().Agross - walls * (1 - rho) * g.tw * g.hw));
    EXPECT_LT(record().Ae, grossArea);

    const double t = record().t, eps = std::sqrt(235 / static_cast<double>(record().fyg));
    const double compressed = record().zp - t / 2, bc = g.hw - compressed, psi = -compressed / bc;
    const double lambdaP = g.webRatio / (28.4 * eps * std::sqrt(7.81 - 6.29 * psi + 9.78 * psi * psi));
    const double rhoP = (lambdaP - 0.22) / (lambdaP * lambdaP);
    const double be1 = 0.4 * rhoP * bc, hole = (1 - rhoP) * bc;
    const double foot = s.type == pt::RHS ? g.tw : 0;  // an RHS's walls stand on its bottom wall
    const double holeHeight = foot + g.hw + t / 2 - be1 - hole / 2;
    const double expectedAxis = (g.A * (g.zc + t / 2) - walls * hole * g.tw * holeHeight) /
                                (record().Agross - walls * hole * g.tw);
    const double axis = (g.H + t / 2) / (1 + record().WepTension / record().WegTension);
    EXPECT_TRUE(test_support::Near(axis, expectedAxis, 1e-6)) << "type " << s.type;
    EXPECT_LT(record().WegTension, grossWeg);
    (void)grossWep;
  }
}

class UsageFactorTest : public GirderFixture {
 protected:
  void Prepare() {
    SelectGirderProfile(session, record().girderType);
    SelectStiffenerProfile(session, record().stiffenerType);
    ComputeDesignStresses(session);
    ComputeEffectiveWidthMethod1(session);
    ComputeEffectiveSection(session);
  }
};

TEST_F(UsageFactorTest, NoLoadGivesZeroEverywhere) {
  auto& c = record();
  c.Sigy = 0;
  c.psd = 0;
  c.Sigx1 = 0;
  c.Sigx3 = 0;
  c.Tau = 0;
  c.M1 = 0;
  c.M2 = 0;
  Prepare();
  ComputeUsageFactors(session);
  EXPECT_EQ(c.p0, 0);
  EXPECT_EQ(c.NSd, 0);
  EXPECT_EQ(c.lkRecommended, 6000.0f);  // psd = 0: the whole span
  for (const double uf : {c.UF1g, c.UF1p, static_cast<double>(c.UF2g), c.UF2p, static_cast<double>(c.UF1v)}) {
    EXPECT_EQ(uf, 0);
  }
  for (const double m : {c.M1gSd, c.M1pSd, c.M2gSd, static_cast<double>(c.M2pSd)}) EXPECT_EQ(m, 0);
}

TEST_F(UsageFactorTest, TensionAloneNeverReplacesTheInitialZero) {
  auto& c = record();
  c.Sigy = 100;  // tension: every candidate is negative
  c.psd = 0;
  c.Sigx1 = 0;
  c.Sigx3 = 0;
  c.Tau = 0;
  Prepare();
  ComputeUsageFactors(session);
  EXPECT_LT(c.NSd, 0);
  EXPECT_EQ(c.UF1g, 0);
  EXPECT_EQ(c.UF2p, 0);
  EXPECT_EQ(c.M1gSd, 0);
}

// A design moment of exactly 0 counts as hogging and as sagging: with the axial force alone the
// girder side keeps the hogging formula (NSd / NkgRd, the larger) and the plate side takes the
// sagging one (NSd / NkpRd), at the support and in the field.
TEST_F(UsageFactorTest, MomentsOfExactlyZeroRunBothCasesOfEachPair) {
  auto& c = record();
  c.Sigy = -50;
  c.psd = 0;
  c.Sigx1 = 0;
  c.Sigx3 = 0;
  c.Tau = 0;  // p0 = 0
  c.M1 = 0;
  c.M2 = 0;
  Prepare();
  ComputeUsageFactors(session);
  ASSERT_EQ(c.p0, 0);
  ASSERT_EQ(c.M1SdHigh, 0);
  ASSERT_EQ(c.M1SdLow, 0);
  ASSERT_EQ(c.M2SdHigh, 0);
  ASSERT_EQ(c.M2SdLow, 0);
  ASSERT_GT(c.NSd, 0);
  EXPECT_EQ(c.UF1g, c.NSd / c.NkgRd);
  EXPECT_EQ(c.UF1p, c.NSd / c.NkpRd);
  EXPECT_EQ(c.UF2g, static_cast<float>(c.NSd / c.NkgRd));
  EXPECT_EQ(c.UF2p, c.NSd / c.NkpRd);
  for (const double m : {c.M1gSd, c.M1pSd, c.M2gSd, static_cast<double>(c.M2pSd)}) EXPECT_EQ(m, 0);
}

// The shear force at the support is taken positive, whichever way the pressure and V1 point.
TEST_F(UsageFactorTest, ShearForceAtTheSupportIsTakenPositive) {
  struct Case {
    double psd;
    float V1;
    double VSd;  // |psd l Lg / 2 / 1000 + V1| with l = 3000 and Lg = 6000
  };
  for (const Case k : {Case{0.01, -500, 410}, Case{0.01, 100, 190}, Case{-0.01, 50, 40}, Case{0, -75, 75}}) {
    record().psd = k.psd;
    record().V1 = k.V1;
    Prepare();
    ComputeUsageFactors(session);
    EXPECT_NEAR(record().VSd, k.VSd, 1e-9) << k.psd << " " << k.V1;
    EXPECT_EQ(record().UF1v, static_cast<float>(record().VSd / record().VRd));
  }
}

// The field moment of the pressure is a single-precision value, in the field moment with p0
// added as well as in the one with p0 taken off.
TEST_F(UsageFactorTest, FieldMomentOfThePressureIsHeldInSinglePrecision) {
  auto& c = record();
  c.psd = 0.0137;
  c.Sigx1 = 0;
  c.Sigx3 = 0;
  c.Tau = 0;  // p0 = 0: only the pressure and M2 remain
  c.M2 = 0;
  Prepare();
  ComputeUsageFactors(session);
  ASSERT_EQ(c.p0, 0);
  const double pressureMoment = c.psd * c.lMean * (c.Lg * c.Lg) / 24 / 1000000;
  ASSERT_NE(pressureMoment, static_cast<double>(static_cast<float>(pressureMoment)));  // the rounding shows
  EXPECT_EQ(c.M2SdHigh, static_cast<double>(static_cast<float>(pressureMoment)));
  EXPECT_EQ(c.M2SdLow, static_cast<float>(pressureMoment));
  EXPECT_DOUBLE_EQ(c.M1SdHigh, -c.psd * c.lMean * (c.Lg * c.Lg) / 12 / 1000000);  // the support's stays double
}

TEST_F(UsageFactorTest, RecommendedValuesGoIntoTheBoxesOfBothTabs) {
  record().Sniped = 1;
  Prepare();
  record().psd = 0;
  ComputeUsageFactors(session);
  EXPECT_EQ(view.control("ilkc").text, "6000");
  EXPECT_EQ(view.control("imcf").text, "24.0");
  EXPECT_EQ(view.control("imcs").text, "12.0");
  EXPECT_EQ(view.control("ilks").text, "4800");
  EXPECT_EQ(view.control("imsf").text, "8.0");
  EXPECT_EQ(record().lk, 4800);  // the sniped girder's length
  record().psd = 1000;  // |psd / pf| above 1: half the span
  ComputeUsageFactors(session);
  EXPECT_EQ(record().lkRecommended, 3000.0f);
}

TEST_F(UsageFactorTest, TypedValuesStayWhenChosen) {
  record().ManualContinuous = 1;
  record().ManualSniped = 1;
  record().lkc = 4321;
  record().lks = 1234;
  record().mfSniped = 10;
  Prepare();
  view.setText("ilkc", "typed");
  ComputeUsageFactors(session);
  EXPECT_EQ(record().lkc, 4321);
  EXPECT_EQ(record().lks, 1234);
  EXPECT_EQ(record().mfSniped, 10.0f);
  EXPECT_EQ(record().lk, 4321);
  EXPECT_EQ(view.control("ilkc").text, "typed");
}

TEST_F(UsageFactorTest, FlatBarsAndClosedSectionsKeepTheTrippingDistance) {
  record().LGto = 1234;
  SelectGirder(pt::FlatBarBuiltUp, 300, 0, 20, 0);
  Prepare();
  ComputeUsageFactors(session);
  EXPECT_EQ(record().LGto, 1234);
  SelectGirder(pt::RHS, 300, 200, 10, 0);
  Prepare();
  ComputeUsageFactors(session);
  EXPECT_EQ(record().work.fT, record().fyg);
  EXPECT_EQ(record().LGto, 1234);
}

// The z* scan on forces and resistances set by hand: NSd = 100 kN, resistances so large that
// only the moment terms count, K = 1.
class ZStarScanTest : public ::testing::Test {
 protected:
  ZStarScanTest() {
    c.NSd = 100;
    c.NkgRd = c.NkpRd = c.NRd = 1e12;
    c.NE = 1e15;
    c.M1gRd = c.M1pRd = c.M2gRd = 1000;
    c.M2pRd = 1000;
    c.M2SdHigh = -1;  // neither field case applies
    c.M2SdLow = 1;
    c.ztWhole = 2;
    c.zpWhole = 3;
  }
  // The z = 0 factors of the support case in use, as ComputeUsageFactors leaves them.
  void Start() {
    const double m = c.M1SdHigh >= 0 ? c.M1SdHigh : -c.M1SdLow;
    c.UF1g = c.UF1p = m / 1000;
  }
  GirderCase c;
};

TEST_F(ZStarScanTest, SupportHoggingPicksTheLargestLever) {
  c.M1SdHigh = 10;  // (M - NSd z) falls as z grows
  c.M1SdLow = 1;
  Start();
  ScanZStar(c);
  EXPECT_DOUBLE_EQ(c.zStar, 0.003);  // the last value tried: zpWhole mm
  EXPECT_NEAR(c.UF1g, (10 - 100 * 0.003) / 1000, 1e-9);  // the axial terms are 1e-10
  EXPECT_EQ(c.M1gSd, 10);
}

TEST_F(ZStarScanTest, SupportSaggingPicksTheSmallestLever) {
  c.M1SdHigh = -1;
  c.M1SdLow = -10;  // (|M| + NSd z) grows with z
  Start();
  ScanZStar(c);
  EXPECT_DOUBLE_EQ(c.zStar, -0.001);  // the first value tried: 1 - ztWhole mm
  EXPECT_NEAR(c.UF1g, (10 - 100 * 0.001) / 1000, 1e-9);
}

TEST_F(ZStarScanTest, NoStepWithoutRangeAndNoAcceptanceOnATie) {
  c.M1SdHigh = 10;
  c.M1SdLow = 1;
  c.ztWhole = 0;
  c.zpWhole = 0;
  Start();
  ScanZStar(c);
  EXPECT_EQ(c.zStar, 0);
  EXPECT_DOUBLE_EQ(c.UF1g, 0.01);
  // Both support cases at once are symmetric about z = 0: nothing beats the start value.
  c.M1SdHigh = 0;
  c.M1SdLow = 0;
  c.ztWhole = 2;
  c.zpWhole = 3;
  c.UF1g = c.UF1p = 0;
  c.zStar = 0;
  ScanZStar(c);
  EXPECT_EQ(c.zStar, 0);
}

// A z* is taken only when its governing usage factor, held in single precision, is strictly
// below the best so far. Here only z = 1 mm is tried, the axial terms are 0, K = 1, and the
// support factor on the girder side is M1SdHigh - 1 (NSd z = 1 kNm).
TEST_F(ZStarScanTest, GoverningValueIsComparedInSinglePrecisionAndATieKeepsTheStart) {
  struct Case {
    const char* what;
    double start;     // best before the scan: UF1g of z* = 0
    double M1SdHigh;  // UF1g at z = 1 mm is M1SdHigh - 1
    bool accepted;
  };
  const Case cases[] = {
      {"lower", 0.9, 1.5, true},
      {"equal", 0.5, 1.5, false},
      {"below in double, not in single (0.3 rounds up)", 0.3000000001, 1.3, false},
      {"below only in single (0.7 rounds down)", 0.69999999, 1.7, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    GirderCase s;
    s.NSd = 1000;
    s.NkgRd = s.NkpRd = s.NRd = s.NE = HUGE_VAL;
    s.M1gRd = 1;
    s.M1pRd = s.M2gRd = 1e30;
    s.M2pRd = 1e30f;
    s.M1SdHigh = k.M1SdHigh;
    s.M1SdLow = 1;  // no sagging support case
    s.M2SdHigh = -1;  // no field case
    s.M2SdLow = 1;
    s.ztWhole = 0;
    s.zpWhole = 1;
    s.UF1g = k.start;
    s.M1gSd = 7;
    ScanZStar(s);
    if (k.accepted) {
      EXPECT_EQ(s.zStar, 0.001);
      EXPECT_EQ(s.UF1g, k.M1SdHigh - 1);
      EXPECT_EQ(s.M1gSd, k.M1SdHigh);
    } else {
      EXPECT_EQ(s.zStar, 0);
      EXPECT_EQ(s.UF1g, k.start);
      EXPECT_EQ(s.M1gSd, 7);
    }
  }
}

}  // namespace
}  // namespace girder

#include <limits>

#include "girder/engine/interaction.h"

namespace girder {
namespace {

// Forces and resistances of 1 (K = 1): each formula is a sum of small whole numbers.
GirderCase UnitInteractionCase() {
  GirderCase c;
  c.NSd = 1;
  c.NkgRd = c.NkpRd = c.NRd = 1;
  c.NE = std::numeric_limits<double>::infinity();
  c.M1gRd = c.M1pRd = c.M2gRd = 1;
  c.M2pRd = 1;
  c.M2SdHigh = -1;
  c.M2SdLow = 1;
  return c;
}

TEST(GirderInteraction, BothSupportCasesRunAndATieKeepsTheFirst) {
  GirderCase c = UnitInteractionCase();
  c.M1SdHigh = 1;   // case 1: girder side 1 + 1 = 2, plate side 1 - 1 + 1 = 1
  c.M1SdLow = -2;   // case 2: girder side 1 - 1 + 2 = 2 (a tie), plate side 1 + 2 = 3
  const InteractionResult r = ContinuousInteraction(c, 0);
  EXPECT_EQ(r.uf1g, 2);
  EXPECT_EQ(r.m1g, 1);  // case 1's moment stays on the tie
  EXPECT_EQ(r.uf1p, 3);
  EXPECT_EQ(r.m1p, 2);
  EXPECT_EQ(r.uf2g, 0.0f);  // no field case applies
}

TEST(GirderInteraction, SnipedFieldAtTheLeverTakesTheHoggingFormulas) {
  GirderCase c = UnitInteractionCase();
  c.M2SdLow = 1;
  c.M2SdHigh = 0.5;  // equal to NSd z: the moment term is 0
  InteractionResult r = SnipedInteraction(c, 0.5);
  EXPECT_EQ(r.uf2g, 1.0f);  // 1 + 0
  EXPECT_EQ(r.m2g, 0.5);
  EXPECT_EQ(r.uf2p, 0);     // 1 - 1 + 0 never replaces 0
  EXPECT_EQ(r.uf1g, 0);
  c.M2SdHigh = 0.25;  // below NSd z: the lever's moment counts against it
  r = SnipedInteraction(c, 0.5);
  EXPECT_EQ(r.uf2g, 0.25f);  // 1 - 1 + (0.5 - 0.25)
  EXPECT_EQ(r.m2g, 0.25);    // the field moment itself, not its negative
  EXPECT_EQ(r.uf2p, 1.25);   // 1 + 0.25
  EXPECT_EQ(r.m2p, 0.25f);
}

// The check proper compares the field cases on the girder side against the stored,
// single-precision UF2g: without axial force case 3 gives 0.3 (stored as 0.30000001192...) and
// case 4 gives |M2SdLow| = 0.30000001192..., which is not strictly greater, so case 3 and its
// moment stay. The z* scan compares in double precision and takes case 4.
TEST(GirderInteraction, CheckComparesTheFieldCasesOnTheGirderSideInSinglePrecision) {
  GirderCase c = UnitInteractionCase();
  c.NSd = 0;
  c.M1SdHigh = -1;  // no support case applies
  c.M1SdLow = 1;
  c.M2SdHigh = 0.3;
  c.M2SdLow = -0.3f;
  ASSERT_EQ(-static_cast<double>(c.M2SdLow), static_cast<double>(0.3f));
  InteractionResult r = ContinuousInteraction(c, 0);
  EXPECT_EQ(r.uf2g, static_cast<double>(0.3f));
  EXPECT_EQ(r.m2g, 0.3);  // case 3's moment
  EXPECT_EQ(r.uf2p, static_cast<double>(0.3f));  // the plate side compares in double: case 4
  EXPECT_EQ(r.m2p, 0.3f);
  r = ContinuousInteraction(c, 0, FieldGirderFactor::Double);
  EXPECT_EQ(r.uf2g, static_cast<double>(0.3f));
  EXPECT_EQ(r.m2g, static_cast<double>(0.3f));  // case 4's moment
}

}  // namespace
}  // namespace girder

namespace girder {
namespace {

// The scan keeps its field usage factor on the girder side in double precision while it compares
// the two field cases; only the accepted value is stored in single precision. Here case 3 gives
// 1 + 2e-10 and case 4 gives 1 + 1e-10, which lies between case 3 and its single-precision
// value 1: case 3 and its moment stay.
TEST(GirderInteraction, ScanComparesTheFieldCasesInDoublePrecision) {
  GirderCase c;
  c.NSd = 1e-7;
  c.NkgRd = c.NkpRd = c.NRd = 1;  // the axial terms cancel in case 4
  c.NE = std::numeric_limits<double>::infinity();
  c.M1gRd = c.M1pRd = c.M2gRd = 1;
  c.M2pRd = 1e30f;  // the plate side stays far below
  c.M1SdHigh = -1;  // no support case applies
  c.M1SdLow = 1;
  const double z = 0.001;
  c.M2SdHigh = 1 + 2e-10 - 1e-7 + c.NSd * z;  // case 3: 1e-7 + (M2SdHigh - NSd z) = 1 + 2e-10
  c.M2SdLow = -1.0f;                            // case 4: (1 + NSd z) = 1 + 1e-10
  c.ztWhole = 0;
  c.zpWhole = 1;  // the scan tries z = 1 mm only
  c.UF2g = 5;     // a start value that z = 1 mm beats
  c.UF2p = 0;
  c.UF1g = c.UF1p = 0;
  ScanZStar(c);
  EXPECT_DOUBLE_EQ(c.zStar, z);
  EXPECT_EQ(c.UF2g, 1.0f);
  EXPECT_EQ(c.M2gSd, c.M2SdHigh);  // case 3's moment, not case 4's 1
}

}  // namespace
}  // namespace girder
