#include <gtest/gtest.h>

#include <cstdint>
#include <type_traits>

#include "girder/engine/girder_case.h"
#include "girder/engine/girder_session.h"

namespace girder {
namespace {

// The widths the project file, the patterns and the later steps rely on.
template <typename Field, typename Expected>
constexpr bool kIs = std::is_same_v<Field, Expected>;
static_assert(kIs<decltype(GirderCase::Sigx3), float> && kIs<decltype(GirderCase::Sigx1), double>);
static_assert(kIs<decltype(GirderCase::Tau), float> && kIs<decltype(GirderCase::V1), float>);
static_assert(kIs<decltype(GirderCase::ng), float> && kIs<decltype(GirderCase::mfSniped), float>);
static_assert(kIs<decltype(GirderCase::gm), float> && kIs<decltype(GirderCase::E), float>);
static_assert(kIs<decltype(StiffenerSection::tf), float> && kIs<decltype(StiffenerSection::As), float>);
static_assert(kIs<decltype(GirderCase::Ae), float> && kIs<decltype(GirderCase::Sigxs), float>);
static_assert(kIs<decltype(GirderCase::M2pRd), float> && kIs<decltype(GirderCase::M2pSd), float>);
static_assert(kIs<decltype(GirderCase::UF2g), float> && kIs<decltype(GirderCase::UF1v), float>);
static_assert(kIs<decltype(GirderCase::VRd), float> && kIs<decltype(GirderCase::lkRecommended), float>);
static_assert(kIs<decltype(GirderCase::ztWhole), std::int16_t> && kIs<decltype(GirderCase::flangeClass), std::int16_t>);
static_assert(kIs<decltype(GirderCase::governingThickness), float>);

TEST(GirderSetDefaults, GivesTheStartUpCase) {
  GirderCase c;
  c.fyp = 123;  // left alone: start-up takes it from the grade table
  c.fyg = 456;
  c.UF1g = 7;   // results are left to the first calculation
  SetDefaults(c);
  EXPECT_EQ(c.project, "Project");
  EXPECT_EQ(c.ident, "Test");
  EXPECT_EQ(c.girderType, 3);
  EXPECT_EQ(c.stiffenerType, 0);
  EXPECT_EQ(c.plateGrade, 2);
  EXPECT_EQ(c.girderGrade, 2);
  EXPECT_EQ(c.girder.catalogueRow.L, 0);
  EXPECT_EQ(c.stiffener.catalogueRow.HP, 0);
  EXPECT_EQ(c.s, 600);
  EXPECT_EQ(c.Lg, 6000);
  EXPECT_EQ(c.lkc, 6000);
  EXPECT_EQ(c.t, 20);
  EXPECT_EQ(c.psd, 0.1);  // the double 0.1, not a float-rounded one
  EXPECT_EQ(c.E, 210000.0f);
  EXPECT_EQ(c.gm, 1.15f);
  EXPECT_EQ(c.Sigy, -30);
  EXPECT_EQ(c.Tau, 40.0f);
  EXPECT_EQ(c.girder.H, 600);
  EXPECT_EQ(c.girder.B, 200);
  EXPECT_EQ(c.girder.tw, 12);
  EXPECT_EQ(c.girder.tf, 20);
  EXPECT_EQ(c.stiffener.H, 200);
  EXPECT_EQ(c.stiffener.B, 90);
  EXPECT_EQ(c.stiffener.tw, 9);
  EXPECT_EQ(c.stiffener.tf, 12.0f);
  EXPECT_EQ(c.c, 1);
  EXPECT_EQ(c.r, 10);
  EXPECT_EQ(c.governingThickness, 12.0f);
  EXPECT_EQ(c.fyp, 123);
  EXPECT_EQ(c.fyg, 456);
  EXPECT_EQ(c.UF1g, 7);
}

TEST(GirderSetDefaults, SessionStartsAsANewFileWithoutCalculationError) {
  GirderSession session;
  session.CurrentFile = "/tmp/old.durva";
  session.CalculationError = 1;
  session.CalculationFailure = "old failure";
  session.AppFolder = "/opt/kaldur";
  SetDefaults(session);
  EXPECT_EQ(session.CurrentFile, "New File");
  EXPECT_EQ(session.CalculationError, 0);
  EXPECT_TRUE(session.CalculationFailure.empty());
  EXPECT_EQ(session.AppFolder, "/opt/kaldur");
  EXPECT_EQ(session.record.girderType, 3);
}

}  // namespace
}  // namespace girder
