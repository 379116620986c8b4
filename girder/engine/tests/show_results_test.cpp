#include <gtest/gtest.h>

#include <cmath>

#include "girder/engine/check_steps.h"
#include "support/girder_fixture.h"

namespace girder {
namespace {

using platform::BackColor;

class ShowResultsTest : public test_support::GirderFixture {};

TEST_F(ShowResultsTest, UsageFactorColourFollowsTheUnroundedValue) {
  struct Case {
    double uf;
    const char* text;
    BackColor colour;
  };
  for (const Case k : {Case{1.0, "1.00", BackColor::White}, Case{1.004, "1.00", BackColor::LightRed},
                       Case{0.3, "0.30", BackColor::White}, Case{NAN, "-", BackColor::LightRed}}) {
    record().UF1p = k.uf;
    record().UF2g = static_cast<float>(k.uf);
    ShowResults(session);
    EXPECT_EQ(view.control("ouf1p").text, k.text);
    EXPECT_EQ(view.control("ouf1p").backColor, k.colour) << k.uf;
    EXPECT_EQ(view.control("ouf2g").backColor, k.colour) << k.uf;
  }
}

TEST_F(ShowResultsTest, ShearUsageFactorHasThreeColoursAndTheNote) {
  const std::string note = "UF > 0.50 additional control needed, ref ch 12.2.7/12.2.8";
  struct Case {
    float uf;
    BackColor colour;
    bool noted;
  };
  for (const Case k : {Case{0.5f, BackColor::White, false}, Case{0.51f, BackColor::LightMagenta, true},
                       Case{1.0f, BackColor::LightMagenta, true}, Case{1.2f, BackColor::LightRed, true}}) {
    record().UF1v = k.uf;
    ShowResults(session);
    EXPECT_EQ(view.control("ouf1v").backColor, k.colour) << k.uf;
    EXPECT_EQ(view.control("shearnote").text, k.noted ? note : "") << k.uf;
  }
  EXPECT_EQ(view.control("ouf1v").text, "1.20");
}

TEST_F(ShowResultsTest, ValuesInTheirPatterns) {
  auto& c = record();
  c.zStar = 0.05;
  c.NSd = -123.45;
  c.p0 = 0.0166;
  c.lkRecommended = 3427.88f;
  c.le = 1185.62;
  ShowResults(session);
  EXPECT_EQ(view.control("oz").text, "50.0");
  EXPECT_EQ(view.control("onsd").text, "-123.5");
  EXPECT_EQ(view.control("op0").text, "0.017");
  EXPECT_EQ(view.control("olk").text, "3428");
  EXPECT_EQ(view.control("le").text, "1185.6");
  EXPECT_FALSE(view.control("calcerror").visible);
  session.DecimalSeparatorFlag = 1;
  ShowResults(session);
  EXPECT_EQ(view.control("le").text, "1185,6");
}

TEST_F(ShowResultsTest, AFailedRunPassesNoUsageFactor) {
  record().UF1g = 0.2;
  record().UF1v = 0.1f;
  session.CalculationError = 1;
  session.CalculationFailure = "Calculation error: something";
  ShowResults(session);
  EXPECT_EQ(view.control("ouf1g").backColor, BackColor::LightRed);
  EXPECT_EQ(view.control("ouf1v").backColor, BackColor::LightRed);
  EXPECT_TRUE(view.control("calcerror").visible);
  EXPECT_EQ(view.control("calcerror").text, "Calculation error: something");
}

}  // namespace
}  // namespace girder
