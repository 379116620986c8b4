#include <gtest/gtest.h>

#include "stiffener/engine/stiffener_case.h"
#include "stiffener/engine/stiffener_session.h"

namespace stiffener {
namespace {

TEST(SetDefaults, GivesTheStartUpCase) {
  StiffenerCase c;
  c.fyp = 123;  // left alone: start-up computes it from the grade table
  SetDefaults(c);
  EXPECT_EQ(c.project, "Project");
  EXPECT_EQ(c.ident, "Test");
  EXPECT_EQ(c.ProfileType, 1);
  EXPECT_EQ(c.plateGrade, 2);
  EXPECT_EQ(c.stiffenerGrade, 2);
  EXPECT_EQ(c.catalogueRow.HP, 0);
  EXPECT_EQ(c.H, 200);
  EXPECT_EQ(c.B, 90);
  EXPECT_EQ(c.tw, 9);
  EXPECT_EQ(c.tf, 12);
  EXPECT_EQ(c.s1s2, c.s1 + c.s2);
  EXPECT_EQ(c.gm, 1.15f);  // single precision, as stored
  EXPECT_EQ(c.fyp, 123);
}

}  // namespace
}  // namespace stiffener

namespace stiffener {
namespace {

TEST(SetDefaults, SessionStartsAsANewFileWithoutCalculationErrors) {
  StiffenerSession session;
  session.CurrentFile = "/tmp/old.tavro";
  session.LateralPressureError = 1;
  session.EffectiveWidthError = 1;
  session.AppFolder = "/opt/kaldur";
  SetDefaults(session);
  EXPECT_EQ(session.CurrentFile, "New File");
  EXPECT_EQ(session.LateralPressureError, 0);
  EXPECT_EQ(session.EffectiveWidthError, 0);
  EXPECT_EQ(session.AppFolder, "/opt/kaldur");
  EXPECT_EQ(session.record.ProfileType, 1);
}

}  // namespace
}  // namespace stiffener
