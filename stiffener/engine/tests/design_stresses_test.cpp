#include <gtest/gtest.h>

#include "stiffener/engine/check_steps.h"
#include "stiffener/engine/tests/support/check_fixture.h"

namespace stiffener {
namespace {

using test_support::CheckFixture;

struct DesignStressCase {
  const char* name;
  double Sigx1;
  float Sigx2;
  double Sigy1;
  float Sigy3;
  std::int16_t profileType;
  double B;
  // expected
  double Sigxs, SigyGov;
  float SigyOther;
  double Sigys;
  float SigysComp;
  double SigxPl1, SigxPl2, sPl1;
  float sPl2;
};

class DesignStresses : public CheckFixture, public ::testing::WithParamInterface<DesignStressCase> {};

TEST_P(DesignStresses, FollowTheStressCourseAcrossFieldsAndSpan) {
  const auto& k = GetParam();
  auto& c = record();
  c.Sigx1 = k.Sigx1;
  c.Sigx2 = k.Sigx2;
  c.Sigy1 = k.Sigy1;
  c.Sigy3 = k.Sigy3;
  c.ProfileType = k.profileType;
  c.B = k.B;

  ComputeDesignStresses(session);

  EXPECT_EQ(c.work.s, 600);
  EXPECT_EQ(c.s1s2, 1200);
  EXPECT_EQ(c.work.lv, 3000);
  EXPECT_DOUBLE_EQ(c.Sigxs, k.Sigxs);
  EXPECT_EQ(c.work.SigyGov, k.SigyGov);
  EXPECT_EQ(c.work.SigyOther, k.SigyOther);
  EXPECT_DOUBLE_EQ(c.Sigys, k.Sigys);
  EXPECT_EQ(c.work.SigysComp, k.SigysComp);
  EXPECT_DOUBLE_EQ(c.work.SigxPl1, k.SigxPl1);
  EXPECT_DOUBLE_EQ(c.work.SigxPl2, k.SigxPl2);
  EXPECT_EQ(c.work.sPl1, k.sPl1);
  EXPECT_EQ(c.work.sPl2, k.sPl2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DesignStresses,
    ::testing::Values(
        // y1 = -30, y2 = -15: the more compressive one.
        DesignStressCase{"Defaults", -100, -100, -30, -30, 1, 90, -100, -30, -30, -30, -30, -100, -100, 600, 600},
        DesignStressCase{"BothTensile", -100, -100, 40, 10, 1, 90, -100, 40, 10, 25, 0, -100, -100, 600, 600},
        // Not both above 0: the smaller governs, both >= 0 gives the mean.
        DesignStressCase{"ZeroAndTensile", -100, -100, 0, 20, 1, 90, -100, 0, 20, 10, 0, -100, -100, 600, 600},
        DesignStressCase{"TensionInField1", 50, -100, -30, -30, 1, 90, -25, -30, -30, -30, -30, -25, -100, 600, 600},
        // y1 = -30 + 0.5 * 600 * (10 + 30) / 3000 = -26 against y2 = -15.
        DesignStressCase{"CompressionAndTension", -100, -100, 10, -30, 1, 90, -100, -30, 10, -26, -26, -100, -100,
                         600, 600},
        // RHS covering the whole spacing: the fields keep a width of 1.
        DesignStressCase{"RhsCoversTheFields", -100, -100, -30, -30, 7, 600, -100, -30, -30, -30, -30, -100, -100, 1,
                         1},
        DesignStressCase{"RhsLeavesTheRest", -100, -100, -30, -30, 9, 100, -100, -30, -30, -30, -30, -100, -100, 500,
                         500}),
    [](const auto& info) { return std::string(info.param.name); });

using ClampLv = CheckFixture;

TEST_F(ClampLv, CorrectsOneBoundPerRunAndTellsTheUser) {
  auto& c = record();
  c.lv1 = 500;
  c.lv2 = 4000;

  ClampLvDistances(session);
  EXPECT_EQ(c.lv1, 600);
  EXPECT_EQ(c.lv2, 4000);  // waits for the next run
  EXPECT_EQ(view.control("ilv1").text, "600");
  EXPECT_EQ(view.focused(), "ilv1");
  ASSERT_EQ(messages(), std::vector<std::string>{" s1 <= lv1 <= l  "});
  // The box is written, then focused, then the message shown.
  ASSERT_EQ(view.log().size(), 2u);
  EXPECT_EQ(view.log()[0].what, "text");
  EXPECT_EQ(view.log()[1].what, "focus");

  ClampLvDistances(session);
  EXPECT_EQ(c.lv2, 3000);
  EXPECT_EQ(view.control("ilv2").text, "3000");
  EXPECT_EQ(view.focused(), "ilv2");
  EXPECT_EQ(messages(), (std::vector<std::string>{" s1 <= lv1 <= l  ", " s2 <= lv2 <= l  "}));

  ClampLvDistances(session);
  EXPECT_EQ(messages().size(), 2u);
}

TEST_F(ClampLv, BoundsAreInclusiveAndTestedInOrder) {
  auto& c = record();
  c.lv1 = 600;  // = s1: admissible
  c.lv2 = 3000; // = l: admissible
  ClampLvDistances(session);
  EXPECT_TRUE(messages().empty());

  c.lv1 = 3500;
  c.lv2 = 100;
  ClampLvDistances(session);
  EXPECT_EQ(c.lv1, 3000);
  EXPECT_EQ(c.lv2, 100);
  EXPECT_EQ(messages(), std::vector<std::string>{" s1 <= lv1 <= l  "});
}

}  // namespace
}  // namespace stiffener
