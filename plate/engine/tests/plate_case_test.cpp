#include "plate/engine/plate_case.h"

#include <gtest/gtest.h>

#include "plate/engine/plate_session.h"

namespace plate {
namespace {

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
