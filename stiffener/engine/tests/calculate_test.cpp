#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "stiffener/engine/calculate.h"
#include "stiffener/engine/check_steps.h"
#include "stiffener/engine/tests/support/check_fixture.h"

namespace stiffener {
namespace {

using platform::BackColor;

class CalculateRun : public test_support::CheckFixture {
 protected:
  bool MessageStartsWith(const std::string& prefix) const {
    for (const auto& m : notifier.texts())
      if (m.rfind(prefix, 0) == 0) return true;
    return false;
  }
};

TEST_F(CalculateRun, DefaultCaseChainsTheStepsIntoTheBucklingOutput) {
  Calculate(session);
  const auto& c = record();
  // The effective width of the chain, 576.4258, carried into the section.
  EXPECT_EQ(c.se, 576.4258f);
  EXPECT_NEAR(c.Ie, 57644985, 0.5);
  EXPECT_NEAR(c.Wep, 2080187, 0.5);
  EXPECT_DOUBLE_EQ(c.NSd, 1477.2);
  EXPECT_EQ(c.zStar, 0);
  EXPECT_FALSE(RunHasError(session));
  EXPECT_TRUE(messages().empty());
  EXPECT_TRUE(view.control("fr4").visible);
  EXPECT_FALSE(view.control("fr5").visible);
  EXPECT_TRUE(view.control("frz").visible);
  EXPECT_FALSE(view.control("Error_04").visible);
  EXPECT_EQ(view.control("se").text, "576.4");
  EXPECT_EQ(view.control("onsd").text, "1477.2");
  EXPECT_EQ(view.control("ouf1s").backColor, BackColor::White);
}

TEST_F(CalculateRun, OptimisationRunsOnlyForAContinuousStiffener) {
  record().ZStarOptimize = 1;
  Calculate(session);
  EXPECT_NE(record().zStar, 0);
  EXPECT_EQ(view.control("oz").text, "9.0");

  record().Sniped = 1;
  Calculate(session);
  EXPECT_DOUBLE_EQ(record().zStar, record().zp / 1000);
  EXPECT_FALSE(view.control("frz").visible);
}

TEST_F(CalculateRun, TheWindowRunClampsLvWhileABatchEntryIsCheckedAsItStands) {
  record().lv1 = 500;
  RunCheck(session, CheckRun::BatchEntry);
  EXPECT_EQ(record().lv1, 500);
  EXPECT_TRUE(messages().empty());
  EXPECT_FALSE(view.wasWritten("frz"));
  EXPECT_TRUE(view.wasWritten("ouf1s"));

  Calculate(session);
  EXPECT_EQ(record().lv1, 600);
  EXPECT_EQ(messages(), std::vector<std::string>{" s1 <= lv1 <= l  "});
  EXPECT_EQ(record().work.lv, 1800);  // the corrected value enters the run
}

TEST_F(CalculateRun, NegativeRootsAreReportedInStepOrderAndTheRunCompletes) {
  record().Tau = 205;
  Calculate(session);
  const auto shown = messages();
  ASSERT_EQ(shown.size(), 7u);
  EXPECT_EQ(shown[0], " Ctau neg root for plate: 1 , ref eq 6.119 ");
  EXPECT_EQ(shown[1], " Ctau neg root for plate: 2 , ref eq 6.119 ");
  EXPECT_EQ(shown[2], " Neg root for plate: 1 , ref eq 6.80 ");
  EXPECT_EQ(shown[5], " Neg root for plate: 2 , ref eq 6.81 ");
  // Both fields lost their pressure resistance: psd / prd has no value, and the run fails.
  EXPECT_EQ(record().prd, 0);
  EXPECT_EQ(shown[6].rfind("Calculation error: ", 0), 0u);
  EXPECT_EQ(session.CalculationError, 1);
  EXPECT_EQ(view.control("oufpl").backColor, BackColor::LightRed);
  EXPECT_EQ(session.EffectiveWidthError, 1);
  EXPECT_EQ(session.LateralPressureError, 1);
  EXPECT_TRUE(view.control("Error_04").visible);
  EXPECT_TRUE(view.control("ERROR_05").visible);
}

TEST_F(CalculateRun, ANonFiniteResultSetsTheErrorStateAndNeverShowsAPassingUsageFactor) {
  record().s1 = 0;
  record().s2 = 0;
  record().lv1 = record().lv2 = 0;
  RunCheck(session, CheckRun::BatchEntry);
  EXPECT_EQ(session.CalculationError, 1);
  EXPECT_TRUE(RunHasError(session));
  // The steps' own negative-root messages come first; the failure is told once, last.
  ASSERT_FALSE(messages().empty());
  EXPECT_EQ(messages().back(), "Calculation error: the design stress Sigxs has no finite value");
  EXPECT_TRUE(view.control("Error_04").visible);
  EXPECT_EQ(view.control("ouf1s").text, "-");
  EXPECT_EQ(view.control("ouf1s").backColor, BackColor::LightRed);
}

TEST_F(CalculateRun, NoUsageFactorOfAFailedCalculationPasses) {
  // A negative plate thickness (warned, then used) leaves the radius of gyration without value;
  // the slenderness that follows has none either, and the usage factors that come out are
  // numbers without meaning. Whichever frame shows them, none may pass on white.
  record().t = -20;
  record().psd = 0.3;
  Calculate(session);
  ASSERT_EQ(session.CalculationError, 1);
  ASSERT_EQ(messages(), std::vector<std::string>{"Calculation error: the radius of gyration ie has no finite value"});
  int shown = 0;
  for (const char* label : {"ouf1s", "ouf1p", "ouf2s", "ouf2p", "oufpl", "ouf1", "ouf2", "oufpl2"}) {
    if (!view.wasWritten(label)) continue;
    ++shown;
    EXPECT_EQ(view.control(label).backColor, BackColor::LightRed) << label << " " << view.control(label).text;
  }
  EXPECT_GE(shown, 3);
}

class DivisionByZero;

struct SwallowedDivision {
  const char* name;
  void (*degenerate)(DivisionByZero& fixture, StiffenerCase& c);
  const char* message;
};

class DivisionByZero : public test_support::CheckFixture, public ::testing::WithParamInterface<SwallowedDivision> {
 public:
  using test_support::CheckFixture::SelectProfile;
};

// A zero that the boxes warn about but store: the infinity it gives would vanish into a
// slenderness of 0 or a lower bound, and a usage factor that looks sound would come out. The
// run fails instead, says where, and shows no usage factor.
TEST_P(DivisionByZero, FailsTheRunInsteadOfVanishingIntoASoundLookingResult) {
  GetParam().degenerate(*this, record());
  Calculate(session);
  EXPECT_EQ(session.CalculationError, 1);
  EXPECT_EQ(messages(), std::vector<std::string>{GetParam().message});
  EXPECT_TRUE(view.control("Error_04").visible);
  for (const char* label : {"ouf1s", "ouf1p", "ouf2s", "ouf2p"}) {
    EXPECT_EQ(view.control(label).text, "-") << label;
    EXPECT_EQ(view.control(label).backColor, BackColor::LightRed) << label;
  }
}

INSTANTIATE_TEST_SUITE_P(
    ZeroDivisors, DivisionByZero,
    ::testing::Values(
        SwallowedDivision{"TorsionalBucklingLength", [](DivisionByZero&, StiffenerCase& c) { c.lt = 0; },
                          "Calculation error: the torsional buckling stress fET has no positive finite value"},
        SwallowedDivision{"GirderLength", [](DivisionByZero&, StiffenerCase& c) { c.Lg = 0; },
                          "Calculation error: the shear buckling coefficient kg has no finite value"},
        // A U profile as high as its wall is thick, under a girder shorter than 1.4 s.
        SwallowedDivision{"WebHeight",
                          [](DivisionByZero& f, StiffenerCase& c) {
                            f.SelectProfile(8, 8, 100, 8, 0);
                            c.Lg = 600;
                          },
                          "Calculation error: the factor C0 of the equivalent lateral pressure has no finite value"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CalculateRun, AFailedRunLeavesNoResultOfTheRunBefore) {
  Calculate(session);
  ASSERT_EQ(view.control("ouf1s").text, "0.76");
  record().ProfileType = 12;  // no such section
  Calculate(session);
  EXPECT_EQ(session.CalculationError, 1);
  EXPECT_TRUE(MessageStartsWith("Calculation error: the profile type 12 is unknown"));
  for (const char* label : {"ouf1s", "ouf1p", "ouf2s", "ouf2p", "onsd", "se", "opl"})
    EXPECT_EQ(view.control(label).text, "-") << label;
  EXPECT_EQ(view.control("ouf2s").backColor, BackColor::LightRed);

  record().ProfileType = 1;
  Calculate(session);
  EXPECT_EQ(session.CalculationError, 0);
  EXPECT_FALSE(view.control("Error_04").visible);
  EXPECT_EQ(view.control("ouf1s").text, "0.76");
}

TEST_F(CalculateRun, AxialForceAtTheEulerForceFailsTheMember) {
  auto& c = record();
  c.ManualContinuous = 1;
  c.lkc = 30000;  // NE about 133 kN against NSd 1477 kN
  c.ZStarOptimize = 1;
  c.psd = 0.3;
  Calculate(session);
  EXPECT_GE(c.NSd, c.work.NE);
  EXPECT_EQ(session.CalculationError, 1);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_NE(messages()[0].find("Euler force NE = "), std::string::npos) << messages()[0];
  EXPECT_NE(messages()[0].find("NSd = 1477.2 kN"), std::string::npos) << messages()[0];
  for (const char* label : {"ouf1s", "ouf1p", "ouf2s", "ouf2p"}) {
    EXPECT_EQ(view.control(label).backColor, BackColor::LightRed) << label;
    EXPECT_EQ(view.control(label).text, "-") << label;
  }
  EXPECT_TRUE(view.control("Error_04").visible);
  EXPECT_EQ(c.zStar, 0);  // no eccentricity rescues it
}

TEST_F(CalculateRun, AnUnusableBucklingLengthNeverReplacesTheSavedOne) {
  auto& c = record();
  c.lkc = 2800;
  c.Iy = -1e12;  // makes the section moduli meaningless
  Calculate(session);
  EXPECT_EQ(session.CalculationError, 1);
  EXPECT_TRUE(std::isfinite(c.lkc));
}

}  // namespace
}  // namespace stiffener
