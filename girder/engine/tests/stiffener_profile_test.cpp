#include <gtest/gtest.h>

#include "girder/engine/stiffener_profile.h"
#include "stiffener/engine/profile_type.h"
#include "support/girder_fixture.h"

namespace girder {
namespace {

namespace pt = stiffener::profile_type;
using test_support::GirderFixture;
using test_support::Near;

class StiffenerProfileTest : public GirderFixture {
 protected:
  StiffenerProfileTest() {
    record().s = 600;
    record().t = 20;
  }
};

TEST_F(StiffenerProfileTest, AngleFromTheCatalogueWithItsPlateStrip) {
  ASSERT_EQ(SelectStiffenerProfile(session, pt::LTable), ProfileSelection::Applied);
  EXPECT_EQ(view.control("stiffenerprof").text, "L 200x90x9.0x14.0");
  EXPECT_EQ(record().stiffener.As, 2934.0f);
  EXPECT_TRUE(Near(record().work.es, 135.94, 1e-4));
  EXPECT_TRUE(Near(record().work.I0, 1.2036e7, 1e-4));
  EXPECT_EQ(record().work.S, 14934.0f);
  EXPECT_TRUE(Near(record().zp, 28.67, 2e-4));
  EXPECT_TRUE(Near(record().stiffener.Is, 6.2652e7, 1e-4));
}

TEST_F(StiffenerProfileTest, WorkedSections) {
  struct Case {
    int type;
    double H, B, tw, tf;
    const char* designation;
    float As;
    double es, I0, zs, Is;
  };
  const Case cases[] = {
      {pt::FlatBarBuiltUp, 200, 0, 12, 0, "Fb 200x12.0", 2400, 100, 8.0e6, 18.33, 3.2600e7},
      {pt::IBuiltUp, 300, 150, 8, 12, "Built-up: I 300x150x8.0x12.0", 5808, 150, 8.8709e7, 52.18, 1.8930e8},
      {pt::RHS, 150, 100, 6, 0, "RHS 150x100x6.0", 2856, 75, 8.8525e6, 0, 2.5920e7},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.designation);
    SelectStiffener(k.type, k.H, k.B, k.tw, k.tf);
    EXPECT_EQ(view.control("stiffenerprof").text, k.designation);
    EXPECT_EQ(record().stiffener.As, k.As);
    EXPECT_TRUE(Near(record().work.es, k.es, 1e-6));
    EXPECT_TRUE(Near(record().work.I0, k.I0, 1e-4));
    if (k.zs != 0) {
      EXPECT_TRUE(Near(record().zp, k.zs, 2e-4));
    }
    EXPECT_TRUE(Near(record().stiffener.Is, k.Is, 1e-4));
  }
}

TEST_F(StiffenerProfileTest, FlatBarTableGivesTheBuiltUpValues) {
  ASSERT_EQ(SelectStiffenerProfile(session, pt::FlatBarTable), ProfileSelection::Applied);
  EXPECT_EQ(record().stiffener.As, 2400.0f);
  EXPECT_TRUE(Near(record().stiffener.Is, 3.2600e7, 1e-4));
}

TEST_F(StiffenerProfileTest, RhsKeepsItsFlangeThickness) {
  SelectStiffener(pt::RHS, 150, 100, 6, 7.5);
  EXPECT_EQ(record().stiffener.tf, 7.5f);
}

TEST_F(StiffenerProfileTest, LeavesTheGirdersThicknessAndYieldStrength) {
  record().governingThickness = 21;
  record().fyg = 333;
  SelectStiffener(pt::FlatBarBuiltUp, 100, 0, 8, 0);
  EXPECT_EQ(record().governingThickness, 21.0f);
  EXPECT_EQ(record().fyg, 333.0f);
}

TEST_F(StiffenerProfileTest, BulbFlatDimensionsAreSharedWithTheGirder) {
  record().c = 1;
  record().r = 10;
  ASSERT_EQ(SelectStiffenerProfile(session, pt::HPTable), ProfileSelection::Applied);
  EXPECT_EQ(record().c, 26);
  EXPECT_EQ(record().r, 8);
  EXPECT_EQ(record().stiffener.B, 31);
  EXPECT_TRUE(Near(record().stiffener.tf, 20.4545, 1e-5));
  EXPECT_TRUE(Near(record().stiffener.As, 2250, 1e-6));  // the catalogue area, back up to rounding
  EXPECT_EQ(view.control("stiffenerprof").text, "HP 200x9.0");
}

TEST_F(StiffenerProfileTest, RowsAreTheStiffenersOwn) {
  record().girder.catalogueRow.L = 0;
  record().girder.H = 600;
  record().stiffener.catalogueRow.L = 1;
  ASSERT_EQ(SelectStiffenerProfile(session, pt::LTable), ProfileSelection::Applied);
  EXPECT_EQ(record().stiffener.H, 150);
  EXPECT_EQ(record().girder.H, 600);
  EXPECT_EQ(record().girder.catalogueRow.L, 0);
}

}  // namespace
}  // namespace girder

#include "girder/engine/calculate.h"

namespace girder {
namespace {

TEST_F(StiffenerProfileTest, TheStripFollowsSpacingAndThicknessInEveryCalculation) {
  SelectGirder(pt::TBuiltUp, 600, 200, 12, 20);
  SelectStiffener(pt::FlatBarBuiltUp, 200, 0, 12, 0);
  record().s = 700;
  record().t = 15;
  Calculate(session);
  const double Is = record().stiffener.Is;
  SelectStiffener(pt::FlatBarBuiltUp, 200, 0, 12, 0);  // as a fresh selection gives it
  EXPECT_EQ(record().stiffener.Is, Is);
}

}  // namespace
}  // namespace girder
