// The profile dialogs' dimension and property display, and the catalogue row copy behind it.
#include "stiffener/engine/profile_display.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/core/fakes/recording_view_port.h"

namespace stiffener {
namespace {

using Texts = std::map<std::string, std::string>;

// Every control written, with its last text.
Texts writtenTexts(const platform::RecordingViewPort& port) {
  Texts out;
  for (const auto& w : port.log())
    if (w.what == "text") out[w.control] = w.value;
  return out;
}

std::vector<std::string> writeOrder(const platform::RecordingViewPort& port) {
  std::vector<std::string> out;
  for (const auto& w : port.log()) out.push_back(w.control);
  return out;
}

class CatalogueRowCopy : public ::testing::Test {
 protected:
  void SetUp() override {
    catalogue.angles.rows = {{100, 65, 7, 9, 0}, {150, 90, 9, 12.5f, 0}, {200, 100, 10, 14, 0}};
    catalogue.tees.rows = {{200, 100, 8, 12.5f, 0}};
    catalogue.flatBars.rows = {{100, 8, 0, 0, 0}, {160, 11.5f, 0, 0, 0}};
    catalogue.hp.rows = {{200, 9, 24.9f, 8, 2341.7f}};
    c.H = 1;
    c.B = 2;
    c.tw = 3;
    c.tf = 4;
    c.c = 5;
    c.r = 6;
    c.A = 7;
  }
  ProfileCatalogue catalogue;
  StiffenerCase c;
};

TEST_F(CatalogueRowCopy, AngleRowBecomesTheDimensionsExactly) {
  c.catalogueRow.L = 1;
  EXPECT_EQ(CopyCatalogueRow(c, catalogue, 0), RowCopy::Copied);
  EXPECT_EQ(c.H, 150.0);
  EXPECT_EQ(c.B, 90.0);
  EXPECT_EQ(c.tw, 9.0);
  EXPECT_EQ(c.tf, static_cast<double>(12.5f));
  // The angle row carries no bulb dimensions and no area.
  EXPECT_EQ(c.c, 5.0);
  EXPECT_EQ(c.r, 6.0);
  EXPECT_EQ(c.A, 7.0);
  EXPECT_EQ(c.catalogueRow.L, 1);
}

TEST_F(CatalogueRowCopy, FlatBarRowChangesOnlyHeightAndThickness) {
  c.catalogueRow.F = 1;
  CopyCatalogueRow(c, catalogue, 4);
  EXPECT_EQ(c.H, 160.0);
  EXPECT_EQ(c.tw, static_cast<double>(11.5f));
  EXPECT_EQ(c.B, 2.0);
  EXPECT_EQ(c.tf, 4.0);
}

TEST_F(CatalogueRowCopy, BulbRowSetsItsBulbAndAreaButNotTheFlange) {
  CopyCatalogueRow(c, catalogue, 6);
  EXPECT_EQ(c.H, 200.0);
  EXPECT_EQ(c.tw, 9.0);
  EXPECT_EQ(c.c, static_cast<double>(24.9f));
  EXPECT_EQ(c.r, 8.0);
  EXPECT_EQ(c.A, static_cast<double>(2341.7f));
  EXPECT_EQ(c.B, 2.0);
  EXPECT_EQ(c.tf, 4.0);
}

TEST_F(CatalogueRowCopy, BuiltUpTypesCopyNothing) {
  for (int type : {1, 3, 5, 7, 8, 9, -1, 10}) {
    StiffenerCase before = c;
    EXPECT_EQ(CopyCatalogueRow(c, catalogue, type), RowCopy::Copied) << type;
    EXPECT_EQ(c.H, before.H) << type;
    EXPECT_EQ(c.tw, before.tw) << type;
  }
}

TEST_F(CatalogueRowCopy, RowOutsideTheLoadedRowsFallsBackToTheFirstRow) {
  for (std::int16_t stored : {std::int16_t{3}, std::int16_t{40}, std::int16_t{-1}, std::int16_t{32767}}) {
    c.catalogueRow.L = stored;
    EXPECT_EQ(CopyCatalogueRow(c, catalogue, 0), RowCopy::FirstRowUsed) << stored;
    EXPECT_EQ(c.catalogueRow.L, 0) << stored;
    EXPECT_EQ(c.H, 100.0) << stored;
    EXPECT_EQ(c.tf, 9.0) << stored;
  }
  const std::string message = RowCopyMessage(RowCopy::FirstRowUsed, CatalogueKind::L, 40);
  EXPECT_NE(message.find("40"), std::string::npos);
  EXPECT_NE(message.find("lprof.dat"), std::string::npos);
  EXPECT_EQ(RowCopyMessage(RowCopy::Copied, CatalogueKind::L, 1), "");
}

TEST_F(CatalogueRowCopy, EmptyCatalogueKeepsTheDimensions) {
  catalogue.tees.rows.clear();
  c.catalogueRow.T = 0;
  EXPECT_EQ(CopyCatalogueRow(c, catalogue, 2), RowCopy::EmptyTable);
  EXPECT_EQ(c.H, 1.0);
  EXPECT_EQ(c.B, 2.0);
  EXPECT_NE(RowCopyMessage(RowCopy::EmptyTable, CatalogueKind::T, 0).find("tprof.dat"), std::string::npos);
}

struct DimsCase {
  int type;
  char separator;
  Texts expected;
};

class DimensionDisplay : public ::testing::TestWithParam<DimsCase> {};

TEST_P(DimensionDisplay, WritesExactlyTheDialogsControlsInTheirPatterns) {
  const DimsCase& p = GetParam();
  // H rounds up, B a whole 90, tw with one decimal, tf a quarter, bulb c and r.
  const ProfileDimensions dims{199.6, 90, 9.5, 12.25, 24.94, 8};
  platform::RecordingViewPort port;
  ShowProfileDims(port, p.type, dims, p.separator);
  EXPECT_EQ(writtenTexts(port), p.expected);
}

INSTANTIATE_TEST_SUITE_P(
    AllTypes, DimensionDisplay,
    ::testing::Values(
        DimsCase{0, '.', {{"sth", "200"}, {"stb", "90"}, {"sttw", "9.5"}, {"sttf", "12.3"}}},
        DimsCase{1, '.', {{"isth", "200"}, {"istb", "90.0"}, {"isttw", "9.5"}, {"isttf", "12.3"}}},
        DimsCase{2, '.', {{"sth", "200"}, {"stb", "90"}, {"sttw", "9.5"}, {"sttf", "12.3"}}},
        DimsCase{3, '.', {{"isth", "200"}, {"istb", "90"}, {"isttw", "9.5"}, {"isttf", "12.3"}}},
        DimsCase{4, '.', {{"sth", "200"}, {"sttw", "9.5"}}},
        DimsCase{5, '.', {{"isth", "200"}, {"isttw", "9.5"}}},
        DimsCase{6, '.', {{"sth", "200"}, {"sttw", "9.5"}, {"stc", "24.9"}, {"strr", "8.0"}}},
        DimsCase{7, '.', {{"isth", "200"}, {"istb", "90"}, {"isttw", "9.5"}}},
        DimsCase{8, '.', {{"isth", "200"}, {"istb", "90"}, {"isttw", "9.5"}}},
        DimsCase{9, '.', {{"isth", "200"}, {"istb", "90"}, {"isttw", "9.5"}, {"isttf", "12.3"}}},
        DimsCase{1, ',', {{"isth", "200"}, {"istb", "90,0"}, {"isttw", "9,5"}, {"isttf", "12,3"}}},
        DimsCase{-1, '.', {}}, DimsCase{10, '.', {}}));

// A case as SelectStiffenerProfile and Calculate leave it.
StiffenerCase computedCase() {
  StiffenerCase c;
  c.t = 20;
  c.B = 31.04;
  c.tf = 17.25;
  c.A = 2341.6;
  c.g = 18.38;
  c.Iy = 1250000;
  c.Iz = 98765.4;
  c.Ae = 14341.6;
  c.zp = 2.5;
  c.zpPl = 10;  // in the plate's mid-plane
  c.Ie = 0.000123456;
  c.Wep = 987654321;
  c.Wes = -1250000;
  c.WebClassPlateTension = 1;
  c.WebClassPlateCompression = 3;
  c.WebClassAxial = 4;
  c.FlangeClass = 2;
  return c;
}

TEST(PropertyDisplay, AngleWritesEveryLabelInFrameOrder) {
  platform::RecordingViewPort port;
  ShowProfileProperties(port, 0, computedCase(), '.');
  EXPECT_EQ(writeOrder(port), (std::vector<std::string>{"sta", "stg", "stiy", "stiz", "ae", "zp", "ez", "iy",
                                                         "wep2", "wes2", "webclass1", "webclass2", "webclassn",
                                                         "flangeclass1"}));
  EXPECT_EQ(writtenTexts(port), (Texts{{"sta", "2342"},
                                       {"stg", "18.4"},
                                       {"stiy", "1.250E+6"},
                                       {"stiz", "9.877E+4"},
                                       {"ae", "1.434E+4"},
                                       {"zp", "2.5"},
                                       {"ez", "0.0"},
                                       {"iy", "1.235E-4"},
                                       {"wep2", "9.877E+8"},
                                       {"wes2", "-1.250E+6"},
                                       {"webclass1", "1"},
                                       {"webclass2", "3"},
                                       {"webclassn", "4"},
                                       {"flangeclass1", "2"}}));
}

TEST(PropertyDisplay, PlasticAxisIsShownFromThePlatesMidPlane) {
  StiffenerCase c = computedCase();
  c.zpPl = 4;  // inside the plate, nearer its outer face
  platform::RecordingViewPort port;
  ShowProfileProperties(port, 1, c, '.');
  EXPECT_EQ(port.control("ez").text, "-6.0");
}

TEST(PropertyDisplay, CommaSystemWritesCommas) {
  platform::RecordingViewPort port;
  ShowProfileProperties(port, 3, computedCase(), ',');
  EXPECT_EQ(port.control("zp").text, "2,5");
  EXPECT_EQ(port.control("stiy").text, "1,250E+6");
  EXPECT_EQ(port.control("stg").text, "18,4");
}

struct LabelSet {
  int type;
  bool derivedFlange, iz, flangeClass;
};

class PropertyLabelsPerType : public ::testing::TestWithParam<LabelSet> {};

TEST_P(PropertyLabelsPerType, OnlyTheLabelsTheDialogHas) {
  const LabelSet& p = GetParam();
  platform::RecordingViewPort port;
  ShowProfileProperties(port, p.type, computedCase(), '.');
  EXPECT_EQ(port.wasWritten("stb"), p.derivedFlange);
  EXPECT_EQ(port.wasWritten("sttf"), p.derivedFlange);
  EXPECT_EQ(port.wasWritten("stiz"), p.iz);
  EXPECT_EQ(port.wasWritten("flangeclass1"), p.flangeClass);
  for (const char* always : {"sta", "stg", "stiy", "ae", "zp", "ez", "iy", "wep2", "wes2", "webclass1",
                             "webclass2", "webclassn"})
    EXPECT_TRUE(port.wasWritten(always)) << always;
}

INSTANTIATE_TEST_SUITE_P(AllTypes, PropertyLabelsPerType,
                         ::testing::Values(LabelSet{0, false, true, true}, LabelSet{1, false, true, true},
                                           LabelSet{2, false, true, true}, LabelSet{3, false, true, true},
                                           LabelSet{4, false, false, false}, LabelSet{5, false, false, false},
                                           LabelSet{6, true, true, false}, LabelSet{7, false, false, true},
                                           LabelSet{8, false, false, true}, LabelSet{9, false, true, true}));

TEST(PropertyDisplay, BulbShowsItsDerivedFlangeFirstWithOneDecimal) {
  platform::RecordingViewPort port;
  ShowProfileProperties(port, 6, computedCase(), '.');
  ASSERT_GE(port.log().size(), 2u);
  EXPECT_EQ(port.log()[0].control, "stb");
  EXPECT_EQ(port.log()[0].value, "31.0");
  EXPECT_EQ(port.log()[1].control, "sttf");
  EXPECT_EQ(port.log()[1].value, "17.3");
}

TEST(PropertyDisplay, UnknownTypeWritesNothing) {
  platform::RecordingViewPort port;
  ShowProfileProperties(port, 10, computedCase(), '.');
  ShowProfileProperties(port, -1, computedCase(), '.');
  EXPECT_TRUE(port.log().empty());
}

}  // namespace
}  // namespace stiffener
