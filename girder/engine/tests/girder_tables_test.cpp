#include <gtest/gtest.h>

#include "girder/engine/girder_tables.h"
#include "stiffener/engine/tests/support/temp_folder.h"
#include "support/girder_fixture.h"

namespace girder {
namespace {

using test_support::GirderFixture;

TEST_F(GirderFixture, PlateGradeFollowsThePlateThicknessAndGirderGradeTheGoverningThickness) {
  record().t = 20;
  record().governingThickness = 12;
  ApplyPlateGrade(session, 2);
  ApplyStiffenerGrade(session, 2);
  EXPECT_EQ(record().fyp, 345.0f);  // above 16 mm
  EXPECT_EQ(record().fyg, 355.0f);
  record().fyg = 400;
  ApplyStiffenerGrade(session, 3);  // the user-defined grade keeps the typed value
  EXPECT_EQ(record().fyg, 400.0f);
}

TEST_F(GirderFixture, MaterialDialogListsThePlateAndTheGirderGrades) {
  platform::RecordingViewPort dialog;
  session.girderGrades.rows[0].name = "Girder S235";
  record().girderGrade = 1;
  record().fyg = 275;
  FillMaterialDialog(session, dialog);
  EXPECT_EQ(dialog.control("cbofys").items.front(), "Girder S235");
  EXPECT_EQ(dialog.control("cbofys").listIndex, 1);
  EXPECT_EQ(dialog.control("ifys").text, "275");
}

TEST(GirderTables, AMissingCatalogueStopsTheStartUpWithAMessage) {
  stiffener::testing::TempFolder folder;
  folder.write("hprof.dat", "200,9,26,8,2250\n");
  folder.write("lprof.dat", "200,90,9,14\n");
  platform::RecordingNotifier notifier;
  GirderSession session;
  session.notifier = &notifier;
  session.AppFolder = folder.path().string();
  EXPECT_FALSE(LoadProfileTables(session));
  ASSERT_EQ(notifier.texts().size(), 1u);
  EXPECT_NE(notifier.texts()[0].find("tprof.dat"), std::string::npos);
  EXPECT_EQ(session.catalogue.angles.rows.size(), 1u);
  EXPECT_FALSE(ReadMaterialTables(session));  // no grade tables there either
}

}  // namespace
}  // namespace girder
