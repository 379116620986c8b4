#include <gtest/gtest.h>

#include <string>

#include "platform/core/fakes/recording_notifier.h"
#include "stiffener/engine/grade_tables.h"
#include "stiffener/engine/tests/support/temp_folder.h"

namespace stiffener {
namespace {

std::string gradeRow(const std::string& name, int fy) {
  return "\"" + name + "\"," + std::to_string(fy) + ",16," + std::to_string(fy - 10) + ",40,1,63,1,80,1,100,1,150,1\r\n";
}

std::string rows(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += gradeRow("G" + std::to_string(i), 300 + i);
  return text;
}

class GradeTableFile : public ::testing::Test {
 protected:
  TableReadResult read(const std::string& contents) { return ReadGradeTable(folder.write("matpl.dat", contents), table); }
  testing::TempFolder folder;
  GradeTable table;
};

TEST_F(GradeTableFile, ReadsRowsInFileOrder) {
  ASSERT_TRUE(read(gradeRow("S355", 355) + gradeRow("User defined", 0)).complete());
  ASSERT_EQ(table.rows.size(), 2u);
  EXPECT_EQ(table.last(), 1);
  EXPECT_EQ(table.rows[0].name, "S355");
  EXPECT_EQ(table.rows[0].values[0], 355.0f);
  EXPECT_EQ(table.rows[0].values[2], 345.0f);
  EXPECT_EQ(table.rows[0].values[11], 150.0f);
  EXPECT_EQ(table.rows[1].name, "User defined");
}

TEST_F(GradeTableFile, EmptyFileGivesAnEmptyTable) {
  table.rows.resize(3);  // what an earlier reading left is replaced
  EXPECT_TRUE(read("").complete());
  EXPECT_EQ(table.last(), -1);
}

TEST_F(GradeTableFile, ValuesSpreadOverLinesReadTheSame) {
  ASSERT_TRUE(read("\"A\"\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13.5\n\"B\",1,2,3,4,5,6,7,8,9,10,11,12,13\n").complete());
  ASSERT_EQ(table.rows.size(), 2u);
  EXPECT_EQ(table.rows[0].values[12], 13.5f);
  EXPECT_EQ(table.rows[1].name, "B");
}

TEST_F(GradeTableFile, ExactlyFullTableLoads) {
  ASSERT_TRUE(read(rows(GradeTable::kMaxRows)).complete());
  EXPECT_EQ(table.last(), 20);
}

TEST_F(GradeTableFile, MoreRowsThanTheTableHoldsKeepsTheFirst21AndSaysSo) {
  const TableReadResult result = read(rows(GradeTable::kMaxRows + 1));
  EXPECT_EQ(result.status, TableReadResult::Status::Partial);
  EXPECT_EQ(table.last(), 20);
  EXPECT_NE(result.message.find("matpl.dat"), std::string::npos);
  EXPECT_NE(result.message.find("21"), std::string::npos);
}

TEST_F(GradeTableFile, BadRowsKeepTheRowsBeforeThem) {
  struct Case {
    const char* what;
    std::string tail;
  };
  const Case cases[] = {
      {"not a number", "\"C\",355,16,abc,40,1,63,1,80,1,100,1,150,1\r\n"},
      {"ends inside the row", "\"C\",355,16,345\r\n"},
      {"infinite", "\"C\",355,16,inf,40,1,63,1,80,1,100,1,150,1\r\n"},
      {"beyond single precision", "\"C\",355,16,1E+39,40,1,63,1,80,1,100,1,150,1\r\n"},
      {"a negative thickness limit", "\"C\",355,-16,345,40,1,63,1,80,1,100,1,150,1\r\n"},
      {"falling thickness limits", "\"C\",355,16,345,40,1,63,1,50,1,100,1,150,1\r\n"},
  };
  for (const Case& k : cases) {
    const TableReadResult result = read(rows(2) + k.tail);
    EXPECT_EQ(result.status, TableReadResult::Status::Partial) << k.what;
    EXPECT_EQ(table.rows.size(), 2u) << k.what;
    EXPECT_NE(result.message.find("matpl.dat, grade 3"), std::string::npos) << result.message;
    EXPECT_NE(result.message.find("G1"), std::string::npos) << "names the grade now taken as user-defined";
  }
}

// Equal limits leave a band empty, as the user-defined row's zeros do: such rows are taken.
TEST_F(GradeTableFile, EqualThicknessLimitsAreTaken) {
  ASSERT_TRUE(read(gradeRow("S355", 355) + "\"Thin\",355,16,345,16,335,40,1,63,1,63,1,150,1\r\n" +
                   "\"User defined\",0,0,0,0,0,0,0,0,0,0,0,0,0\r\n")
                  .complete());
  EXPECT_EQ(table.rows.size(), 3u);
  EXPECT_EQ(BandYieldStrength(table.rows[1], 20), 335.0f);
}

TEST_F(GradeTableFile, ABadLimitRowNamesTheRowAndTheGradesKept) {
  const TableReadResult result = read(rows(2) + "\"C\",355,16,345,10,1,63,1,80,1,100,1,150,1\r\n" + rows(1));
  EXPECT_EQ(table.rows.size(), 2u);
  EXPECT_EQ(result.message,
            "matpl.dat, grade 3: its thickness limits are below 0 or fall. Only the 2 grades before it are used. "
            "The last of them, G1, is taken as the user-defined grade.");
}

TEST_F(GradeTableFile, MissingFileIsMissing) {
  const TableReadResult result = ReadGradeTable(folder.path() / "matpl.dat", table);
  EXPECT_TRUE(result.missing());
  EXPECT_NE(result.message.find("matpl.dat"), std::string::npos);
}

class ReadMaterialTablesTest : public ::testing::Test {
 protected:
  ReadMaterialTablesTest() {
    SetDefaults(session.record);
    session.AppFolder = folder.path().string();
    session.notifier = &notifier;
  }
  testing::TempFolder folder;
  StiffenerSession session;
  platform::RecordingNotifier notifier;
};

TEST_F(ReadMaterialTablesTest, ReadsBothTablesSilently) {
  folder.write("matpl.dat", rows(4));
  folder.write("matst.dat", rows(5));
  EXPECT_TRUE(ReadMaterialTables(session));
  EXPECT_EQ(session.plateGrades.last(), 3);
  EXPECT_EQ(session.stiffenerGrades.last(), 4);
  EXPECT_TRUE(notifier.messages.empty());
}

TEST_F(ReadMaterialTablesTest, MissingFileStopsTheStartWithItsName) {
  folder.write("matpl.dat", rows(4));
  EXPECT_FALSE(ReadMaterialTables(session));
  ASSERT_EQ(notifier.messages.size(), 1u);
  EXPECT_NE(notifier.texts()[0].find("matst.dat"), std::string::npos);
}

TEST_F(ReadMaterialTablesTest, TableTooShortForTheDefaultGradeIsReported) {
  folder.write("matpl.dat", rows(3));  // grade 2 would be the user-defined row
  folder.write("matst.dat", rows(4));
  EXPECT_TRUE(ReadMaterialTables(session));
  ASSERT_EQ(notifier.messages.size(), 1u);
  EXPECT_NE(notifier.texts()[0].find("matpl.dat"), std::string::npos);
  EXPECT_NE(notifier.texts()[0].find("fyp"), std::string::npos);
}

TEST_F(ReadMaterialTablesTest, BadFileIsReportedAndTheProgramRunsOn) {
  folder.write("matpl.dat", rows(4) + "\"X\",1,2\r\n");
  folder.write("matst.dat", rows(4));
  EXPECT_TRUE(ReadMaterialTables(session));
  EXPECT_EQ(session.plateGrades.rows.size(), 4u);
  ASSERT_EQ(notifier.messages.size(), 1u);
  EXPECT_NE(notifier.texts()[0].find("grade 5"), std::string::npos);
}

}  // namespace
}  // namespace stiffener

namespace stiffener {
namespace {

// A folder where the file should be cannot be read as one: the program runs on without grades.
TEST(GradeTableUnreadable, IsReportedNotMissing) {
  testing::TempFolder folder;
  std::filesystem::create_directory(folder.path() / "matpl.dat");
  GradeTable table;
  const TableReadResult result = ReadGradeTable(folder.path() / "matpl.dat", table);
  EXPECT_EQ(result.status, TableReadResult::Status::Partial) << result.message;
  EXPECT_TRUE(table.rows.empty());
  EXPECT_NE(result.message.find("matpl.dat cannot be read"), std::string::npos) << result.message;
}

}  // namespace
}  // namespace stiffener
