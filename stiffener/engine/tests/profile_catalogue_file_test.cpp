#include <gtest/gtest.h>

#include <string>

#include "platform/core/fakes/recording_notifier.h"
#include "platform/core/fakes/recording_view_port.h"
#include "stiffener/engine/profile_catalogue_io.h"
#include "stiffener/engine/tests/support/temp_folder.h"

namespace stiffener {
namespace {

std::string flatBarRows(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += std::to_string(60 + 10 * i) + ",8\r\n";
  return text;
}

std::string hpRows(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += std::to_string(100 + 10 * i) + ",8,16,4," + std::to_string(1000 + 90 * i) + "\n";
  return text;
}

class CatalogueFile : public ::testing::Test {
 protected:
  TableReadResult load(CatalogueKind kind, const std::string& contents) {
    return LoadCatalogueTable(folder.write(catalogueSpec(kind).fileName, contents), kind, table);
  }
  testing::TempFolder folder;
  CatalogueTable table;
};

TEST_F(CatalogueFile, RowsComeFromTheCountOfValuesNotFromTheLines) {
  const std::string layouts[] = {
      "150,90,10,12\n200,100,8,12.5\n",
      "150,90,10,12,200,100,8,12.5",
      "150\n90\n10\n12\n200\n100\n8\n12.5\n",
      "  150 90 10 12\r\n200, 100, 8, 12.5\r\n",
  };
  for (const std::string& text : layouts) {
    ASSERT_TRUE(load(CatalogueKind::L, text).complete()) << text;
    ASSERT_EQ(table.lastRowIndex(), 1) << text;
    EXPECT_EQ(table.rows[1][0], 200.0f);
    EXPECT_EQ(table.rows[1][3], 12.5f);
  }
}

// An empty catalogue still loads (its list is empty) but is reported as a short one is.
TEST_F(CatalogueFile, EmptyFileGivesLastRowMinusOneAndIsReportedAsAShortOne) {
  for (const char* empty : {"", "\r\n  \r\n"}) {
    const TableReadResult result = load(CatalogueKind::T, empty);
    EXPECT_EQ(result.status, TableReadResult::Status::Partial);
    EXPECT_EQ(result.message, load(CatalogueKind::T, "200,100").message);
    EXPECT_EQ(result.message, "tprof.dat, row 1: the file ends inside it. No rows are taken from it.");
    load(CatalogueKind::T, empty);
    EXPECT_EQ(table.lastRowIndex(), -1);
    EXPECT_FALSE(table.hasRow(0));
  }
}

TEST_F(CatalogueFile, ExactlyFullTablesLoad) {
  EXPECT_TRUE(load(CatalogueKind::HP, hpRows(46)).complete());
  EXPECT_EQ(table.lastRowIndex(), 45);
  EXPECT_TRUE(load(CatalogueKind::F, flatBarRows(41)).complete());
  EXPECT_EQ(table.lastRowIndex(), 40);
}

TEST_F(CatalogueFile, MoreRowsThanTheTableHoldsKeepsTheFirst) {
  TableReadResult result = load(CatalogueKind::HP, hpRows(47));
  EXPECT_EQ(result.status, TableReadResult::Status::Partial);
  EXPECT_EQ(table.lastRowIndex(), 45);
  EXPECT_NE(result.message.find("hprof.dat"), std::string::npos);
  result = load(CatalogueKind::F, flatBarRows(42));
  EXPECT_EQ(result.status, TableReadResult::Status::Partial);
  EXPECT_EQ(table.lastRowIndex(), 40);
}

TEST_F(CatalogueFile, BadRowsKeepTheCompleteRowsBeforeThem) {
  struct Case {
    CatalogueKind kind;
    const char* what;
    std::string text;
  };
  const Case cases[] = {
      {CatalogueKind::L, "not a number", "100,65,7,7\n120,80,8,8\n150,x,9,9\n"},
      {CatalogueKind::L, "ends inside a row", "100,65,7,7\n120,80,8,8\n150,90\n"},
      {CatalogueKind::L, "zero dimension", "100,65,7,7\n120,80,8,8\n150,0,9,9\n"},
      {CatalogueKind::L, "negative dimension", "100,65,7,7\n120,80,8,8\n150,90,-9,9\n"},
      {CatalogueKind::HP, "bulb without outstand", "100,8,16,4,1000\n110,8,16,4,1090\n120,8,2,4,1200\n"},
      {CatalogueKind::HP, "area below the web's", "100,8,16,4,1000\n110,8,16,4,1090\n120,8,16,4,900\n"},
  };
  for (const Case& k : cases) {
    const TableReadResult result = load(k.kind, k.text);
    EXPECT_EQ(result.status, TableReadResult::Status::Partial) << k.what;
    EXPECT_EQ(table.lastRowIndex(), 1) << k.what;
    EXPECT_NE(result.message.find("row 3"), std::string::npos) << result.message;
  }
}

TEST_F(CatalogueFile, MissingFileIsMissing) {
  EXPECT_TRUE(LoadCatalogueTable(folder.path() / "tprof.dat", CatalogueKind::T, table).missing());
}

TEST(LoadProfileTables, LoadsAllFourAndStopsAtAMissingOne) {
  testing::TempFolder folder;
  folder.write("hprof.dat", hpRows(3));
  folder.write("lprof.dat", "150,90,10,12\n");
  folder.write("tprof.dat", "200,100,8,12.5\n200,100,8,12.5\n");
  StiffenerSession session;
  platform::RecordingNotifier notifier;
  session.notifier = &notifier;
  session.AppFolder = folder.path().string();
  EXPECT_FALSE(LoadProfileTables(session));
  ASSERT_EQ(notifier.messages.size(), 1u);
  EXPECT_NE(notifier.texts()[0].find("fprof.dat"), std::string::npos);

  folder.write("fprof.dat", flatBarRows(2));
  notifier.messages.clear();
  EXPECT_TRUE(LoadProfileTables(session));
  EXPECT_TRUE(notifier.messages.empty());
  EXPECT_EQ(session.catalogue.hp.lastRowIndex(), 2);
  EXPECT_EQ(session.catalogue.angles.lastRowIndex(), 0);
  EXPECT_EQ(session.catalogue.tees.lastRowIndex(), 1);
  EXPECT_EQ(session.catalogue.flatBars.lastRowIndex(), 1);

  // An empty catalogue is said at start-up, and the start goes on.
  folder.write("lprof.dat", "");
  notifier.messages.clear();
  EXPECT_TRUE(LoadProfileTables(session));
  ASSERT_EQ(notifier.messages.size(), 1u);
  EXPECT_NE(notifier.texts()[0].find("lprof.dat"), std::string::npos);
  EXPECT_EQ(session.catalogue.angles.lastRowIndex(), -1);
}

TEST(CatalogueDesignation, JoinsTheGeneralTextsWithEitherSeparator) {
  struct Case {
    CatalogueKind kind;
    CatalogueRow row;
    std::string point, comma;
  };
  const Case cases[] = {
      {CatalogueKind::HP, {200, 9, 26, 8, 2250}, "HP200x9", "HP200x9"},
      {CatalogueKind::HP, {200, 9.5f, 26, 8, 2250}, "HP200x9.5", "HP200x9,5"},
      {CatalogueKind::L, {150, 90, 10, 12}, "L150x90x10x12", "L150x90x10x12"},
      {CatalogueKind::T, {200, 100, 8, 12.5f}, "T200x100x8x12.5", "T200x100x8x12,5"},
      {CatalogueKind::T, {97.5f, 200, 6.5f, 0.5f}, "T97.5x200x6.5x0.5", "T97,5x200x6,5x0,5"},
      {CatalogueKind::F, {100, 8}, "Fb100x8", "Fb100x8"},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(CatalogueDesignation(k.kind, k.row, '.'), k.point);
    EXPECT_EQ(CatalogueDesignation(k.kind, k.row, ','), k.comma);
  }
}

class FillProfileComboTest : public ::testing::Test {
 protected:
  FillProfileComboTest() {
    table.valuesPerRow = 4;
    table.rows = {{150, 90, 10, 12}, {200, 100, 8, 12.5f}, {150, 90, 10, 12}};
  }
  CatalogueTable table;
  platform::RecordingViewPort dialog;
};

TEST_F(FillProfileComboTest, ListsEveryRowAndSelectsTheChosenOne) {
  const ComboFill fill = FillProfileCombo(dialog, table, CatalogueKind::T, 1, ',');
  EXPECT_EQ(dialog.control("cbo").items,
            (std::vector<std::string>{"T150x90x10x12", "T200x100x8x12,5", "T150x90x10x12"}));
  EXPECT_EQ(fill.selected, 1);
  EXPECT_FALSE(fill.chosenRowOutside);
  EXPECT_EQ(dialog.listIndex("cbo"), 1);
}

TEST_F(FillProfileComboTest, RefillingNeitherDoublesTheListNorMovesTheChoice) {
  FillProfileCombo(dialog, table, CatalogueKind::T, 2, '.');
  FillProfileCombo(dialog, table, CatalogueKind::T, 2, '.');
  EXPECT_EQ(dialog.control("cbo").items.size(), 3u);
  EXPECT_EQ(dialog.listIndex("cbo"), 2);
}

TEST_F(FillProfileComboTest, SelectionByTextTakesTheFirstEqualEntry) {
  const ComboFill fill =
      FillProfileCombo(dialog, table, CatalogueKind::L, 2, '.', ComboSelection::FirstWithSameText);
  EXPECT_EQ(fill.selected, 0);
  EXPECT_EQ(dialog.listIndex("cbo"), 0);
}

TEST_F(FillProfileComboTest, ChosenRowOutsideTheCatalogueShowsTheFirstRow) {
  for (std::int16_t row : {-1, 3, 45}) {
    const ComboFill fill = FillProfileCombo(dialog, table, CatalogueKind::L, row, '.');
    EXPECT_TRUE(fill.chosenRowOutside) << row;
    EXPECT_EQ(fill.selected, 0);
    EXPECT_EQ(dialog.listIndex("cbo"), 0);
  }
}

TEST_F(FillProfileComboTest, EmptyCatalogueGivesAnEmptyList) {
  const ComboFill fill = FillProfileCombo(dialog, CatalogueTable{}, CatalogueKind::F, 0, '.');
  EXPECT_TRUE(dialog.control("cbo").items.empty());
  EXPECT_EQ(fill.selected, -1);
  EXPECT_EQ(dialog.listIndex("cbo"), -1);
}

TEST_F(FillProfileComboTest, SessionFillerUsesTheCasesChosenRow) {
  StiffenerSession session;
  session.catalogue.tees = table;
  session.record.catalogueRow.T = 1;
  session.record.catalogueRow.L = 2;
  session.DecimalSeparatorFlag = 1;
  FillProfileCombo(session, CatalogueKind::T, dialog);
  EXPECT_EQ(dialog.listIndex("cbo"), 1);
  EXPECT_EQ(dialog.control("cbo").items[1], "T200x100x8x12,5");
}

}  // namespace
}  // namespace stiffener
