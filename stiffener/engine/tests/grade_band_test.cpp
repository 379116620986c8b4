#include <gtest/gtest.h>

#include "platform/core/fakes/recording_notifier.h"
#include "platform/core/fakes/recording_view_port.h"
#include "stiffener/engine/grade_tables.h"

namespace stiffener {
namespace {

// Limits 16, 40, 63, 100, 150, 200 with strengths falling in steps of ten from 355.
const MaterialGrade kS355{"S355", {355, 16, 345, 40, 335, 63, 325, 100, 315, 150, 305, 200, 295}};

TEST(BandYieldStrength, LimitsBelongToTheBandBelowThem) {
  struct Case {
    double thickness;
    float fy;
  };
  const Case cases[] = {
      {0.5, 355}, {16, 355},   {16.0001, 345}, {40, 345},  {63, 335},  {63.5, 325},
      {100, 325}, {150, 315},  {150.01, 305},  {200, 305}, {200.01, 295}, {1000, 295},
  };
  for (const Case& k : cases) EXPECT_EQ(BandYieldStrength(kS355, k.thickness), k.fy) << k.thickness;
}

TEST(BandYieldStrength, LimitsThatDoNotRiseFallThroughToTheLastBand) {
  const MaterialGrade odd{"Odd", {1, 20, 2, 10, 3, 10, 4, 10, 5, 10, 6, 10, 7}};
  EXPECT_EQ(BandYieldStrength(odd, 15), 1.0f);
  EXPECT_EQ(BandYieldStrength(odd, 25), 7.0f);  // above t1 but not up to t2
}

class ApplyGradeTest : public ::testing::Test {
 protected:
  ApplyGradeTest() {
    table.rows = {kS355, {"S235", {235, 16, 225, 40, 215, 100, 195, 150, 185, 200, 175, 250, 165}},
                  {"User defined", {}}};
  }
  GradeTable table;
  platform::RecordingNotifier notifier;
  float fy = 123;
};

TEST_F(ApplyGradeTest, TableGradeSetsTheBandStrength) {
  ApplyGrade(table, 0, 20, fy, "fyp", &notifier);
  EXPECT_EQ(fy, 345.0f);
  ApplyGrade(table, 1, 16, fy, "fyp", &notifier);
  EXPECT_EQ(fy, 235.0f);
  EXPECT_TRUE(notifier.messages.empty());
}

TEST_F(ApplyGradeTest, UserDefinedAndIndicesPastTheTableLeaveTheTypedValue) {
  for (std::int16_t grade : {2, 3, 20, 21, 32767}) {
    ApplyGrade(table, grade, 20, fy, "fyp", &notifier);
    EXPECT_EQ(fy, 123.0f) << grade;
  }
  EXPECT_TRUE(notifier.messages.empty());
}

TEST_F(ApplyGradeTest, NegativeIndexIsReportedAndTreatedAsUserDefined) {
  ApplyGrade(table, -1, 20, fy, "fys", &notifier);
  EXPECT_EQ(fy, 123.0f);
  ASSERT_EQ(notifier.messages.size(), 1u);
  EXPECT_NE(notifier.messages[0].text.find("fys"), std::string::npos);
  EXPECT_TRUE(IsUserDefinedGrade(table, -1));
}

TEST_F(ApplyGradeTest, EmptyTableAppliesNothing) {
  GradeTable empty;
  ApplyGrade(empty, 0, 20, fy, "fyp", nullptr);
  EXPECT_EQ(fy, 123.0f);
  EXPECT_EQ(empty.last(), -1);
}

TEST_F(ApplyGradeTest, SessionAppliesPlateByTAndStiffenerByGoverningThickness) {
  StiffenerSession session;
  session.plateGrades = table;
  session.stiffenerGrades = table;
  session.record.t = 20;
  session.record.tGoverning = 12;
  ApplyPlateGrade(session, 0);
  ApplyStiffenerGrade(session, 0);
  EXPECT_EQ(session.record.fyp, 345.0f);
  EXPECT_EQ(session.record.fys, 355.0f);
}

TEST_F(ApplyGradeTest, MaterialDialogListsBothTablesAndSelectsTheGrades) {
  GradeTable girder = table;
  girder.rows.insert(girder.rows.begin(), {"S420", {}});
  platform::RecordingViewPort dialog;
  FillMaterialDialog(dialog, {table, girder, 1, 40, 345.0f, 5.0f, 210000.0f, 1.15f}, ',');
  EXPECT_EQ(dialog.control("cbofyp").items, (std::vector<std::string>{"S355", "S235", "User defined"}));
  EXPECT_EQ(dialog.control("cbofys").items.size(), 4u);
  EXPECT_EQ(dialog.control("cbofyp").listIndex, 1);
  EXPECT_EQ(dialog.control("cbofys").listIndex, 3);  // past the table: the user-defined entry
  EXPECT_EQ(dialog.text("ifyp"), "345");
  EXPECT_EQ(dialog.text("ifys"), "005");
  EXPECT_EQ(dialog.text("ie"), "2,10E+5");
  EXPECT_EQ(dialog.text("igm"), "1,15");
}

TEST(GradeListPosition, ShowsTheUserDefinedEntryForIndicesOutsideTheTable) {
  GradeTable table;
  EXPECT_EQ(GradeListPosition(table, 0), -1);
  table.rows.resize(4);
  EXPECT_EQ(GradeListPosition(table, 2), 2);
  EXPECT_EQ(GradeListPosition(table, 3), 3);
  EXPECT_EQ(GradeListPosition(table, 4), 3);
  EXPECT_EQ(GradeListPosition(table, -5), 3);
}

}  // namespace
}  // namespace stiffener
