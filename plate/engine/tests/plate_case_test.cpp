#include "plate/engine/plate_case.h"

#include <cstdint>
#include <type_traits>

#include <gtest/gtest.h>

#include "plate/engine/plate_session.h"

namespace plate {
namespace {

// The widths decide what a stored value reads back as: they are part of the behaviour.
TEST(PlateCase, FieldsHaveTheirWidths) {
  PlateCase c;
  static_assert(std::is_same_v<decltype(c.grade), std::int16_t>);
  static_assert(std::is_same_v<decltype(c.fy), std::int16_t>);
  static_assert(std::is_same_v<decltype(c.E), std::int32_t>);
  static_assert(std::is_same_v<decltype(c.gm), float> && std::is_same_v<decltype(c.l), float> &&
                std::is_same_v<decltype(c.s), float> && std::is_same_v<decltype(c.t), float>);
  static_assert(std::is_same_v<decltype(c.Sigx1), double> && std::is_same_v<decltype(c.Sigy1), double>);
  static_assert(std::is_same_v<decltype(c.Sigx2), float> && std::is_same_v<decltype(c.Sigy3), float> &&
                std::is_same_v<decltype(c.Tau), float> && std::is_same_v<decltype(c.p), float>);
  static_assert(std::is_same_v<decltype(c.PlateStressCase), std::int16_t>);
  static_assert(std::is_same_v<decltype(c.Sigxsd), float> && std::is_same_v<decltype(c.Sigysd), float> &&
                std::is_same_v<decltype(c.Ct), float> && std::is_same_v<decltype(c.Taurd), float> &&
                std::is_same_v<decltype(c.Prd), float>);
  static_assert(std::is_same_v<decltype(c.SigjMax), double> && std::is_same_v<decltype(c.UFvm), double> &&
                std::is_same_v<decltype(c.lambdap), double> && std::is_same_v<decltype(c.Cx), double> &&
                std::is_same_v<decltype(c.Cy), double> && std::is_same_v<decltype(c.Sigxrd), double> &&
                std::is_same_v<decltype(c.Nysd), double> && std::is_same_v<decltype(c.Nyrd), double> &&
                std::is_same_v<decltype(c.UFbu), double> && std::is_same_v<decltype(c.Sigj), double> &&
                std::is_same_v<decltype(c.UFla), double>);
  SUCCEED();
}

TEST(SetDefaults, GivesTheStartUpCaseAndLeavesTheRestAlone) {
  PlateSession session;
  session.CurrentFile = "/tmp/old.fe1";
  session.AppFolder = "/opt/kaldur";
  session.DecimalSeparatorFlag = -1;
  session.CalculationError = true;
  session.CalculationMessage = "old";
  session.record.fy = 355;

  SetDefaults(session);

  const PlateCase& c = session.record;
  EXPECT_EQ(session.CurrentFile, "New File");
  EXPECT_EQ(WindowCaption(session), "FENRA1: New File");
  EXPECT_EQ(c.project, "Project");
  EXPECT_EQ(c.ident, "Test");
  EXPECT_EQ(c.grade, 2);
  EXPECT_EQ(c.E, 210000);
  EXPECT_EQ(c.gm, 1.15f);
  EXPECT_EQ(c.l, 2000.0f);
  EXPECT_EQ(c.s, 1000.0f);
  EXPECT_EQ(c.t, 10.0f);
  EXPECT_EQ(c.Sigx1, -50.0);
  EXPECT_EQ(c.Sigx2, -50.0f);
  EXPECT_EQ(c.Sigy1, 0.0);
  EXPECT_EQ(c.Sigy3, 0.0f);
  EXPECT_EQ(c.Tau, 0.0f);
  EXPECT_EQ(c.p, 0.0f);
  EXPECT_EQ(c.fy, 355) << "fy is the grade's to set";
  EXPECT_FALSE(session.CalculationError);
  EXPECT_TRUE(session.CalculationMessage.empty());
  EXPECT_EQ(session.AppFolder, "/opt/kaldur");
  EXPECT_EQ(session.DecimalSeparatorFlag, -1);
}

}  // namespace
}  // namespace plate
