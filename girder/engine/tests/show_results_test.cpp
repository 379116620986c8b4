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

// Each label shows its own quantity: every value below is different, so a label wired to a
// neighbouring quantity or to another pattern shows the wrong text.
TEST_F(ShowResultsTest, EveryLabelShowsItsOwnQuantity) {
  auto& c = record();
  c.lkRecommended = 4321.4f;
  c.Sigxs = -87.62f;
  c.p0 = 0.01234;
  c.le = 1111.13;
  c.M1gRd = 101.23;
  c.M1pRd = 202.37;
  c.M2gRd = 303.41;
  c.M2pRd = 404.58f;
  c.M1gSd = 11.12;
  c.M2gSd = 22.29;
  c.M1pSd = 33.31;
  c.M2pSd = 44.47f;
  c.NRd = 5555.51;
  c.NSd = 666.68;
  c.NkpRd = 777.71;
  c.NkgRd = 888.88;
  c.zStar = 0.01234;
  c.VSd = 99.91;
  c.VRd = 1234.56f;
  c.UF1p = 0.11;
  c.UF1g = 0.22;
  c.UF2p = 0.33;
  c.UF2g = 0.44f;
  c.UF1v = 0.12f;
  ShowResults(session);
  const struct {
    const char* label;
    const char* text;
  } expected[] = {{"olk", "4321"},     {"ostsigxs", "-87.6"}, {"op0", "0.012"},    {"le", "1111.1"},
                  {"om1grd", "101.2"}, {"om1prd", "202.4"},   {"om2grd", "303.4"}, {"om2prd", "404.6"},
                  {"om1gsd", "11.1"},  {"om2gsd", "22.3"},    {"om1psd", "33.3"},  {"om2psd", "44.5"},
                  {"onrd", "5555.5"},  {"onsd", "666.7"},     {"onkprd", "777.7"}, {"onksrd", "888.9"},
                  {"oz", "12.3"},      {"ovsd", "99.9"},      {"ovrd", "1234.6"},  {"ouf1p", "0.11"},
                  {"ouf1g", "0.22"},   {"ouf2p", "0.33"},     {"ouf2g", "0.44"},   {"ouf1v", "0.12"}};
  for (const auto& e : expected) EXPECT_EQ(view.control(e.label).text, e.text) << e.label;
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
