// Reading the girder batch input file: the header and its one manual flag, the girder and
// stiffener values by type (the T-table's seventh value), the buckling values kept or dropped,
// and the files that are not taken.
#include <gtest/gtest.h>

#include <string>

#include "girder/app/batch_database.h"

namespace durva {
namespace {

// Rows 0 and 1 exist in each table, so a record may name row 1, while row 5 is beyond the end.
stiffener::ProfileCatalogue twoRowsEach() {
  stiffener::ProfileCatalogue c;
  c.hp.rows = {{200, 9, 30, 8, 2300}, {220, 10, 32, 9, 2800}};
  c.angles.rows = {{150, 90, 10, 12, 0}, {200, 100, 10, 14, 0}};
  c.tees.rows = {{200, 100, 8, 12, 0}, {250, 120, 10, 14, 0}};
  c.flatBars.rows = {{100, 8, 0, 0, 0}, {120, 10, 0, 0, 0}};
  return c;
}

const char* kFifteen = "3000,3100,6000,3000,600,20,1,-100,-90,-30,40,0.1,5,6,7\r\n";

// The last two values vary. The manual flag goes to ManualSniped or ManualContinuous, depending on
// the sniped flag before it.
std::string header(const char* sniped, const char* manual) {
  return std::string("\"Batch\",0,355,345,210000,1.15,0,1,") + sniped + "," + manual + "\r\n";
}

// The records have different lengths, because the profile types carry different numbers of values.
// A wrong count for G1 or G2 would make the next record start at the wrong place, so the checks on
// G3 cover the two before it as well. The nines in G1 and G2 fill places whose values are not
// checked, except the 9 before G2's closing values, which is its stiffener type.
TEST(GirderBatchFile, ReadsEveryRecordByItsTypes) {
  const std::string text = header("0", "1") +
                           "\"G1\",3,0,600,200,12,20,1,6500,20,10,0,1,9,9,9,9," + kFifteen +
                           "\"G2\",2,1,1,9,9,9,9,0,7000,22,11,9," + kFifteen +
                           "\"G3\",7,0,300,200,10,0,0,5000,24,12,5,0,120,8,0,0," + kFifteen;
  const auto result = ReadInputDatabaseText(text, {}, twoRowsEach());
  // The assertion has to come before the dereference below. Its message is only evaluated on
  // failure, so the error is not touched after a good read.
  ASSERT_TRUE(result.database) << result.error->message;
  const GirderDatabase& db = *result.database;
  EXPECT_TRUE(db.hasBeenRead);
  ASSERT_EQ(db.entryCount(), 3);
  EXPECT_EQ(db.header.title, "Batch");
  EXPECT_EQ(db.header.fyg, 345);
  EXPECT_EQ(db.header.EffectiveWidthMethod, 1);
  EXPECT_EQ(db.header.ManualContinuous, 1);

  const auto& g1 = db.entries[0];
  EXPECT_EQ(g1.name, "G1");
  EXPECT_EQ(g1.girderType, 3);
  EXPECT_EQ(g1.girderH, 600);
  EXPECT_EQ(g1.girderTf, 20);
  EXPECT_EQ(g1.webClassFlag, 1);
  EXPECT_EQ(g1.lk, 6500);
  EXPECT_EQ(g1.mfContinuous, 20);
  EXPECT_EQ(g1.ms, 10);
  EXPECT_EQ(g1.stiffenerType, 0);
  EXPECT_EQ(g1.stiffenerRowL, 1);  // the L row is the first value after the type
  EXPECT_EQ(g1.l2, 3100);
  // Compared with 0.1f because the field is single precision; the double 0.1 is a different
  // number.
  EXPECT_EQ(g1.psd, 0.1f);
  EXPECT_EQ(g1.V1, 7);

  // The T-table's flag stands twice; the second one counts.
  const auto& g2 = db.entries[1];
  EXPECT_EQ(g2.girderRowT, 1);
  EXPECT_EQ(g2.webClassFlag, 0);
  EXPECT_EQ(g2.lk, 7000);
  // The built-up I stiffener carries no values: the fifteen follow the type.
  EXPECT_EQ(g2.stiffenerType, 9);
  EXPECT_EQ(g2.l1, 3000);
  EXPECT_EQ(g2.M1, 5);

  const auto& g3 = db.entries[2];
  EXPECT_EQ(g3.girderType, 7);
  EXPECT_EQ(g3.girderTw, 10);
  EXPECT_EQ(g3.stiffenerType, 5);
  EXPECT_EQ(g3.stiffenerH, 120);
  EXPECT_EQ(g3.stiffenerTw, 8);
}

// The web and flange dimensions are numbers of their own widths: H, B and tw keep the file's
// value in double precision, tf and the geometry are single precision.
TEST(GirderBatchFile, DimensionsKeepTheWidthsOfTheirFields) {
  // Fractions such as 600.3 and 20.3 have no exact binary form, so their float and double values
  // differ and a field of the wrong width fails the comparison. Whole numbers like 600 would pass
  // in either width.
  const std::string text = header("0", "0") + "\"G1\",1,0,600.3,200.7,10.3,20.3,0,0,0,0,3,0,250.3,90.1,9.7,12.3," + kFifteen;
  const auto result = ReadInputDatabaseText(text, {}, twoRowsEach());
  ASSERT_TRUE(result.database) << result.error->message;
  const auto& e = result.database->entries.at(0);
  EXPECT_EQ(e.girderH, 600.3);
  EXPECT_EQ(e.girderB, 200.7);
  EXPECT_EQ(e.girderTw, 10.3);
  EXPECT_EQ(e.girderTf, 20.3f);
  EXPECT_EQ(e.stiffenerH, 250.3);
  EXPECT_EQ(e.stiffenerB, 90.1);
  EXPECT_EQ(e.stiffenerTw, 9.7);
  EXPECT_EQ(e.stiffenerTf, 12.3f);
}

TEST(GirderBatchFile, ManualValuesAreKeptOnlyWhereTheHeaderAsksForThem) {
  // Stands for the database read earlier. Its continuous flag is set to 1 so that the check below
  // can tell a kept value from a fresh one.
  GirderDatabase previous;
  previous.header.ManualContinuous = 1;
  // For girder type 5 the second dimension is the thickness: 300 goes to H and 15 to tw. The 4000,
  // 9 and 11 are the record's own lk, mf and ms.
  const std::string record = "\"S1\",5,0,300,15,0,0,0,4000,9,11,1,0,200,90,9,12," + std::string(kFifteen);
  // Sniped with the records' own values: lk and mf kept, the third dropped.
  auto sniped = ReadInputDatabaseText(header("1", "1") + record, previous, twoRowsEach());
  ASSERT_TRUE(sniped.database) << sniped.error->message;
  EXPECT_EQ(sniped.database->header.ManualSniped, 1);
  EXPECT_EQ(sniped.database->header.ManualContinuous, 1) << "the continuous flag keeps the earlier file's value";
  EXPECT_EQ(sniped.database->entries[0].lk, 4000);
  EXPECT_EQ(sniped.database->entries[0].mfSniped, 9);
  EXPECT_EQ(sniped.database->entries[0].ms, 0);
  EXPECT_EQ(sniped.database->entries[0].girderH, 300);
  EXPECT_EQ(sniped.database->entries[0].girderTw, 15);

  // Continuous with recommended values: all three dropped.
  auto recommended = ReadInputDatabaseText(header("0", "0") + record, {}, twoRowsEach());
  ASSERT_TRUE(recommended.database);
  EXPECT_EQ(recommended.database->entries[0].lk, 0);
  EXPECT_EQ(recommended.database->entries[0].ms, 0);
}

// A file that ends right after a complete header is a valid batch of none, unlike one that ends
// inside the header.
TEST(GirderBatchFile, AnEmptyBatchHasNoEntries) {
  const auto result = ReadInputDatabaseText(header("0", "0"), {}, twoRowsEach());
  ASSERT_TRUE(result.database);
  EXPECT_EQ(result.database->entryCount(), 0);
}

TEST(GirderBatchFile, FilesThatWouldBeReadOutOfStepAreNotTaken) {
  // `what` names the case in a failure message; `says` is a part of the error text that has to
  // appear, so the rest of the wording stays free.
  struct Bad {
    const char* what;
    std::string text;
    const char* says;
  };
  // A good record put first makes the fault fall on the second one, which shows that the messages
  // count entries from 1.
  const std::string ok = "\"G1\",3,0,600,200,12,20,1,6500,20,10,0,0,9,9,9,9," + std::string(kFifteen);
  const std::vector<Bad> bad = {
      {"girder type 9", header("0", "0") + ok + "\"G2\",9,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0," + kFifteen,
       "entry 2 (G2) has the girder profile type 9"},
      {"stiffener type 10", header("0", "0") + "\"G1\",3,0,600,200,12,20,1,6500,20,10,10," + kFifteen,
       "the stiffener profile type 10"},
      {"catalogue row beyond the table", header("0", "0") + "\"G1\",0,5,0,1,1,1,1,0,0,0,0,0,9,9,9,9," + kFifteen,
       "the girder's catalogue row 5 is not in lprof.dat"},
      {"a record cut short", header("0", "0") + ok + "\"G2\",3,0,600,200", "entry 2 (G2)"},
      {"a word for a number", header("0", "0") + "\"G1\",3,0,six,200,12,20,1,6500,20,10,0,0,9,9,9,9," + kFifteen,
       "not one"},
      {"a header cut short", "\"Batch\",0,355", "the header is incomplete"},
  };
  for (const Bad& b : bad) {
    const auto result = ReadInputDatabaseText(b.text, {}, twoRowsEach());
    // An accepted file has no error to look into, so this stops the whole test; the cases after it
    // are then not tried.
    ASSERT_FALSE(result.database) << b.what;
    EXPECT_NE(result.error->message.find(b.says), std::string::npos) << b.what << ": " << result.error->message;
  }
}

TEST(GirderBatchFile, HoldsAtMostOneThousandAndOneRecords) {
  // Stiffener type 9 has no values of its own, so the closing fifteen follow it directly.
  const std::string record = "\"G\",3,0,600,200,12,20,1,0,0,0,9," + std::string(kFifteen);
  std::string text = header("0", "0");
  for (int i = 0; i < GirderDatabase::kMaxEntries; ++i) text += record;
  const auto full = ReadInputDatabaseText(text, {}, twoRowsEach());
  ASSERT_TRUE(full.database);
  // The literal pins kMaxEntries as well: changing the constant fails here. One record more makes
  // the whole read fail instead of being dropped.
  EXPECT_EQ(full.database->entryCount(), 1001);
  const auto over = ReadInputDatabaseText(text + record, {}, twoRowsEach());
  ASSERT_FALSE(over.database);
  EXPECT_NE(over.error->message.find("more than 1001"), std::string::npos);
}

TEST(GirderBatchFile, AMissingFileIsSaidByName) {
  // A missing file comes back as an error in the result, with its own kind and the path as it was
  // given.
  const auto result = ReadInputDatabase("/nonexistent/set.dui", {}, twoRowsEach());
  ASSERT_FALSE(result.database);
  EXPECT_EQ(result.error->kind, DatabaseReadError::Kind::MissingFile);
  EXPECT_EQ(result.error->message, "can't find file - /nonexistent/set.dui");
}

// The extension is replaced, not appended, so a name that already ends in .duo comes back
// unchanged.
TEST(GirderBatchFile, TheListingTakesTheInputFilesNameWithDuo) {
  EXPECT_EQ(ResultListingName("/data/set.dui"), "/data/set.duo");
  EXPECT_EQ(ResultListingName("/data/set.duo"), "/data/set.duo");
}

}  // namespace
}  // namespace durva
