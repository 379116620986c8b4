// What the girder program's profile dialogs show: which labels and boxes each of the nineteen
// dialogs gets, in which pattern, and the web-class option that follows the case.
#include "girder/engine/dialog_display.h"

#include <limits>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/fakes/recording_view_port.h"

namespace girder {
namespace {

using Controls = std::set<std::string>;

Controls written(const platform::RecordingViewPort& dialog, const char* what = "text") {
  Controls names;
  for (const auto& w : dialog.log())
    if (w.what == what) names.insert(w.control);
  return names;
}

// A case with a girder and a stiffener whose every shown value is distinct.
GirderCase sampleCase() {
  GirderCase c;
  c.girder.H = 400;
  c.girder.B = 200;
  c.girder.tw = 12;
  c.girder.tf = 20.25;
  c.girder.A = 12345.6;
  c.girder.g = 97.04;
  c.girder.Iy = 2.5e8;
  c.girder.Iz = 1.2345e7;
  c.c = 29;
  c.r = 9.5;
  c.t = 20;
  c.Ae = 23456.5f;
  c.zp = 101.25;
  c.zpPlastic = 120;
  c.Ie = 6.789e8;
  c.WepTension = 1.5e6;
  c.WegTension = 2.5e6;
  c.WepCompression = 3.5e6;
  c.WegCompression = 0;
  c.webClassMTension = 4;
  c.webClassMCompression = 3;
  c.webClassN = 2;
  c.flangeClass = 1;
  c.stiffener.H = 250;
  c.stiffener.B = 90;
  c.stiffener.tw = 10;
  c.stiffener.tf = 14.5f;
  c.stiffener.As = 1234.4f;
  c.stiffener.Is = 4.56e7;
  return c;
}

struct GirderDialogCase {
  int type;
  Controls dims;
  Controls properties;
};

const Controls kFullModuli = {"sta", "stg", "stiy", "stiz", "ae", "zp", "ez", "iy", "wep1", "wep2",
                              "weg1", "weg2", "webclass1", "webclass2", "webclassn", "flangeclass1"};
const Controls kFlatBar = {"sta", "stg", "stiy", "ae", "zp", "ez", "iy", "wep2", "weg2", "webclass1", "webclass2",
                           "webclassn"};
const Controls kHP = {"sttf", "sta", "stg", "stiy", "stiz", "ae", "zp", "ez", "iy", "wep2", "weg2", "webclass1",
                      "webclass2", "webclassn"};
const Controls kBox = {"sta", "stg", "stiy", "ae", "zp", "ez", "iy", "wep2", "weg2", "webclass1", "webclass2",
                       "webclassn", "flangeclass1"};

class GirderDialog : public ::testing::TestWithParam<GirderDialogCase> {};

TEST_P(GirderDialog, WritesExactlyTheControlsOfItsDialog) {
  const auto& p = GetParam();
  const GirderCase c = sampleCase();
  platform::RecordingViewPort dims, properties;
  ShowGirderProfileDims(dims, p.type, c, '.');
  ShowGirderProfileProperties(properties, p.type, c, '.');
  EXPECT_EQ(written(dims), p.dims);
  EXPECT_EQ(written(properties), p.properties);
}

INSTANTIATE_TEST_SUITE_P(
    Types, GirderDialog,
    ::testing::Values(GirderDialogCase{0, {"sth", "stb", "sttw", "sttf"}, kFullModuli},
                      GirderDialogCase{1, {"isth", "istb", "isttw", "isttf"}, kFullModuli},
                      GirderDialogCase{2, {"sth", "stb", "sttw", "sttf"}, kFullModuli},
                      GirderDialogCase{3, {"isth", "istb", "isttw", "isttf"}, kFullModuli},
                      GirderDialogCase{4, {"sth", "sttw"}, kFlatBar},
                      GirderDialogCase{5, {"isth", "isttw"}, kFlatBar},
                      GirderDialogCase{6, {"sth", "sttw", "stc", "strr", "stb"}, kHP},
                      GirderDialogCase{7, {"isth", "istb", "isttw"}, kBox},
                      GirderDialogCase{8, {"isth", "istb", "isttw"}, kBox}),
    [](const auto& info) { return "Type" + std::to_string(info.param.type); });

TEST(GirderDialogValues, EachQuantityInItsPattern) {
  GirderCase c = sampleCase();
  platform::RecordingViewPort d;
  ShowGirderProfileDims(d, 0, c, '.');
  ShowGirderProfileProperties(d, 0, c, '.');
  const std::vector<std::pair<const char*, const char*>> expected = {
      {"sth", "400"},          {"stb", "200"},          {"sttw", "12.0"},        {"sttf", "20.3"},
      {"sta", "12346"},        {"stg", "97.0"},         {"stiy", "2.500E+8"},    {"stiz", "1.235E+7"},
      {"ae", "2.346E+4"},      {"zp", "101.3"},         {"ez", "110.0"},         {"iy", "6.789E+8"},
      {"wep1", "1.500E+6"},    {"weg1", "2.500E+6"},    {"wep2", "3.500E+6"},    {"weg2", "0.000E+0"},
      {"webclass1", "4"},      {"webclass2", "3"},      {"webclassn", "2"},      {"flangeclass1", "1"}};
  for (const auto& [control, text] : expected) EXPECT_EQ(d.control(control).text, text) << control;
}

TEST(GirderDialogValues, FlangeBreadthOfTheBuiltUpAngleKeepsOneDecimal) {
  const GirderCase c = sampleCase();
  platform::RecordingViewPort angle, tee;
  ShowGirderProfileDims(angle, 1, c, '.');
  ShowGirderProfileDims(tee, 3, c, '.');
  EXPECT_EQ(angle.control("istb").text, "200.0");
  EXPECT_EQ(tee.control("istb").text, "200");
  EXPECT_EQ(angle.control("isth").text, "400");
  EXPECT_EQ(angle.control("isttf").text, "20.3");
}

TEST(GirderDialogValues, BulbFlatShowsItsBulbAndEquivalentFlange) {
  GirderCase c = sampleCase();
  c.girder.B = 33.75;
  c.girder.tf = 10.5;
  platform::RecordingViewPort d;
  ShowGirderProfileDims(d, 6, c, '.');
  ShowGirderProfileProperties(d, 6, c, '.');
  EXPECT_EQ(d.control("stc").text, "29.0");
  EXPECT_EQ(d.control("strr").text, "9.5");
  EXPECT_EQ(d.control("stb").text, "33.8");
  EXPECT_EQ(d.control("sttf").text, "10.5");
  EXPECT_EQ(d.control("sta").text, "12346");
}

TEST(GirderDialogValues, TheSystemsDecimalSeparatorIsUsed) {
  const GirderCase c = sampleCase();
  platform::RecordingViewPort d;
  ShowGirderProfileDims(d, 2, c, ',');
  ShowGirderProfileProperties(d, 2, c, ',');
  EXPECT_EQ(d.control("sttf").text, "20,3");
  EXPECT_EQ(d.control("stiy").text, "2,500E+8");
  EXPECT_EQ(d.control("ez").text, "110,0");
}

TEST(GirderDialogValues, ANonFiniteResultShowsADash) {
  GirderCase c = sampleCase();
  c.Ie = std::numeric_limits<double>::quiet_NaN();
  c.webClassN = std::numeric_limits<double>::infinity();
  platform::RecordingViewPort d;
  ShowGirderProfileProperties(d, 0, c, '.');
  EXPECT_EQ(d.control("iy").text, "-");
  EXPECT_EQ(d.control("webclassn").text, "-");
}

TEST(WebClassOption, FollowsTheCaseInTheAngleAndTeeDialogsOnly) {
  for (int type = 0; type < 9; ++type) {
    for (std::int16_t flag : {0, 1, -3}) {
      GirderCase c = sampleCase();
      c.WebClass4 = flag;
      platform::RecordingViewPort d;
      ShowGirderProfileDims(d, type, c, '.');
      if (HasWebClassOption(type)) {
        EXPECT_EQ(written(d, "checked"), Controls{flag == 0 ? "oclassyes" : "oclassno"}) << type << " " << flag;
        // The option is chosen after the dimensions are shown.
        EXPECT_EQ(d.log().back().what, "checked");
      } else {
        EXPECT_TRUE(written(d, "checked").empty()) << type;
      }
    }
  }
  EXPECT_TRUE(HasWebClassOption(0) && HasWebClassOption(1) && HasWebClassOption(2) && HasWebClassOption(3));
}

struct StiffenerDialogCase {
  int type;
  Controls dims;
  Controls areaIs;
};

class StiffenerDialog : public ::testing::TestWithParam<StiffenerDialogCase> {};

TEST_P(StiffenerDialog, WritesExactlyTheControlsOfItsDialog) {
  const auto& p = GetParam();
  const GirderCase c = sampleCase();
  platform::RecordingViewPort dims, area;
  ShowStiffenerProfileDims(dims, p.type, c, '.');
  ShowStiffenerAreaIs(area, p.type, c, '.');
  EXPECT_EQ(written(dims), p.dims);
  EXPECT_EQ(written(area), p.areaIs);
  EXPECT_TRUE(written(dims, "checked").empty()) << "the stiffener dialogs have no web-class option";
}

const Controls kAreaIs = {"sta", "stiy"};

INSTANTIATE_TEST_SUITE_P(
    Types, StiffenerDialog,
    ::testing::Values(StiffenerDialogCase{0, {"sth", "stb", "sttw", "sttf"}, kAreaIs},
                      StiffenerDialogCase{1, {"isth", "istb", "isttw", "isttf"}, kAreaIs},
                      StiffenerDialogCase{2, {"sth", "stb", "sttw", "sttf"}, kAreaIs},
                      StiffenerDialogCase{3, {"isth", "istb", "isttw", "isttf"}, kAreaIs},
                      StiffenerDialogCase{4, {"sth", "sttw"}, kAreaIs},
                      StiffenerDialogCase{5, {"isth", "isttw"}, kAreaIs},
                      StiffenerDialogCase{6, {"sth", "sttw", "stc", "strr", "stb", "sta"}, {"stiy", "sttf"}},
                      StiffenerDialogCase{7, {"isth", "istb", "isttw"}, kAreaIs},
                      StiffenerDialogCase{8, {"isth", "istb", "isttw"}, kAreaIs},
                      StiffenerDialogCase{9, {"isth", "istb", "isttw", "isttf"}, kAreaIs}),
    [](const auto& info) { return "Type" + std::to_string(info.param.type); });

TEST(StiffenerDialogValues, AreaIsWholeButInTheBulbFlatDialog) {
  const GirderCase c = sampleCase();
  for (int type = 0; type < 10; ++type) {
    platform::RecordingViewPort d;
    ShowStiffenerProfileDims(d, type, c, '.');
    ShowStiffenerAreaIs(d, type, c, '.');
    EXPECT_EQ(d.control("sta").text, type == 6 ? "1234.4" : "1234") << type;
    EXPECT_EQ(d.control("stiy").text, "4.560E+7") << type;
  }
}

TEST(StiffenerDialogValues, TheSinglePrecisionFlangeThicknessShowsAsItsBoxRewritesIt) {
  // 20.05 held in single precision reads 20.05 to seven digits and rounds up; held as the
  // double it widens to (20.0499992...) it would round down.
  GirderCase c = sampleCase();
  c.stiffener.tf = 20.05f;
  for (auto [type, control] : {std::pair{0, "sttf"}, {1, "isttf"}, {2, "sttf"}, {3, "isttf"}, {9, "isttf"}}) {
    platform::RecordingViewPort d;
    ShowStiffenerProfileDims(d, type, c, '.');
    EXPECT_EQ(d.control(control).text, "20.1") << type;
  }
}

TEST(StiffenerDialogValues, TheStiffenersOwnDimensionsNotTheGirders) {
  const GirderCase c = sampleCase();
  platform::RecordingViewPort angle, tee, built;
  ShowStiffenerProfileDims(angle, 1, c, '.');
  ShowStiffenerProfileDims(tee, 3, c, '.');
  ShowStiffenerProfileDims(built, 9, c, '.');
  EXPECT_EQ(angle.control("istb").text, "90.0");
  EXPECT_EQ(tee.control("istb").text, "90");
  EXPECT_EQ(built.control("istb").text, "90");
  EXPECT_EQ(angle.control("isth").text, "250");
  EXPECT_EQ(angle.control("isttw").text, "10.0");
  EXPECT_EQ(angle.control("isttf").text, "14.5");
}

TEST(StiffenerDialogValues, BulbFlatShowsTheBulbOfItsRowAndTheEquivalentFlange) {
  GirderCase c = sampleCase();
  c.stiffener.B = 31.25;
  c.stiffener.tf = 12.75f;
  platform::RecordingViewPort d;
  ShowStiffenerProfileDims(d, 6, c, '.');
  ShowStiffenerAreaIs(d, 6, c, '.');
  const std::vector<std::pair<const char*, const char*>> expected = {
      {"sth", "250"}, {"sttw", "10.0"}, {"stc", "29.0"},    {"strr", "9.5"},
      {"stb", "31.3"}, {"sttf", "12.8"}, {"sta", "1234.4"}, {"stiy", "4.560E+7"}};
  for (const auto& [control, text] : expected) EXPECT_EQ(d.control(control).text, text) << control;
}

TEST(DialogDisplay, ACodeOutsideItsMembersRangeWritesNothing) {
  const GirderCase c = sampleCase();
  platform::RecordingViewPort d;
  for (int type : {-1, 9, 32767}) {
    ShowGirderProfileDims(d, type, c, '.');
    ShowGirderProfileProperties(d, type, c, '.');
  }
  for (int type : {-1, 10}) {
    ShowStiffenerProfileDims(d, type, c, '.');
    ShowStiffenerAreaIs(d, type, c, '.');
  }
  EXPECT_TRUE(d.log().empty());
}

}  // namespace
}  // namespace girder
