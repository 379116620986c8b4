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

TEST_F(CalculateRun, AFailedRunLeavesNoResultOfTheRunBefore) {
  Calculate(session);
  ASSERT_EQ(view.control("ouf1s").text, "0.76");
  record().ProfileType = 12;  // no such section
  Calculate(session);
  EXPECT_EQ(session.CalculationError, 1);
  EXPECT_TRUE(MessageStartsWith("Calculation error: unknown profile type 12"));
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
