#include <gtest/gtest.h>

#include "stiffener/app/batch_database.h"

namespace stiffener {
namespace {

// Catalogues with two rows each, so that row 1 is the last row and row 2 lies outside.
ProfileCatalogue twoRowCatalogue() {
  ProfileCatalogue cat;
  cat.hp.rows = {{200, 9, 30, 8, 2300}, {220, 10, 32, 9, 2700}};
  cat.angles.rows = {{100, 50, 8, 8, 0}, {150, 90, 10, 10, 0}};
  cat.tees.rows = {{100, 100, 8, 10, 0}, {200, 100, 10, 12, 0}};
  cat.flatBars.rows = {{100, 10, 0, 0, 0}, {150, 12, 0, 0, 0}};
  return cat;
}

const char* const kContinuousManualHeader =
    "\"Platform A\",0,355,355,210000,1.15,1,0,0,1\r\n";
const char* const kSnipedManualHeader = "\"Platform A\",0,355,355,210000,1.15,0,0,1,1\r\n";
const char* const kRecommendedHeader = "\"Platform A\",0,355,355,210000,1.15,0,0,0,0\r\n";

// The geometry and stresses of a record: l, Lg, t, s1, s2, lv1, lv2, lt, Sigx1, Sigx2, Sigy1,
// Sigy3, Tau, psd.
const char* const kGeometry = "3000,4000,15,600,650,3000,2800,1500,-120,-110,-20,-25,30,0.1";

std::string record(const std::string& ident, const std::string& typeAndProfile, const std::string& lkm) {
  return "\"" + ident + "\"," + typeAndProfile + "," + lkm + "," + kGeometry + "\r\n";
}

DatabaseReadResult read(const std::string& text, const StiffenerDatabase& previous = {}) {
  return ReadInputDatabaseText(text, previous, twoRowCatalogue());
}

TEST(BatchInput, ReadsHeaderAndEveryProfileLayout) {
  std::string text = kContinuousManualHeader;
  text += record("L row", "0,1,0,0,0,0", "2500,20,10");
  text += record("L built", "1,0,200,90,9,12", "2500,20,10");
  text += record("Flat built", "5,0,180,11,99,99", "2500,20,10");
  text += record("RHS", "7,0,200,100,8,99", "2500,20,10");
  text += record("HP row", "6,1,0,0,0,0", "2500,20,10");
  auto result = read(text);
  ASSERT_TRUE(result.database) << result.error->message;
  const auto& db = *result.database;
  EXPECT_EQ(db.header.project, "Platform A");
  EXPECT_EQ(db.header.fyp, 355);
  EXPECT_FLOAT_EQ(db.header.gm, 1.15f);
  EXPECT_EQ(db.header.ZStarOptimize, 1);
  EXPECT_EQ(db.header.Sniped, 0);
  EXPECT_EQ(db.header.ManualContinuous, 1);
  ASSERT_EQ(db.EntryCount(), 5);

  EXPECT_EQ(db.entries[0].ProfileType, 0);
  EXPECT_EQ(db.entries[0].rowL, 1);
  EXPECT_EQ(db.entries[1].H, 200);
  EXPECT_EQ(db.entries[1].tf, 12);
  // A built-up flat bar takes its thickness from the third profile number.
  EXPECT_EQ(db.entries[2].H, 180);
  EXPECT_EQ(db.entries[2].tw, 11);
  EXPECT_EQ(db.entries[3].B, 100);
  EXPECT_EQ(db.entries[3].tw, 8);
  EXPECT_EQ(db.entries[4].rowHP, 1);

  const auto& e = db.entries[0];
  EXPECT_EQ(e.lk, 2500);
  EXPECT_EQ(e.mfContinuous, 20);
  EXPECT_EQ(e.ms, 10);
  EXPECT_EQ(e.Lg, 4000);
  EXPECT_EQ(e.s2, 650);
  EXPECT_EQ(e.lv2, 2800);
  EXPECT_EQ(e.Sigx1, -120);
  EXPECT_EQ(e.psd, 0.1f);  // single precision, as the store holds it
}

TEST(BatchInput, LkAndMomentNumbersFollowTheHeader) {
  // Sniped with manual values: lk and mf are read, the third number is dropped.
  auto sniped = read(std::string(kSnipedManualHeader) + record("S", "1,0,200,90,9,12", "2000,9,77"));
  ASSERT_TRUE(sniped.database);
  EXPECT_EQ(sniped.database->header.ManualSniped, 1);
  EXPECT_EQ(sniped.database->entries[0].lk, 2000);
  EXPECT_EQ(sniped.database->entries[0].mfSniped, 9);
  EXPECT_EQ(sniped.database->entries[0].ms, 0);

  // Recommended values: the three numbers are read and ignored.
  auto recommended = read(std::string(kRecommendedHeader) + record("R", "1,0,200,90,9,12", "2000,9,77"));
  ASSERT_TRUE(recommended.database);
  EXPECT_EQ(recommended.database->entries[0].lk, 0);
  EXPECT_EQ(recommended.database->entries[0].l, 3000);
}

TEST(BatchInput, FieldsARecordDoesNotSupplyKeepTheEarlierFile) {
  StiffenerDatabase previous;
  previous.entries.resize(1);
  previous.entries[0].rowT = 1;
  auto result = read(std::string(kContinuousManualHeader) + record("B", "1,0,200,90,9,12", "1,2,3"), previous);
  ASSERT_TRUE(result.database);
  EXPECT_EQ(result.database->entries[0].rowT, 1);
}

TEST(BatchInput, AnEmptyRecordListReadsAsNoEntries) {
  auto result = read(kContinuousManualHeader);
  ASSERT_TRUE(result.database);
  EXPECT_EQ(result.database->EntryCount(), 0);
  EXPECT_TRUE(result.database->hasBeenRead);
}

struct MalformedCase {
  const char* name;
  std::string text;
  int entry;            // 0-based record at fault, -1 for the header
  const char* message;  // a part of the message
};

class MalformedBatchFile : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedBatchFile, IsRejectedWithTheEntryNamed) {
  const auto& c = GetParam();
  auto result = read(c.text);
  ASSERT_FALSE(result.database);
  ASSERT_TRUE(result.error);
  EXPECT_EQ(result.error->kind, DatabaseReadError::Kind::Malformed);
  EXPECT_EQ(result.error->entry, c.entry);
  EXPECT_NE(result.error->message.find(c.message), std::string::npos) << result.error->message;
}

const std::string kGood = record("ok", "1,0,200,90,9,12", "1,2,3");

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedBatchFile,
    ::testing::Values(
        MalformedCase{"ShortHeader", "\"P\",0,355,355\r\n", -1, "header"},
        MalformedCase{"TypeNine", std::string(kContinuousManualHeader) + kGood +
                                      record("I", "9,0,200,90,9,12", "1,2,3"),
                      1, "entry 2 (I) has the profile type 9"},
        MalformedCase{"NegativeType", std::string(kContinuousManualHeader) + record("N", "-1,0,0,0,0,0", "1,2,3"), 0,
                      "profile type -1"},
        MalformedCase{"RowOutsideCatalogue",
                      std::string(kContinuousManualHeader) + record("T far", "2,2,0,0,0,0", "1,2,3"), 0,
                      "catalogue row 2 is not in tprof.dat (rows 0 to 1)"},
        MalformedCase{"NegativeRow", std::string(kContinuousManualHeader) + record("HP", "6,-1,0,0,0,0", "1,2,3"),
                      0, "hprof.dat"},
        MalformedCase{"RecordEndsEarly", std::string(kContinuousManualHeader) + kGood + "\"cut\",1,0,200,90\r\n", 1,
                      "ends before"},
        MalformedCase{"NotANumber",
                      std::string(kContinuousManualHeader) + "\"x\",1,0,abc,90,9,12,1,2,3," + kGeometry + "\r\n", 0,
                      "not one"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BatchInput, MoreEntriesThanTheStoreHoldsAreRejected) {
  std::string text = kContinuousManualHeader;
  for (int i = 0; i < StiffenerDatabase::kMaxEntries; ++i) text += kGood;
  ASSERT_TRUE(read(text).database);
  text += kGood;
  auto result = read(text);
  ASSERT_FALSE(result.database);
  EXPECT_EQ(result.error->entry, StiffenerDatabase::kMaxEntries);
  EXPECT_NE(result.error->message.find("more than 1001"), std::string::npos);
}

TEST(BatchInput, AMissingFileIsNamed) {
  auto result = ReadInputDatabase("/nonexistent/folder/case.tai", {}, twoRowCatalogue());
  ASSERT_TRUE(result.error);
  EXPECT_EQ(result.error->kind, DatabaseReadError::Kind::MissingFile);
  EXPECT_EQ(result.error->message, "can't find file - /nonexistent/folder/case.tai");
}

TEST(BatchInput, ListingNameTakesTheLastThreeCharactersOff) {
  EXPECT_EQ(ResultListingName("/data/case.tai"), "/data/case.tao");
  EXPECT_EQ(ResultListingName("/data/x.tavro"), "/data/x.tatao");
  EXPECT_EQ(ResultListingName("ab"), "tao");
}

}  // namespace
}  // namespace stiffener
