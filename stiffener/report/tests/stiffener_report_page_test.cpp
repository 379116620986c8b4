// The stiffener report page on the recording target: every value in its block and row, right-
// aligned at its column, and the conditional lines.
#include "stiffener/report/stiffener_report_page.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/core/fakes/drawing_assertions.h"
#include "platform/core/fakes/fixed_clock.h"
#include "stiffener/profiles/sketches/section_sketches.h"
#include "stiffener/report/tests/support/report_test_page.h"

namespace stiffener {
namespace {

using platform::RecordingDrawTarget;
using report_test::PrintedAnywhere;
using report_test::PrintedAt;
using report_test::PrintedEndingAt;
using report_test::TextAfter;

class StiffenerReportPage : public ::testing::Test {
 protected:
  RecordingDrawTarget& print() {
    page.clear();
    PrintReportPage(page, session, clock);
    return page;
  }
  StiffenerCase& c() { return session.record; }

  StiffenerSession session = report_test::DistinctSession();
  platform::FixedClock clock{"24.03.2025", 9, 5};
  RecordingDrawTarget page = report_test::PrinterPage();
};

// The frames of the sketch panel: the outlines drawn with the rules' pen (the title box has a
// wider one, the sketches' own outlines a thinner one).
std::vector<RecordingDrawTarget::Item> SketchFrames(const RecordingDrawTarget& page) {
  std::vector<RecordingDrawTarget::Item> out;
  for (const auto& r : page.rectangles())
    if (r.pen.width == 4) out.push_back(r);
  return out;
}

// A value that ends at its column's right edge, on its row.
struct ValueAt {
  const char* text;
  double endX;
  double row;
};

// A label, symbol or heading that starts at its x, on its row.
struct TextAt {
  const char* text;
  double x;
  double row;
};

TEST_F(StiffenerReportPage, InputBlocksPrintEveryValueEndingAtItsColumn) {
  print();
  const ValueAt values[] = {
      {"S355/NV-27", 49, 14.5}, {"355/345", 49, 15.5}, {"1.15", 49, 16.5}, {"2.10E+5", 49, 17.5},
      {"2870", 97, 14.5},       {"24.0", 97, 15.5},    {"12.0", 97, 16.5},
      {"3000", 49, 32},         {"6000", 49, 33},      {"20.0", 49, 34},   {"600", 49, 35},
      {"650", 49, 36},          {"1500", 49, 37},
      {"-100.0", 76, 32},       {"-80.0", 76, 33},     {"-30.0", 76, 34},  {"-20.0", 76, 35},
      {"40.0", 76, 36},         {"0.050", 76, 37},
  };
  for (const auto& v : values) EXPECT_TRUE(PrintedEndingAt(page, v.text, v.endX, v.row));

  const TextAt labels[] = {
      {"Material:", 11, 13.5},         {"Plate/Stiffener:", 11, 14.5}, {"Yield stress", 11, 15.5},
      {"fyp/fys", 32, 15.5},           {"=", 39, 15.5},                {"Material Factor:", 11, 16.5},
      {"gm", 32, 16.5},                {"Youngs modulus", 11, 17.5},   {"E", 32, 17.5},
      {"General:", 59, 13.5},          {"Buckling length", 59, 14.5},  {"lk", 80, 14.5},
      {"=", 87, 14.5},                 {"Mom fact - Field", 59, 15.5}, {"mf", 80, 15.5},
      {"ms", 80, 16.5},                {"Continuous stiffener", 59, 17.5},
      {"Geometry:", 11, 19.5},         {"Stiffener span", 11, 32},     {"l", 32, 32},
      {"Length of girder", 11, 33},    {"Lg", 32, 33},                 {"Plate thickness", 11, 34},
      {"t", 32, 34},                   {"Stiffener spacing", 11, 35},  {"s1", 32, 35},
      {"s2", 32, 36},                  {"Lat tors buckl length", 11, 37}, {"lt", 32, 37},
      {"Stresses:", 59, 19.5},         {"Sigx1", 59, 32},              {"=", 66, 32},
      {"Sigx2", 59, 33},               {"Sigy1", 59, 34},              {"Sigy3", 59, 35},
      {"Tau", 59, 36},                 {"psd", 59, 37},                {"Stiffener:", 11, 39},
  };
  for (const auto& t : labels) EXPECT_TRUE(PrintedAt(page, t.text, t.x, t.row));

  // " - Support" stands under the "- Field" part of the line above.
  EXPECT_TRUE(PrintedAt(page, " - Support", 59 + report_test::GridTextWidth("Mom fact"), 16.5));
  // The unit follows its value after one blank.
  auto blank = TextAfter(page, "2.10E+5", 17.5);
  ASSERT_TRUE(blank);
  EXPECT_EQ(blank->text, " ");
  EXPECT_TRUE(PrintedAt(page, "MPa", blank->x + blank->width, 17.5));
  auto pressureSide = TextAfter(page, "MPa ", 37);
  ASSERT_TRUE(pressureSide);
  EXPECT_EQ(pressureSide->text, "(On stiff side)");
  auto designation = TextAfter(page, "Stiffener:", 39);
  ASSERT_TRUE(designation);
  EXPECT_EQ(designation->text, "  L 200x90x9.0x12.0");
  EXPECT_FALSE(designation->font.bold) << "the designation is in the plain font";
}

TEST_F(StiffenerReportPage, TitleBoxHeaderAndRulesStandOnTheGrid) {
  print();
  auto boxes = page.rectangles();
  ASSERT_FALSE(boxes.empty());
  EXPECT_DOUBLE_EQ(boxes[0].x1, 11);
  EXPECT_DOUBLE_EQ(boxes[0].y1, 1);
  EXPECT_DOUBLE_EQ(boxes[0].x2, 104.5);
  EXPECT_DOUBLE_EQ(boxes[0].y2, 8);
  EXPECT_EQ(boxes[0].pen.width, 6);

  auto title = page.findText("T A V R O");
  ASSERT_TRUE(title);
  EXPECT_EQ(title->font.size, 20);
  EXPECT_TRUE(title->font.bold);
  EXPECT_NEAR(title->x + title->width / 2, 11 + 93.5 / 2, 1e-9) << "centred in the box";
  for (const char* line : {"Version 1.6", "Buckling Control of a Stiffener based on",
                           "NORSOK - Design of Steel Structures -  N-004, Rev 1 Dec 98"}) {
    auto t = page.findText(line);
    ASSERT_TRUE(t) << line;
    EXPECT_EQ(t->font.size, 11);
    EXPECT_NEAR(t->x + t->width / 2, 11 + 93.5 / 2, 1e-9) << line;
  }

  const double valueX = 11 + report_test::GridTextWidth("Identification:") + 2;
  EXPECT_TRUE(PrintedAt(page, "Project: ", 11, 9.5));
  EXPECT_TRUE(PrintedAt(page, "Brage Field", valueX, 9.5));
  EXPECT_TRUE(PrintedAt(page, "Deck 3 stiffener", valueX, 10.5));
  // Linux paths are case-sensitive: the file name is printed as it is.
  EXPECT_TRUE(PrintedAt(page, "/home/eng/Projects/Brage/Deck3.tavro", valueX, 11.5));
  auto time = page.findText("9:5");
  auto date = page.findText("24.03.2025");
  ASSERT_TRUE(time && date);
  EXPECT_DOUBLE_EQ(time->x, date->x) << "the time value starts where the date value starts";
  EXPECT_DOUBLE_EQ(time->y, 10.5);

  using platform::HasSegment;
  for (double y : {13.0, 19.0, 38.5})
    EXPECT_TRUE(HasSegment(page, 11, y, 104.5, y)) << "rule at " << y;
  EXPECT_TRUE(HasSegment(page, 57, 13.0, 57, 38.5)) << "column separator";
  for (const auto& line : page.lines()) {
    if (line.x1 == 11 && line.x2 == 104.5) {
      EXPECT_EQ(line.pen.width, 4) << "rules use lineWidth";
    }
  }
}

TEST_F(StiffenerReportPage, ALongerDateMovesDateAndTimeToTheLeft) {
  auto dateLabelX = [this](const std::string& date) {
    clock.date = date;
    print();
    auto label = page.findText("Date:  ");
    auto time = page.findText("Time:");
    EXPECT_TRUE(label && time);
    EXPECT_DOUBLE_EQ(label->x, time->x);
    EXPECT_EQ(label->x, std::round(label->x)) << "a whole unit";
    // Measured with three blanks in the 11-point font against the rule end.
    EXPECT_NEAR(label->x, 104.5 - report_test::GridTextWidth("Date:   " + date, 11), 0.5);
    return label->x;
  };
  const double shortX = dateLabelX("3/4/25");
  const double longX = dateLabelX("Wednesday, 24 March 2025");
  EXPECT_LT(longX, shortX - 10);
}

TEST_F(StiffenerReportPage, SnipedStiffenerShowsItsFieldFactorAndNoSupportLine) {
  c().Sniped = 1;
  print();
  EXPECT_TRUE(PrintedEndingAt(page, "8.0", 97, 15.5));
  EXPECT_FALSE(PrintedAnywhere(page, " - Support"));
  EXPECT_TRUE(PrintedAt(page, "Sniped stiffener", 59, 16.5));
}

TEST_F(StiffenerReportPage, SecondaryStiffenerLinesMoveTheStiffenerLineDown) {
  c().lv2 = 2000;  // only lv2 differs from l: both lines print
  print();
  EXPECT_TRUE(PrintedAt(page, "Secondary vertical stiff.", 11, 37));
  EXPECT_TRUE(PrintedEndingAt(page, "3000", 49, 37));
  EXPECT_TRUE(PrintedAt(page, "lv2", 32, 38));
  EXPECT_TRUE(PrintedEndingAt(page, "2000", 49, 38));
  EXPECT_TRUE(PrintedAt(page, "Lat tors buckl length", 11, 39));
  EXPECT_TRUE(report_test::HasRule(page, 40.5));
  EXPECT_TRUE(PrintedAt(page, "Stiffener:", 11, 41));
}

struct PressureCase {
  double psd;
  const char* value;     // nullptr: no psd line
  const char* sideText;
};

class StiffenerReportPressure : public StiffenerReportPage,
                                public ::testing::WithParamInterface<PressureCase> {};

TEST_P(StiffenerReportPressure, PressureLineAndLateralRowFollowThePressure) {
  c().psd = GetParam().psd;
  print();
  if (GetParam().value == nullptr) {
    EXPECT_FALSE(PrintedAnywhere(page, "psd"));
    EXPECT_FALSE(PrintedAnywhere(page, "Lateral Control: "));
    return;
  }
  EXPECT_TRUE(PrintedEndingAt(page, GetParam().value, 76, 37));
  auto side = TextAfter(page, "MPa ", 37);
  ASSERT_TRUE(side);
  EXPECT_EQ(side->text, GetParam().sideText);
  EXPECT_TRUE(PrintedAnywhere(page, "Lateral Control: "));
}

INSTANTIATE_TEST_SUITE_P(Pressures, StiffenerReportPressure,
                         ::testing::Values(PressureCase{0, nullptr, nullptr},
                                           PressureCase{0.05, "0.050", "(On stiff side)"},
                                           PressureCase{-0.05, "-0.050", "(On plate side)"}));

TEST_F(StiffenerReportPage, SmallNumbersFollowTheirPatterns) {
  c().gm = 0.9f;  // "#.00" shows no leading zero
  c().fyp = 0;    // "###" shows nothing for 0
  session.DecimalSeparatorFlag = 1;
  print();
  EXPECT_TRUE(PrintedEndingAt(page, ",90", 49, 16.5));
  EXPECT_TRUE(PrintedEndingAt(page, "/345", 49, 15.5));
  EXPECT_TRUE(PrintedEndingAt(page, "20,0", 49, 34)) << "the system's decimal separator";
}

TEST_F(StiffenerReportPage, GradeIndexOutsideTheTableNamesTheUserDefinedGrade) {
  c().plateGrade = 17;
  c().stiffenerGrade = -3;
  print();
  EXPECT_TRUE(PrintedEndingAt(page, "User defined/User defined", 49, 14.5));
}

TEST_F(StiffenerReportPage, SectionPropertiesAndClassesStandBesideTheSketch) {
  print();
  const double R_S = 39;
  EXPECT_TRUE(PrintedAt(page, "Stiffener property:", 53, R_S));
  EXPECT_TRUE(page.findText("Stiffener property:")->font.underline);
  EXPECT_TRUE(PrintedAt(page, "Incl. eff. plate: (elastic)", 78, R_S));
  const ValueAt values[] = {
      {"200", 70, R_S + 1},       {"90.0", 70, R_S + 2},      {"9.0", 70, R_S + 3},
      {"12.0", 70, R_S + 4},      {"2772", 70, R_S + 5},      {"21.8", 70, R_S + 6},
      {"133.0", 70, R_S + 7},     {"1.159E+7", 70, R_S + 8},  {"2.100E+5", 70, R_S + 9},
      {"40.1", 98, R_S + 1},      {"1.501E+4", 98, R_S + 2},  {"5.671E+7", 98, R_S + 3},
      {"1.110E+6", 98, R_S + 4},  {"2.220E+5", 98, R_S + 5},
      {"5.5", 98, R_S + 7},       {"3.330E+5", 98, R_S + 8},  {"118.2", 98, R_S + 9},
  };
  for (const auto& v : values) EXPECT_TRUE(PrintedEndingAt(page, v.text, v.endX, v.row));
  // fys differs from fyp: the plastic properties are based on fys.
  EXPECT_TRUE(PrintedAt(page, "Incl. eff. plate: (pl. based on fys)", 78, R_S + 6));
  EXPECT_TRUE(report_test::HasHorizontalLine(page, 78, 104.5, R_S + 10.1)) << "short rule";

  const double classX = 78 + report_test::GridTextWidth("Flangeclass: ");
  const TextAt classes[] = {
      {"Webclass: ", 78, R_S + 10.3}, {" 1 ", classX, R_S + 10.3},
      {"Webclass: ", 78, R_S + 11.3}, {" 2 ", classX, R_S + 11.3},
      {"Webclass: ", 78, R_S + 12.3}, {" 3 ", classX, R_S + 12.3},
      {"Flangeclass: ", 78, R_S + 13.3}, {" 1 ", classX, R_S + 13.3},
  };
  for (const auto& t : classes) EXPECT_TRUE(PrintedAt(page, t.text, t.x, t.row));
  EXPECT_EQ(TextAfter(page, " 2 ", R_S + 11.3)->text, " M - Pl in tens.");
  EXPECT_EQ(TextAfter(page, " 3 ", R_S + 12.3)->text, " N - Axial force");
}

TEST_F(StiffenerReportPage, EqualYieldStrengthsGiveThePlasticHeadingAndFlatBarsNoFlangeClass) {
  c().fys = c().fyp;
  c().ProfileType = 4;
  print();
  EXPECT_TRUE(PrintedAt(page, "Incl. eff. plate: (plastic)", 78, 45));
  EXPECT_FALSE(PrintedAnywhere(page, "Flangeclass: "));
  // The rule after the classes moves up one row: the block starts at 52.3, not 53.3.
  EXPECT_TRUE(PrintedAt(page, "Buckling Control: ", 11, 53.3));
}

// The lines of each property block, by ProfileType: labels on rows R_S + 1 on.
struct PropertyBlockCase {
  int profileType;
  std::vector<std::string> labels;
};

class StiffenerReportPropertyBlock : public StiffenerReportPage,
                                     public ::testing::WithParamInterface<PropertyBlockCase> {};

TEST_P(StiffenerReportPropertyBlock, PrintsItsLinesInOrderBelowTheHeading) {
  c().ProfileType = static_cast<std::int16_t>(GetParam().profileType);
  print();
  const auto& labels = GetParam().labels;
  for (std::size_t k = 0; k < labels.size(); ++k)
    EXPECT_TRUE(PrintedAt(page, labels[k], 53, 39 + 1.0 + k)) << "line " << k + 1;
  EXPECT_TRUE(report_test::TextsAt(page, "=", 39 + 1.0 + labels.size()).size() <= 1)
      << "nothing below the block in the property column";
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, StiffenerReportPropertyBlock,
    ::testing::Values(
        PropertyBlockCase{0, {"H", "B", "tw", "tf", "A", "g", "ez", "Iy", "Iz"}},
        PropertyBlockCase{3, {"H", "B", "tw", "tf", "A", "g", "ez", "Iy", "Iz"}},
        PropertyBlockCase{5, {"H", "tw", "A", "g", "ez", "Iy"}},
        PropertyBlockCase{6, {"H", "tw", "c", "r", "B", "tf", "A", "g", "ez", "Iy", "Iz"}},
        PropertyBlockCase{7, {"H", "B", "t", "A", "g", "ez", "Iy"}},
        PropertyBlockCase{8, {"H", "B", "t", "A", "g", "ez", "Iy"}},
        PropertyBlockCase{9, {"H", "B", "tw", "tf", "A", "g", "ez", "Iy", "Iz",
                              "(Iz is for only one flange)"}}));

TEST_F(StiffenerReportPage, WidthPrintsByItsBlocksPattern) {
  c().B = 90.4;
  c().H = 8;
  c().ProfileType = 0;
  print();
  EXPECT_TRUE(PrintedEndingAt(page, "90.4", 70, 41));
  EXPECT_TRUE(PrintedEndingAt(page, "08", 70, 40));
  c().ProfileType = 2;
  print();
  EXPECT_TRUE(PrintedEndingAt(page, "90", 70, 41));
}

TEST_F(StiffenerReportPage, ProfileTypeOutsideTheTableHasNoBlockNoDesignationAndNoSectionSketch) {
  c().ProfileType = 12;
  print();
  EXPECT_FALSE(PrintedAnywhere(page, "H"));
  EXPECT_FALSE(TextAfter(page, "Stiffener:", 39).has_value());
  EXPECT_EQ(SketchFrames(page).size(), 3u);
  RecordingDrawTarget withL = report_test::PrinterPage();
  c().ProfileType = 0;
  PrintReportPage(withL, session, clock);
  EXPECT_GT(withL.items().size(), page.items().size() + 10) << "no section sketch for type 12";
}

TEST_F(StiffenerReportPage, BucklingControlBlockPrintsEveryResultInItsColumn) {
  print();
  const double r = 54.3;  // one row below the rule under the classes
  EXPECT_TRUE(PrintedAt(page, "Buckling Control: ", 11, r));
  auto heading = page.findText("Buckling Control: ");
  EXPECT_TRUE(heading->font.bold && heading->font.italic && heading->font.underline);
  auto legend = TextAfter(page, "Buckling Control: ", r);
  ASSERT_TRUE(legend);
  EXPECT_EQ(legend->text, "(Perm. Usage Factor, UF<=1.0; Index 1=support, 2=field)");
  EXPECT_FALSE(legend->font.bold || legend->font.italic || legend->font.underline);

  const ValueAt values[] = {
      {"512.3", 27, r + 1.5},  {"0.012", 52, r + 1.5},  {"12.3", 77, r + 1.5},
      {"1500.4", 27, r + 2.5}, {"2000.5", 52, r + 2.5}, {"10.1", 77, r + 2.5},
      {"2500.7", 27, r + 3.5}, {"2100.6", 52, r + 3.5}, {"11.2", 77, r + 3.5},
      {"-98.7", 27, r + 4.5},  {"80.8", 52, r + 4.5},   {"13.4", 77, r + 4.5},
      {"-25.4", 27, r + 5.5},  {"90.9", 52, r + 5.5},   {"14.5", 77, r + 5.5},
      {"0.456", 77, r + 7.5},
  };
  for (const auto& v : values) EXPECT_TRUE(PrintedEndingAt(page, v.text, v.endX, v.row));
  const TextAt labels[] = {
      {"se", 11, r + 1.5},    {"=", 17, r + 1.5},     {"p0", 35, r + 1.5},  {"=", 42, r + 1.5},
      {"z*", 60, r + 1.5},    {"=", 67, r + 1.5},     {"NSd", 11, r + 2.5}, {"NksRd", 35, r + 2.5},
      {"M1sSd", 60, r + 2.5}, {"NRd", 11, r + 3.5},   {"NkpRd", 35, r + 3.5},
      {"M1pSd", 60, r + 3.5}, {"Sigxs", 11, r + 4.5}, {"MsRd", 35, r + 4.5},
      {"M2sSd", 60, r + 4.5}, {"Sigys", 11, r + 5.5}, {"MpRd", 35, r + 5.5},
      {"M2pSd", 60, r + 5.5}, {"Lateral Control: ", 11, r + 7.5},
      {"Plate: PL  2 ", 35, r + 7.5}, {"prd", 60, r + 7.5},
  };
  for (const auto& t : labels) EXPECT_TRUE(PrintedAt(page, t.text, t.x, t.row));

  struct Factor { const char* label; const char* value; const char* side; double row; };
  const Factor factors[] = {{"UF1s = ", "0.81", " (stiff)", r + 2.5},
                            {"UF1p = ", "0.72", " (plate)", r + 3.5},
                            {"UF2s = ", "1.23", " (stiff)", r + 4.5},
                            {"UF2p = ", "0.64", " (plate)", r + 5.5},
                            {"UF = ", "0.11", nullptr, r + 7.5}};
  for (const auto& f : factors) {
    EXPECT_TRUE(PrintedAt(page, f.label, 87, f.row)) << f.label;
    auto value = TextAfter(page, f.label, f.row);
    ASSERT_TRUE(value) << f.label;
    EXPECT_EQ(value->text, f.value);
    EXPECT_TRUE(value->font.underline) << "only the number is underlined";
    EXPECT_FALSE(page.findText(f.label)->font.underline);
    auto side = TextAfter(page, f.value, f.row);
    if (f.side) {
      ASSERT_TRUE(side) << f.label;
      EXPECT_EQ(side->text, f.side);
      EXPECT_FALSE(side->font.underline);
    } else {
      EXPECT_FALSE(side.has_value()) << "no side text after UF";
    }
  }
  EXPECT_TRUE(report_test::HasRule(page, r + 7));
  EXPECT_TRUE(report_test::HasRule(page, r + 9));
}

TEST_F(StiffenerReportPage, MomentOnlyCaseShowsTheSectionControlBlock) {
  c().NSd = 10;  // at most a tenth of both buckling resistances
  c().WebClassPlateTension = 1;
  c().WebClassAxial = 1;
  print();
  const double r = 54.3;
  EXPECT_FALSE(PrintedAnywhere(page, "Buckling Control: "));
  EXPECT_TRUE(PrintedAt(page, "Section Control: ", 11, r));
  EXPECT_EQ(TextAfter(page, "Section Control: ", r)->text,
            "(Perm. Usage Factor, UF<=1.0; Index 1= support, 2=field)");
  EXPECT_TRUE(PrintedAt(page, "Stiffener:", 11, r + 1.5));
  EXPECT_TRUE(report_test::TextsAt(page, "Stiffener:", r + 1.5)[0].font.underline);
  const ValueAt values[] = {{"55.5", 75, r + 1.5}, {"512.3", 27, r + 2.6}, {"118.2", 52, r + 2.6},
                            {"66.6", 75, r + 2.6}, {"0.456", 75, r + 4.6}};
  for (const auto& v : values) EXPECT_TRUE(PrintedEndingAt(page, v.text, v.endX, v.row));
  const TextAt labels[] = {{"M1Sd", 59, r + 1.5}, {"=", 65, r + 1.5}, {"UF1 = ", 85, r + 1.5},
                           {"se", 11, r + 2.6},   {"MplRd", 35, r + 2.6}, {"M2Sd", 59, r + 2.6},
                           {"UF2 = ", 85, r + 2.6}, {"Lateral Control: ", 11, r + 4.6},
                           {"prd", 59, r + 4.6},  {"UF = ", 85, r + 4.6}};
  for (const auto& t : labels) EXPECT_TRUE(PrintedAt(page, t.text, t.x, t.row));
  EXPECT_EQ(TextAfter(page, "UF1 = ", r + 1.5)->text, "0.47");
  EXPECT_EQ(TextAfter(page, "UF2 = ", r + 2.6)->text, "0.56");
  EXPECT_FALSE(TextAfter(page, "0.56", r + 2.6).has_value()) << "no side text";
  EXPECT_TRUE(report_test::HasRule(page, r + 4.1));
  EXPECT_TRUE(report_test::HasRule(page, r + 6.1));
}

TEST_F(StiffenerReportPage, SnipedMomentOnlyCaseHasNoSupportMoment) {
  c().NSd = 10;
  c().Sniped = 1;  // a sniped stiffener needs only the class with the plate in compression
  print();
  EXPECT_TRUE(PrintedAnywhere(page, "Section Control: "));
  EXPECT_FALSE(PrintedAnywhere(page, "M1Sd"));
  EXPECT_FALSE(PrintedAnywhere(page, "UF1 = "));
  EXPECT_TRUE(PrintedAnywhere(page, "UF2 = "));
}

struct ErrorCase {
  const char* name;
  std::int16_t lateral, effectiveWidth, calculation;
  const char* failure;  // the run's failure message, if any
  bool errorLine;
};

class StiffenerReportErrorLine : public StiffenerReportPage,
                                 public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(StiffenerReportErrorLine, PrintedBelowTheResultBlockOnlyWhenARunFlagIsSet) {
  const auto& e = GetParam();
  session.LateralPressureError = e.lateral;
  session.EffectiveWidthError = e.effectiveWidth;
  session.CalculationError = e.calculation;
  c().work.runFailure = e.failure;
  print();
  const double row = 54.3 + 9.5 + 1;  // below the buckling block with its lateral row
  EXPECT_EQ(PrintedAnywhere(page, "ERROR in Calculation!"), e.errorLine);
  if (e.errorLine) {
    EXPECT_TRUE(PrintedAt(page, "ERROR in Calculation!", 11, row));
    EXPECT_EQ(page.findText("ERROR in Calculation!")->font.size, 10) << "the body font";
  }
  if (e.calculation == 1) {
    // The reason follows on the error line itself, without repeating "Calculation error: ".
    auto reason = page.findText(std::string(e.failure).substr(std::string("Calculation error: ").size()));
    ASSERT_TRUE(reason);
    auto error = page.findText("ERROR in Calculation!");
    EXPECT_GT(reason->x, error->x + error->width);
    EXPECT_NEAR(reason->y + reason->height, error->y + error->height, 1e-9) << "on the same line";
  }
}

// The longest failures a run can name, as the engine words them.
const char* const kLongestFailures[] = {
    "Calculation error: the effective width se has no value: Cy of plate 1 is the root of a negative "
    "number (Sigys = 3.00E+30 MPa above 1.15 fyp)",
    "Calculation error: plate field 1 is at least twice as wide as lv1 is long: the exponent c of its "
    "buckling utilisation is zero or negative",
    "Calculation error: the lateral-pressure resistance prd of plate field 2 is zero or negative: the "
    "plate field fails under the pressure",
    "Calculation error: the modulus E = -1.00E+30 MPa leaves the plate slenderness and the effective "
    "width se without a value",
    "Calculation error: the axial force NSd = 1.00E+30 kN reaches the Euler force NE = 3.31E+30 kN: the "
    "stiffener fails",
};

class StiffenerReportLongFailure : public StiffenerReportPage,
                                   public ::testing::WithParamInterface<const char*> {
 protected:
  // The error line and its reason, read from the error line's row down; the sketch labels lie
  // far above row 80 in the sketch scale.
  ::testing::AssertionResult printedWhole(const RecordingDrawTarget::Text& error) const {
    const std::string reason = std::string(GetParam()).substr(std::string("Calculation error: ").size());
    return platform::PrintedWholeWithin(page, error.y, 80, "ERROR in Calculation! " + reason, 104.5, 68);
  }
};

TEST_P(StiffenerReportLongFailure, IsPrintedWholeOnTheGridOfTheFullestPage) {
  // The longest page: lv lines, a lateral row, a flange class line and a failed run.
  c().lv1 = 2000;
  session.CalculationError = 1;
  c().work.runFailure = GetParam();
  print();
  auto error = page.findText("ERROR in Calculation!");
  ASSERT_TRUE(error);
  EXPECT_NEAR(error->y, 41 + 14.3 + 1 + 9.5 + 1, 1e-4) << "the error line keeps its row";
  EXPECT_EQ(error->font.size, 10);
  EXPECT_TRUE(printedWhole(*error));
  // No row is free below: the reason stays on the error line in a font still read on paper.
  for (const auto& t : page.texts()) {
    if (t.y <= error->y - 1e-4 || t.y > 80 || t.text == error->text) continue;
    EXPECT_NEAR(t.y + t.height, error->y + error->height, 1e-9) << "on the error line: " << t.text;
    EXPECT_GE(t.font.size, 6) << t.text;
  }
}

TEST_P(StiffenerReportLongFailure, WrapsInTheSmallFontWhereRowsAreFreeBelow) {
  c().psd = 0;  // no lateral row: the error line stands higher
  session.CalculationError = 1;
  c().work.runFailure = GetParam();
  print();
  auto error = page.findText("ERROR in Calculation!");
  ASSERT_TRUE(error);
  EXPECT_TRUE(printedWhole(*error));
  std::vector<RecordingDrawTarget::Text> lines;
  for (const auto& t : page.texts())
    if (t.y > error->y - 1e-4 && t.y <= 80 && t.text != error->text) lines.push_back(t);
  ASSERT_FALSE(lines.empty());
  EXPECT_NEAR(lines[0].y + lines[0].height, error->y + error->height, 1e-9) << "starts on the error line";
  for (const auto& line : lines) {
    EXPECT_EQ(line.font.size, 8) << "the small font: " << line.text;
    EXPECT_NEAR(line.x, lines[0].x, 1e-9) << "behind the error line: " << line.text;
  }
  EXPECT_EQ(page.font().size, 10) << "the body font again after the reason";
}

INSTANTIATE_TEST_SUITE_P(EngineTexts, StiffenerReportLongFailure, ::testing::ValuesIn(kLongestFailures));

INSTANTIATE_TEST_SUITE_P(
    Flags, StiffenerReportErrorLine,
    ::testing::Values(ErrorCase{"None", 0, 0, 0, "", false},
                      ErrorCase{"LateralPressure", 1, 0, 0, "", true},
                      ErrorCase{"EffectiveWidth", 0, 1, 0, "", true},
                      ErrorCase{"FailedRun", 0, 0, 1,
                                "Calculation error: NSd = 2500.0 kN reaches the Euler force "
                                "NE = 2400.0 kN",
                                true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StiffenerReportPage, SketchPanelFramesThePlanLoadAndSectionSketches) {
  c().ProfileType = 6;
  print();
  // In the sketch scale: 300 across, 500 up.
  const double yG = (68 - (19.5 + 11)) / 68.0 * 500;
  const double yS = static_cast<float>((68 - (39 + 11.5)) / 68.0 * 500);
  const double xB = 59.0 / 110 * 300;
  auto frames = SketchFrames(page);
  ASSERT_EQ(frames.size(), 3u);
  const double expected[3][4] = {{30, yG - 5, 130, yG + 70},
                                 {xB, yG - 5, xB + 100, yG + 70},
                                 {30, yS - 5, 130, yS + 70}};
  for (int i = 0; i < 3; ++i) {
    const auto& f = frames[i];
    EXPECT_NEAR(f.x1, expected[i][0], 1e-6);
    EXPECT_NEAR(f.y1, expected[i][1], 1e-6);
    EXPECT_NEAR(f.x2, expected[i][2], 1e-6);
    EXPECT_NEAR(f.y2, expected[i][3], 1e-6);
  }

  // The page ends with the HP sketch, two sketch units right of the frame, in the 8-point font.
  RecordingDrawTarget alone = report_test::PrinterPage();
  alone.setScaleRect(0, 500, 300, -500);
  alone.setFont({"arial", 8});
  ASSERT_TRUE(DrawProfileSketch(alone, 6, 32, yS));
  const auto& drawn = page.items();
  const auto& sketch = alone.items();
  ASSERT_GE(drawn.size(), sketch.size());
  const std::size_t offset = drawn.size() - sketch.size();
  for (std::size_t i = 0; i < sketch.size(); ++i) {
    EXPECT_EQ(drawn[offset + i].text, sketch[i].text);
    EXPECT_NEAR(drawn[offset + i].x1, sketch[i].x1, 1e-9);
    EXPECT_NEAR(drawn[offset + i].y1, sketch[i].y1, 1e-9);
  }
  EXPECT_EQ(page.font().size, 10) << "the body size is restored";
}

}  // namespace
}  // namespace stiffener
