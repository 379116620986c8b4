#include "plate/engine/plate_material.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/core/fakes/recording_notifier.h"
#include "platform/core/fakes/recording_view_port.h"

namespace plate {
namespace {

namespace fs = std::filesystem;

class PlateMaterial : public ::testing::Test {
 protected:
  PlateMaterial() {
    folder = fs::temp_directory_path() / ("plate_material_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder);
  }
  ~PlateMaterial() override { fs::remove_all(folder); }
  void Write(const std::string& content) { std::ofstream(folder / "matpl.dat", std::ios::binary) << content; }
  static std::string Rows(int count) {
    std::string text;
    for (int i = 0; i < count - 1; ++i) {
      text += "\"G" + std::to_string(i) + "\",355,16,345,40,335,63,315,100,295,150,285,200,275\r\n";
    }
    return text + "\"User defined\",0,0,0,0,0,0,0,0,0,0,0,0,0\r\n";
  }

  fs::path folder;
  stiffener::GradeTable table;
  platform::RecordingNotifier notifier;
};

TEST_F(PlateMaterial, ReadsTwentyOneGradesTheLastOneUserDefined) {
  Write(Rows(21));
  ASSERT_TRUE(ReadPlateGradeTable(folder.string(), table, 2, &notifier));
  EXPECT_EQ(table.last(), 20);
  EXPECT_TRUE(notifier.messages.empty());
  EXPECT_TRUE(IsUserDefinedPlateGrade(table, 20));
  EXPECT_FALSE(IsUserDefinedPlateGrade(table, 19));
}

TEST_F(PlateMaterial, ATwentySecondGradeIsReportedAndTheFirstTwentyOneKept) {
  Write(Rows(22));
  ASSERT_TRUE(ReadPlateGradeTable(folder.string(), table, 2, &notifier));
  EXPECT_EQ(table.last(), 20);
  ASSERT_EQ(notifier.messages.size(), 1u);
  EXPECT_NE(notifier.messages[0].text.find("matpl.dat"), std::string::npos);
}

TEST_F(PlateMaterial, AMissingFileStopsTheStartUpWithAMessage) {
  EXPECT_FALSE(ReadPlateGradeTable(folder.string(), table, 2, &notifier));
  ASSERT_EQ(notifier.messages.size(), 1u);
}

TEST_F(PlateMaterial, ATableTooShortForTheDefaultGradeIsReported) {
  Write(Rows(2));
  ASSERT_TRUE(ReadPlateGradeTable(folder.string(), table, 2, &notifier));
  EXPECT_EQ(notifier.messages.size(), 1u);
}

struct BandCase {
  float t;
  std::int16_t fy;
};

TEST_F(PlateMaterial, TheYieldStrengthFollowsTheThicknessBand) {
  Write("\"S355\",355,16,345,40,335,63,315,100,295,150,285,200,275\r\n"
        "\"Halves\",354.5,16,345.5,40,335,63,315,100,295,150,285,200,275\r\n" +
        Rows(1));
  ASSERT_TRUE(ReadPlateGradeTable(folder.string(), table, 0, &notifier));
  for (const BandCase& b : {BandCase{10, 355}, BandCase{16, 355}, BandCase{16.5f, 345}, BandCase{40, 345},
                            BandCase{63, 335}, BandCase{100, 315}, BandCase{150, 295}, BandCase{200, 285},
                            BandCase{200.5f, 275}}) {
    std::int16_t fy = 0;
    ApplyPlateGrade(table, 0, b.t, fy, &notifier);
    EXPECT_EQ(fy, b.fy) << "t = " << b.t;
  }
  // Halves round to the even whole number.
  std::int16_t fy = 0;
  ApplyPlateGrade(table, 1, 10, fy, &notifier);
  EXPECT_EQ(fy, 354);
  ApplyPlateGrade(table, 1, 20, fy, &notifier);
  EXPECT_EQ(fy, 346);
  EXPECT_TRUE(notifier.messages.empty());
}

// The band lookup needs rising thickness limits: a row whose limits fall is a bad row, said at
// start-up, and the grades before it are the table.
TEST_F(PlateMaterial, AGradeWhoseThicknessLimitsFallIsReportedAndNotUsed) {
  Write("\"S355\",355,16,345,40,335,63,315,100,295,150,285,200,275\r\n"
        "\"Falling\",355,16,345,10,335,63,315,100,295,150,285,200,275\r\n" +
        Rows(1));
  ASSERT_TRUE(ReadPlateGradeTable(folder.string(), table, 0, &notifier));
  EXPECT_EQ(table.rows.size(), 1u);
  ASSERT_FALSE(notifier.messages.empty());
  EXPECT_NE(notifier.texts()[0].find("matpl.dat, grade 2: its thickness limits are below 0 or fall"), std::string::npos)
      << notifier.texts()[0];
}

TEST_F(PlateMaterial, TheUserDefinedGradeKeepsTheTypedYieldStrength) {
  Write(Rows(3));
  ASSERT_TRUE(ReadPlateGradeTable(folder.string(), table, 0, &notifier));
  for (std::int16_t grade : {std::int16_t{2}, std::int16_t{7}}) {
    std::int16_t fy = 60;
    ApplyPlateGrade(table, grade, 25, fy, &notifier);
    EXPECT_EQ(fy, 60);
  }
  EXPECT_TRUE(notifier.messages.empty());
  std::int16_t fy = 60;
  ApplyPlateGrade(table, -1, 25, fy, &notifier);
  EXPECT_EQ(fy, 60);
  EXPECT_EQ(notifier.messages.size(), 1u) << "a negative grade is reported";
}

TEST_F(PlateMaterial, FillListsTheGradesWritesFyAndSelectsTheGrade) {
  Write(Rows(4));
  ASSERT_TRUE(ReadPlateGradeTable(folder.string(), table, 2, &notifier));
  platform::RecordingViewPort form;
  FillMaterialDialog(form, table, 3, 60, '.');
  EXPECT_EQ(form.control("cbofy").items.size(), 4u);
  EXPECT_EQ(form.control("cbofy").items[3], "User defined");
  EXPECT_EQ(form.control("cbofy").listIndex, 3);
  EXPECT_EQ(form.control("ify").text, "060");

  // Another program's list and box; an index past the table shows the user-defined grade.
  platform::RecordingViewPort other;
  FillMaterialDialog(other, table, 9, 355, '.', {"cbofyk", "ifyk"});
  EXPECT_EQ(other.control("cbofyk").listIndex, 3);
  EXPECT_EQ(other.control("ifyk").text, "355");
  EXPECT_FALSE(other.wasWritten("cbofy"));
}

}  // namespace
}  // namespace plate

namespace plate {
namespace {

TEST_F(PlateMaterial, ChoosingTheUserGradeOpensTheBoxAndATableGradeClosesIt) {
  Write(Rows(4));
  ASSERT_TRUE(ReadPlateGradeTable(folder.string(), table, 0, &notifier));
  platform::RecordingViewPort form;
  std::int16_t grade = 0;
  std::int16_t fy = 355;

  ChooseGrade(form, table, 3, 10, grade, fy, &notifier);
  EXPECT_EQ(grade, 3);
  EXPECT_EQ(fy, 355) << "fy waits for a typed value";
  EXPECT_TRUE(form.control("ify").enabled);
  EXPECT_TRUE(form.control("ify").bold);
  EXPECT_EQ(form.focused(), "ify");

  fy = 60;
  ChooseGrade(form, table, 1, 20, grade, fy, &notifier);
  EXPECT_EQ(grade, 1);
  EXPECT_EQ(fy, 345);
  EXPECT_EQ(form.control("ify").text, "345");
  EXPECT_FALSE(form.control("ify").enabled);
  EXPECT_TRUE(form.control("ify").bold) << "bold stays for the rest of the run";
}

TEST_F(PlateMaterial, AReadCaseOpensTheBoxOnlyForTheUserGrade) {
  Write(Rows(4));
  ASSERT_TRUE(ReadPlateGradeTable(folder.string(), table, 0, &notifier));
  platform::RecordingViewPort form;
  ShowGradeBoxState(form, table, 3);
  EXPECT_TRUE(form.control("ify").enabled);
  ShowGradeBoxState(form, table, 2, {"cbofyk", "ifyk"});
  EXPECT_FALSE(form.control("ifyk").enabled);
}

}  // namespace
}  // namespace plate
