#include <gtest/gtest.h>

#include <cmath>

#include "girder/engine/girder_profile.h"
#include "stiffener/engine/profile_type.h"
#include "support/girder_fixture.h"

namespace girder {
namespace {

namespace pt = stiffener::profile_type;
using test_support::GirderFixture;
using test_support::Near;

class GirderProfileTest : public GirderFixture {};

TEST_F(GirderProfileTest, AngleFromTheCatalogue) {
  record().girder.catalogueRow.L = 0;
  ASSERT_EQ(SelectGirderProfile(session, pt::LTable), ProfileSelection::Applied);
  const auto& g = record().girder;
  EXPECT_EQ(view.control("girderprof").text, "L 200x90x9.0x14.0");
  EXPECT_EQ(g.H, 200);
  EXPECT_EQ(g.hw, 186);
  EXPECT_EQ(g.Aw, 1674);
  EXPECT_EQ(g.Af, 1260.0f);
  EXPECT_EQ(g.A, 2934);
  EXPECT_TRUE(Near(g.g, 23.03, 1e-3));
  EXPECT_TRUE(Near(g.zc, 135.94, 1e-4));
  EXPECT_TRUE(Near(g.Iy, 1.2036e7, 1e-4));
  EXPECT_TRUE(Near(g.Iz, 2.0297e6, 1e-4));
  EXPECT_TRUE(Near(g.webRatio, 20.67, 1e-3));
  EXPECT_TRUE(Near(g.flangeRatio, 5.79, 1e-3));
  EXPECT_EQ(record().governingThickness, 14.0f);
}

TEST_F(GirderProfileTest, TeeAndBuiltUpAngleOfTheSameDimensions) {
  ASSERT_EQ(SelectGirderProfile(session, pt::TTable), ProfileSelection::Applied);
  EXPECT_EQ(view.control("girderprof").text, "T 200x90x9.0x14.0");
  EXPECT_TRUE(Near(record().girder.Iz, 8.505e5, 1e-6));  // no offset of the flange
  EXPECT_TRUE(Near(record().girder.flangeRatio, 2.89, 2e-3));
  SelectGirder(pt::LBuiltUp, 200, 90, 9, 14);
  EXPECT_EQ(view.control("girderprof").text, "Built-up: L 200x90x9.0x14.0");
}

TEST_F(GirderProfileTest, GoverningThicknessOfBuiltUpTees) {
  SelectGirder(pt::TBuiltUp, 600, 200, 16, 12);
  EXPECT_EQ(record().governingThickness, 16.0f);
  SelectGirder(pt::TBuiltUp, 600, 200, 12, 12);
  EXPECT_EQ(record().governingThickness, 12.0f);
}

TEST_F(GirderProfileTest, FlatBarTableAndBuiltUpAgree) {
  record().girder.flangeRatio = 3.5f;
  ASSERT_EQ(SelectGirderProfile(session, pt::FlatBarTable), ProfileSelection::Applied);
  const auto fromTable = record().girder;
  SelectGirder(pt::FlatBarBuiltUp, 200, 0, 12, 0);
  for (const GirderSection* g : {&fromTable, static_cast<const GirderSection*>(&record().girder)}) {
    EXPECT_EQ(g->A, 2400);
    EXPECT_TRUE(Near(g->g, 18.84, 1e-9));
    EXPECT_EQ(g->zc, 100);
    EXPECT_EQ(g->Iy, 8.0e6);
    EXPECT_EQ(g->Iz, 2.88e4);
    EXPECT_TRUE(Near(g->webRatio, 16.67, 1e-3));
    EXPECT_EQ(g->flangeRatio, 3.5f);  // a flat bar has no flange
    EXPECT_EQ(g->Af, 0.0f);
  }
  EXPECT_EQ(view.control("girderprof").text, "Fb 200x12.0");
}

TEST_F(GirderProfileTest, RectangularHollowSectionKeepsWhatItDoesNotCompute) {
  SelectGirder(pt::FlatBarBuiltUp, 200, 0, 12, 0);  // Iz, Aw, Af of a flat bar
  SelectGirder(pt::RHS, 300, 200, 10, 99);
  const auto& g = record().girder;
  EXPECT_EQ(view.control("girderprof").text, "RHS 300x200x10.0");
  EXPECT_EQ(g.tf, 10);
  EXPECT_EQ(g.hw, 280);
  EXPECT_EQ(g.A, 9600);
  EXPECT_TRUE(Near(g.g, 75.36, 1e-9));
  EXPECT_EQ(g.zc, 150);
  EXPECT_TRUE(Near(g.Iy, 1.2072e8, 1e-12));
  EXPECT_EQ(g.webRatio, 28);
  EXPECT_EQ(g.flangeRatio, 18.0f);
  EXPECT_EQ(g.Iz, 2.88e4);
  EXPECT_EQ(g.Aw, 2400);
}

TEST_F(GirderProfileTest, UProfileIsOpenTowardsThePlate) {
  SelectGirder(pt::UProfile, 300, 200, 10, 55);
  const auto& g = record().girder;
  EXPECT_EQ(view.control("girderprof").text, "U 300x200x10.0");
  EXPECT_EQ(g.tf, 10);
  EXPECT_EQ(g.hw, 290);
  EXPECT_EQ(g.A, 7800);
  EXPECT_TRUE(Near(g.g, 61.23, 1e-4));
  EXPECT_TRUE(Near(g.zc, 183.46, 1e-4));
  EXPECT_TRUE(Near(g.Iy, 7.4127e7, 1e-4));
  EXPECT_EQ(g.webRatio, 29);
  EXPECT_EQ(g.flangeRatio, 18.0f);
}

TEST_F(GirderProfileTest, BulbFlatIsAnEquivalentAngle) {
  ASSERT_EQ(SelectGirderProfile(session, pt::HPTable), ProfileSelection::Applied);
  const auto& g = record().girder;
  EXPECT_EQ(g.B, 31);
  EXPECT_TRUE(Near(g.tf, 20.4545, 1e-5));
  EXPECT_TRUE(Near(g.hw, 179.5455, 1e-6));
  EXPECT_EQ(view.control("girderprof").text, "HP 200x9.0");
  EXPECT_EQ(g.A, 2250);  // the catalogue's area
  EXPECT_TRUE(Near(g.g, 17.66, 1e-3));
  EXPECT_EQ(record().governingThickness, 9.0f);
  EXPECT_EQ(record().c, 26);
  EXPECT_EQ(record().r, 8);
}

TEST_F(GirderProfileTest, DesignationPatterns) {
  EXPECT_EQ(ProfileDesignation(pt::FlatBarBuiltUp, 8, 0, 9, 0.0, '.'), "Fb 08x9.0");
  EXPECT_EQ(ProfileDesignation(pt::FlatBarBuiltUp, 200, 0, 9, 0.0, ','), "Fb 200x9,0");
  EXPECT_EQ(ProfileDesignation(pt::IBuiltUp, 300, 150, 8, 12.0, '.'), "Built-up: I 300x150x8.0x12.0");
  EXPECT_EQ(ProfileDesignation(10, 300, 150, 8, 12.0, '.'), "");
  // A single-precision flange thickness rounds its own 7-digit text: 10.15f is 10.1499996...
  EXPECT_EQ(ProfileDesignation(pt::IBuiltUp, 300, 150, 8, 10.15f, '.'), "Built-up: I 300x150x8.0x10.2");
}

TEST_F(GirderProfileTest, YieldStrengthFollowsTheGoverningThicknessUnlessUserDefined) {
  record().girderGrade = 2;  // S355: 355 up to 16 mm, 345 above
  SelectGirder(pt::TBuiltUp, 600, 200, 12, 20);
  EXPECT_EQ(record().fyg, 345.0f);
  SelectGirder(pt::TBuiltUp, 600, 200, 12, 14);
  EXPECT_EQ(record().fyg, 355.0f);
  record().girderGrade = 3;  // the user-defined grade
  record().fyg = 420;
  SelectGirder(pt::TBuiltUp, 600, 200, 12, 20);
  EXPECT_EQ(record().fyg, 420.0f);
}

TEST_F(GirderProfileTest, AnUnknownTypeChangesNothing) {
  SelectGirder(pt::TBuiltUp, 600, 200, 12, 20);
  const GirderSection before = record().girder;
  view.setText("girderprof", "unchanged");
  EXPECT_EQ(SelectGirderProfile(session, 9), ProfileSelection::UnknownType);
  EXPECT_EQ(SelectGirderProfile(session, -1), ProfileSelection::UnknownType);
  EXPECT_EQ(record().girder.A, before.A);
  EXPECT_EQ(view.control("girderprof").text, "unchanged");
}

TEST_F(GirderProfileTest, AZeroWebThicknessLeavesNoFiniteRatio) {
  SelectGirder(pt::TBuiltUp, 600, 200, 0, 20);
  EXPECT_FALSE(std::isfinite(record().girder.webRatio));
}

}  // namespace
}  // namespace girder
