#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "stiffener/engine/calculate.h"
#include "stiffener/engine/check_steps.h"
#include "stiffener/engine/tests/support/check_fixture.h"

namespace stiffener {
namespace {

class LateralPressure : public test_support::CheckFixture {
 protected:
  LateralPressure() { record().psd = 0.05; }
  // A tensile transverse stress of 250 against the given longitudinal stresses, without shear.
  void TransverseTensionAgainst(double sigx1, float sigx2) {
    auto& c = record();
    c.Sigx1 = sigx1;
    c.Sigx2 = sigx2;
    c.Sigy1 = 250;
    c.Sigy3 = 250;
    c.Tau = 0;
  }
  void RunSteps() {
    ComputeDesignStresses(session);
    ComputeEffectiveWidth(session);
    CheckLateralPressure(session);
  }
};

TEST_F(LateralPressure, EqualFieldsTieAndTheSecondGoverns) {
  // sigma_j 112.7, lambda_e 0.79, fep 302: utilisation 0.37; Psi_x 0.95, Psi_y 0.92, prd 1.35.
  RunSteps();
  EXPECT_NEAR(record().work.etaPl1, 0.37, 0.005);
  EXPECT_EQ(record().work.etaPl1, record().work.etaPl2);
  EXPECT_NEAR(record().prd, 1.35, 0.005);
  EXPECT_NEAR(record().UFl, 0.037, 0.0005);
  EXPECT_DOUBLE_EQ(record().UFl, std::fabs(0.05 / record().prd));
  EXPECT_EQ(record().Pl, 2);
  EXPECT_EQ(session.LateralPressureError, 0);
}

TEST_F(LateralPressure, NoPressureGivesZeroUsage) {
  record().psd = 0;
  RunSteps();
  EXPECT_EQ(record().UFl, 0);
  EXPECT_EQ(record().Pl, 2);
}

TEST_F(LateralPressure, EachFieldUsesItsOwnDesignStress) {
  record().Sigx1 = 0;
  record().Sigy1 = 0;
  record().Sigy3 = 0;
  record().Tau = 0;
  RunSteps();
  EXPECT_EQ(record().Sigxs, -50);
  EXPECT_NEAR(record().work.etaPl1, 0.15, 0.005);
  EXPECT_NEAR(record().work.etaPl2, 0.31, 0.005);
  EXPECT_EQ(record().Pl, 2);
  EXPECT_NEAR(record().prd, 1.39, 0.005);
  EXPECT_NEAR(record().UFl, 0.036, 0.0005);
}

TEST_F(LateralPressure, WithoutInPlaneStressTheFieldCarriesItsFullResistance) {
  auto& c = record();
  c.Sigx1 = 0;
  c.Sigx2 = 0;
  c.Sigy1 = 0;
  c.Sigy3 = 0;
  c.Tau = 0;
  RunSteps();
  EXPECT_EQ(c.work.etaPl1, 0);
  EXPECT_EQ(c.work.etaPl2, 0);
  // Psi_x = Psi_y = 1: prd = 4 fyp / gm (t/s)^2 (1 + (s/lv)^2).
  const double expected = (4 * 355.0 / 1.15f) * std::pow(20.0 / 600, 2) * (1 + std::pow(600.0 / 3000, 2));
  EXPECT_EQ(c.prd, static_cast<float>(expected));
}

TEST_F(LateralPressure, ShearAtTheYieldLimitReportsBothEquationsForBothFields) {
  record().Tau = 205;  // above fyp / sqrt(3) = 204.96
  RunSteps();
  const auto all = messages();
  const std::vector<std::string> pressure(all.end() - 4, all.end());
  EXPECT_EQ(pressure, (std::vector<std::string>{
                          " Neg root for plate: 1 , ref eq 6.80 ", " Neg root for plate: 1 , ref eq 6.81 ",
                          " Neg root for plate: 2 , ref eq 6.80 ", " Neg root for plate: 2 , ref eq 6.81 "}));
  EXPECT_EQ(session.LateralPressureError, 1);
}

TEST_F(LateralPressure, FieldTwoTakesItsExponentFromTheSpanAndItsResistanceFromLv2) {
  record().lv2 = 1500;
  RunSteps();
  const auto shorter = record();
  record().lv2 = 3000;
  RunSteps();
  const auto equal = record();
  // The buckling utilisation of field 2 does not follow lv2 ...
  EXPECT_EQ(shorter.work.etaPl2, equal.work.etaPl2);
  // ... but its resistance to pressure does, so field 1 now governs.
  EXPECT_EQ(shorter.Pl, 1);
}

// Mean stresses whose equivalent stress lies above fyp leave the field no resistance: its prd
// comes out zero or negative, and psd / prd in absolute value would look like a small, passing
// usage factor. Such a field fails under any pressure, on either side, and governs.
struct NoResistanceCase {
  const char* name;
  double Sigx1;
  float Sigx2;
  double psd;
  std::int16_t failingField;
};

class LateralPressureWithoutResistance : public LateralPressure,
                                         public ::testing::WithParamInterface<NoResistanceCase> {};

TEST_P(LateralPressureWithoutResistance, FailsTheFieldInsteadOfPassingIt) {
  const auto& k = GetParam();
  auto& c = record();
  TransverseTensionAgainst(k.Sigx1, k.Sigx2);
  c.psd = k.psd;
  RunSteps();
  EXPECT_EQ(session.LateralPressureError, 0);  // no negative root: the roots are sound
  EXPECT_LE(c.prd, 0);
  EXPECT_FALSE(c.UFl <= 1) << c.UFl;
  EXPECT_EQ(c.Pl, k.failingField);
  EXPECT_EQ(c.work.runFailure, "Calculation error: the lateral-pressure resistance prd of plate field " +
                                   std::to_string(k.failingField) +
                                   " is zero or negative: the plate field fails under the pressure");
}

INSTANTIATE_TEST_SUITE_P(
    MeanStressAboveYield, LateralPressureWithoutResistance,
    ::testing::Values(
        // Sxm = -250, Sym = 250: sigma_jm 433 > fyp in both fields; the tie goes to field 2.
        NoResistanceCase{"BothFieldsStiffenerSide", -250, -250, 0.05, 2},
        NoResistanceCase{"BothFieldsPlateSide", -250, -250, -0.05, 2},
        // Sigxs = -75: field 1 (Sxm -162.5) is beyond yield, field 2 (Sxm 12.5) is not.
        NoResistanceCase{"OnlyFieldOne", -250, 100, 0.05, 1},
        NoResistanceCase{"OnlyFieldTwo", 100, -250, 0.05, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LateralPressure, AFieldWithoutResistanceUnderNoPressureIsNoFailure) {
  auto& c = record();
  TransverseTensionAgainst(-250, -250);
  c.psd = 0;
  RunSteps();
  EXPECT_LE(c.prd, 0);
  EXPECT_EQ(c.UFl, 0);
  EXPECT_TRUE(c.work.runFailure.empty());
}

TEST_F(LateralPressure, AFieldWithoutResistanceFailsTheRunAndShowsNoPassingFactor) {
  TransverseTensionAgainst(-250, -250);
  Calculate(session);
  EXPECT_EQ(session.CalculationError, 1);
  EXPECT_TRUE(RunHasError(session));
  ASSERT_FALSE(messages().empty());
  EXPECT_EQ(messages().back(),
            "Calculation error: the lateral-pressure resistance prd of plate field 2 is zero or negative: the plate "
            "field fails under the pressure");
  const char* label = view.wasWritten("oufpl") ? "oufpl" : "oufpl2";
  EXPECT_EQ(view.control(label).text, "-");
  EXPECT_EQ(view.control(label).backColor, platform::BackColor::LightRed);
}

// The exponent c = 2 - w / lv1 of field 1 has no lower bound: a field at least twice as wide as
// lv1 is long (only a batch entry, whose lv1 is not clamped to s1) gives c <= 0, where the buckling
// utilisation has no meaning (c = -0.4 would give a smaller utilisation than lv1 = s1 does). The
// run fails and names it; field 2 is checked as before.
class FieldOneExponent : public LateralPressure, public ::testing::WithParamInterface<double> {};

TEST_P(FieldOneExponent, ZeroOrNegativeFailsTheRun) {
  auto& c = record();
  c.lv1 = GetParam();
  RunSteps();
  EXPECT_TRUE(std::isnan(c.work.etaPl1)) << c.work.etaPl1;
  EXPECT_NEAR(c.work.etaPl2, 0.37, 0.005);
  EXPECT_EQ(c.work.runFailure,
            "Calculation error: plate field 1 is at least twice as wide as lv1 is long: the exponent c of its "
            "buckling utilisation is zero or negative");
}

INSTANTIATE_TEST_SUITE_P(HalfTheWidthAndBelow, FieldOneExponent, ::testing::Values(300.0, 250.0, 150.0));

TEST_F(LateralPressure, FieldOneJustLongerThanHalfItsWidthIsChecked) {
  record().lv1 = 400;  // c = 0.5
  RunSteps();
  EXPECT_TRUE(std::isfinite(record().work.etaPl1));
  EXPECT_TRUE(record().work.runFailure.empty());
}

}  // namespace
}  // namespace stiffener
