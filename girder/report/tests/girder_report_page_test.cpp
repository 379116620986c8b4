// The girder report page on the recording target: every value in its block and row, right-
// aligned at its column, the conditional lines, the rows that follow from them, and the sketch
// area.
#include "girder/engine/girder_profile.h"
#include "girder/report/girder_report_page.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "girder/report/tests/support/girder_report_session.h"
#include "platform/core/fakes/drawing_assertions.h"
#include "platform/core/fakes/fixed_clock.h"
#include "platform/core/fakes/recording_notifier.h"
#include "platform/core/fakes/recording_print_provider.h"
#include "stiffener/profiles/sketches/section_sketches.h"
#include "stiffener/report/print_report.h"
#include "stiffener/report/tests/support/report_test_page.h"

namespace girder {
namespace {

using platform::HasSegment;
using platform::RecordingDrawTarget;
using report_test::GridTextWidth;
using report_test::HasHorizontalLine;
using report_test::HasRule;
using report_test::PrintedAnywhere;
using report_test::PrintedAt;
using report_test::PrintedEndingAt;
using report_test::TextAfter;

class GirderReportPage : public ::testing::Test {
 protected:
  RecordingDrawTarget& print() {
    page.clear();
    PrintReportPage(page, session, clock);
    return page;
  }
  GirderCase& c() { return session.record; }

  GirderSession session = girder_report_test::DistinctGirderSession();
  platform::FixedClock clock{"24.03.2025", 9, 5};
  RecordingDrawTarget page = report_test::PrinterPage();
};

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

// The text printed directly behind `before` on the row, or "" when none is.
std::string Behind(const RecordingDrawTarget& page, const std::string& before, double row) {
  auto next = TextAfter(page, before, row);
  return next ? next->text : std::string();
}

TEST_F(GirderReportPage, TitleBoxAndHeaderStandOnTheGrid) {
  print();
  auto boxes = page.rectangles();
  ASSERT_FALSE(boxes.empty());
  EXPECT_DOUBLE_EQ(boxes[0].x1, 11);
  EXPECT_DOUBLE_EQ(boxes[0].y1, 1);
  EXPECT_DOUBLE_EQ(boxes[0].x2, 93.5) << "the box ends at the header width, not at the rule end";
  EXPECT_DOUBLE_EQ(boxes[0].y2, 7);
  EXPECT_EQ(boxes[0].pen.width, 6);

  auto title = page.findText("D U R V A");
  ASSERT_TRUE(title);
  EXPECT_EQ(title->font.size, 20);
  EXPECT_TRUE(title->font.bold);
  EXPECT_NEAR(title->y, 1.5, 1e-9);
  const TextAt centred[] = {{"D U R V A", 0, 1.5},
                            {"Version 1.6", 0, 3.5},
                            {"Buckling Control of a Girder based on", 0, 4.5},
                            {"NORSOK - Design of Steel Structures -  N-004, Rev 1, Dec 98", 0, 5.5}};
  for (const auto& line : centred) {
    auto t = page.findText(line.text);
    ASSERT_TRUE(t) << line.text;
    EXPECT_NEAR(t->y, line.row, 1e-9) << line.text;
    EXPECT_NEAR(t->x + t->width / 2, 57.75, 1e-9) << line.text << " is centred over 11 to 104.5";
    if (line.row > 2) {
      EXPECT_EQ(t->font.size, 11) << line.text;
      EXPECT_FALSE(t->font.bold) << line.text;
    }
  }

  const double valueX = 11 + GridTextWidth("Identification:") + 2;
  const double dateX = std::nearbyint(104.5 - GridTextWidth("Date:   24.03.2025", 11));
  const double dateValueX = dateX + GridTextWidth("Date:  ");
  const TextAt header[] = {
      {"Project: ", 11, 9.5},         {"Brage Field", valueX, 9.5},   {"Date:  ", dateX, 9.5},
      {"24.03.2025", dateValueX, 9.5}, {"Identification:", 11, 10.5}, {"Deck 3 girder", valueX, 10.5},
      {"Time:", dateX, 10.5},         {"9:5", dateValueX, 10.5},      {"Filename:", 11, 11.5},
      {"/home/eng/Projects/Brage/Girder7.durva", valueX, 11.5},
  };
  for (const auto& t : header) EXPECT_TRUE(PrintedAt(page, t.text, t.x, t.row));
  EXPECT_EQ(page.findText("Brage Field")->font.size, 10);
  EXPECT_TRUE(HasRule(page, 13.0));
  EXPECT_TRUE(HasRule(page, 19.0));
}

TEST_F(GirderReportPage, AFileNameIsPrintedAsItIs) {
  session.CurrentFile = "/home/eng/Brage/Deck3-A.durva";
  print();
  EXPECT_TRUE(PrintedAnywhere(page, "/home/eng/Brage/Deck3-A.durva")) << "paths are case-sensitive";
  session.CurrentFile = kNewFile;
  print();
  EXPECT_TRUE(PrintedAt(page, "New File", 11 + GridTextWidth("Identification:") + 2, 11.5));
}

TEST_F(GirderReportPage, InputBlocksPrintEveryValueEndingAtItsColumn) {
  print();
  const ValueAt values[] = {
      {"S355/NV-27", 49, 14.5}, {"355/345", 49, 15.5}, {"1.15", 49, 16.5}, {"2.10E+5", 49, 17.5},
      {"4870", 97, 14.5},       {"24.0", 97, 15.5},    {"12.0", 97, 16.5},
      {"3100", 49, 20.5},       {"3200", 49, 21.5},    {"6000", 49, 22.5}, {"1500", 49, 23.5},
      {"650", 49, 24.5},        {"20.0", 49, 25.5},
  };
  for (const auto& v : values) EXPECT_TRUE(PrintedEndingAt(page, v.text, v.endX, v.row));

  const TextAt labels[] = {
      {"Material:", 11, 13.5},          {"Plate/girder:", 11, 14.5},      {"Yield stress", 11, 15.5},
      {"fyp/fyg", 32, 15.5},            {"=", 39, 15.5},                  {"Material Factor:", 11, 16.5},
      {"gm", 32, 16.5},                 {"Youngs modulus", 11, 17.5},     {"E", 32, 17.5},
      {"General:", 59, 13.5},           {"Buckling length", 59, 14.5},    {"lk", 80, 14.5},
      {"=", 87, 14.5},                  {"Mom fact - Field", 59, 15.5},   {"mf", 80, 15.5},
      {"ms", 80, 16.5},                 {"Continuous girder", 59, 17.5},  {"Geometry:", 11, 19.5},
      {"Girder spacing", 11, 20.5},     {"l1", 32, 20.5},                 {"l2", 32, 21.5},
      {"Girder span", 11, 22.5},        {"Lg", 32, 22.5},                 {"Lat tors buckl length", 11, 23.5},
      {"Lt", 32, 23.5},                 {"Stiffener spacing:", 11, 24.5}, {"s", 32, 24.5},
      {"Plate thickness", 11, 25.5},    {"t", 32, 25.5},                  {"Stiffener: ", 11, 26.5},
  };
  for (const auto& t : labels) EXPECT_TRUE(PrintedAt(page, t.text, t.x, t.row));

  EXPECT_TRUE(page.findText("Material:")->font.bold);
  EXPECT_TRUE(page.findText("Material:")->font.underline);
  EXPECT_FALSE(page.findText("Plate/girder:")->font.bold);
  // " - Support" stands under the "- Field" part of the line above.
  EXPECT_TRUE(PrintedAt(page, " - Support", 59 + GridTextWidth("Mom fact"), 16.5));
  EXPECT_EQ(Behind(page, "2.10E+5", 17.5), " ");
  EXPECT_EQ(Behind(page, "Stiffener: ", 26.5), "  L 200x90x9.0x12.0");
}

TEST_F(GirderReportPage, ASnipedGirderPrintsItsFieldFactorAndNoSupportLine) {
  c().Sniped = 1;
  c().mfSniped = 8;
  print();
  EXPECT_TRUE(PrintedEndingAt(page, "8.0", 97, 15.5));
  EXPECT_FALSE(PrintedAnywhere(page, " - Support"));
  EXPECT_FALSE(PrintedAnywhere(page, "ms"));
  EXPECT_TRUE(PrintedAt(page, "Sniped girder", 59, 16.5));
  EXPECT_TRUE(PrintedAt(page, "Geometry:", 11, 19.5)) << "the left column keeps its rows";
  EXPECT_TRUE(HasRule(page, 19.0));
}

TEST_F(GirderReportPage, PatternsDropDigitsThatAreNotNeeded) {
  c().fyp = 0;
  c().gm = 0.9f;
  print();
  EXPECT_TRUE(PrintedEndingAt(page, "/345", 49, 15.5)) << "\"###\" prints nothing for 0";
  EXPECT_TRUE(PrintedEndingAt(page, ".90", 49, 16.5));
}

TEST_F(GirderReportPage, AGradeIndexOutsideItsTableNamesTheUserDefinedGrade) {
  for (std::int16_t index : {std::int16_t{21}, std::int16_t{-1}, std::int16_t{4}}) {
    c().plateGrade = index;
    c().girderGrade = index;
    print();
    EXPECT_TRUE(PrintedEndingAt(page, "User defined/User defined", 49, 14.5)) << index;
    EXPECT_TRUE(PrintedAnywhere(page, "Buckling Control: ")) << "the page prints to its end";
  }
}

struct DesignationCase {
  int type;
  const char* text;
};

TEST_F(GirderReportPage, TheStiffenerLineNamesTheStiffenerByItsType) {
  auto& st = c().stiffener;
  st.H = 200;
  st.B = 90;
  st.tw = 9;
  st.tf = 12.5f;
  const DesignationCase cases[] = {
      {0, "  L 200x90x9.0x12.5"},  {1, "  L 200x90x9.0x12.5"},  {2, "  T 200x90x9.0x12.5"},
      {3, "  T 200x90x9.0x12.5"},  {4, "  Fb 200x9.0"},         {5, "  Fb 200x9.0"},
      {6, "  HP 200x9.0"},         {7, "  RHS 200x90x9.0"},     {8, "  U 200x90x9.0"},
      {9, "  I 200x90x9.0x12.5"},  {10, ""},                    {-1, ""},
  };
  for (const auto& k : cases) {
    c().stiffenerType = static_cast<std::int16_t>(k.type);
    print();
    EXPECT_EQ(Behind(page, "Stiffener: ", 26.5), k.text) << "type " << k.type;
  }
}

TEST_F(GirderReportPage, LoadsBlockRightAlignsEachValueWithItsSign) {
  print();
  EXPECT_TRUE(PrintedAt(page, "Stress/Force:", 11, 28));
  const ValueAt values[] = {
      {"-100.0", 26, 29}, {"-80.0", 26, 30}, {"-30.0", 26, 31}, {"40.0", 26, 32}, {"0.100", 26, 33},
      {"-120.5", 46, 29}, {"60.2", 46, 30},  {"350.4", 46, 31},
  };
  for (const auto& v : values) EXPECT_TRUE(PrintedEndingAt(page, v.text, v.endX, v.row));
  const TextAt labels[] = {{"Sigx1", 11, 29}, {"=", 17, 29},    {"Sigx3", 11, 30}, {"Sigy", 11, 31},
                           {"Tau", 11, 32},   {"psd", 11, 33},  {"M1 =", 36, 29},  {"M2 =", 36, 30},
                           {"V1 =", 36, 31}};
  for (const auto& t : labels) EXPECT_TRUE(PrintedAt(page, t.text, t.x, t.row));
  EXPECT_EQ(Behind(page, "-120.5", 29), " ");
  EXPECT_EQ(Behind(page, "MPa ", 33), "(On girder side)");

  c().psd = -0.05;
  print();
  EXPECT_EQ(Behind(page, "MPa ", 33), "(On plate side)");
}

TEST_F(GirderReportPage, TheRightColumnStandsAboveAndBelowTheLoadSketchArea) {
  print();
  EXPECT_TRUE(PrintedAt(page, "Stiffened plate:", 59, 19.5));
  EXPECT_TRUE(page.findText("Stiffened plate:")->font.bold);
  EXPECT_TRUE(PrintedAt(page, "Stiffened plate effective against Sigy-stress", 59, 31.5));
  EXPECT_TRUE(PrintedAt(page, "Number of equally loaded stiffener span: 2", 59, 32.5));

  c().EffectiveWidthMethod = 1;
  c().ng = 1.5f;
  session.DecimalSeparatorFlag = 1;
  print();
  EXPECT_TRUE(PrintedAt(page, "Stiffened plate not effective against Sigy-stress", 59, 31.5));
  EXPECT_TRUE(PrintedAt(page, "Number of equally loaded stiffener span: 1,5", 59, 32.5));
}

TEST_F(GirderReportPage, TheLowerColumnEndPlacesTheClosingRuleAndTheDivider) {
  print();
  EXPECT_TRUE(HasRule(page, 34.5)) << "below the psd line";
  EXPECT_TRUE(HasSegment(page, 57, 13.0, 57, 34.5));
  EXPECT_TRUE(PrintedAt(page, "Girder:", 11, 35));

  c().psd = 0;
  print();
  EXPECT_FALSE(PrintedAnywhere(page, "psd"));
  EXPECT_TRUE(HasRule(page, 34.0)) << "the ng line of the right column ends lower than Tau";
  EXPECT_TRUE(HasSegment(page, 57, 13.0, 57, 34.0));
  EXPECT_TRUE(PrintedAt(page, "Girder:", 11, 34.5));
  // 34.5 + 11.5 = 46 puts the section sketch where the default page has it (46.5 rounds to 46).
  auto boxes = page.rectangles();
  ASSERT_GE(boxes.size(), 3u);
  EXPECT_NEAR(boxes[2].y1, 500.0 * 22 / 68 - 5, 1e-9);
}

// The girder line, the property block and the section sketch of each girder type.
struct GirderTypeCase {
  int type;
  const char* designation;
  std::vector<std::string> labels;  // the property block's labels, one per row from row 36
  const char* sketch;               // the section sketch drawn for it; nullptr: none
  double sketchX;
};

class GirderTypes : public GirderReportPage, public ::testing::WithParamInterface<GirderTypeCase> {
};

const stiffener::SectionFigure* FigureNamed(const std::string& name) {
  using stiffener::SketchForm;
  if (name == "L") return &stiffener::ProfileLFigure(SketchForm::GirderProgram);
  if (name == "T") return &stiffener::ProfileTFigure(SketchForm::GirderProgram);
  if (name == "FlatBar") return &stiffener::ProfileFlatBarFigure(SketchForm::GirderProgram);
  if (name == "HP") return &stiffener::ProfileHPFigure();
  if (name == "RHS") return &stiffener::ProfileRHSFigure();
  if (name == "U") return &stiffener::ProfileUFigure();
  return nullptr;
}

TEST_P(GirderTypes, PrintTheirDesignationPropertiesAndSketch) {
  const GirderTypeCase& k = GetParam();
  c().girderType = static_cast<std::int16_t>(k.type);
  c().girder.B = 200.4;
  c().c = 23.5;
  c().r = 7.25;
  print();
  EXPECT_EQ(Behind(page, "Girder:", 35), k.designation);
  EXPECT_TRUE(PrintedAt(page, "Girder property:", 53, 35));
  EXPECT_TRUE(page.findText("Girder property:")->font.underline);
  EXPECT_FALSE(page.findText("Girder property:")->font.bold);
  for (std::size_t i = 0; i < k.labels.size(); ++i) {
    const double row = 36 + static_cast<double>(i);
    EXPECT_TRUE(PrintedAt(page, k.labels[i], 53, row)) << k.labels[i];
    EXPECT_TRUE(PrintedAt(page, "=", 58, row)) << k.labels[i];
  }
  const double afterBlock = 36 + static_cast<double>(k.labels.size());
  for (const auto& t : page.texts()) {
    if (std::abs(t.x - 53) < 1e-6 && t.y > 35.5 && t.y < 46) {
      EXPECT_LT(t.y, afterBlock - 0.5) << "\"" << t.text << "\" below the block";
    }
  }
  EXPECT_TRUE(PrintedAt(page, "Girder incl. eff. plate:", 78, 35)) << "beside the block";

  // The section sketch: every stroke of its figure at its origin inside the lower frame.
  const double profileY = 500.0 * (68 - 46) / 68;
  auto boxes = page.rectangles();
  ASSERT_GE(boxes.size(), 3u);
  EXPECT_NEAR(boxes[2].x1, 30, 1e-9);
  EXPECT_NEAR(boxes[2].y1, profileY - 5, 1e-9);
  EXPECT_NEAR(boxes[2].x2, 130, 1e-9);
  EXPECT_NEAR(boxes[2].y2, profileY + 70, 1e-9);
  int strokesInFrame = 0;
  for (const auto& s : page.lines())
    if (s.x1 > 30 && s.x1 < 130 && s.y1 > profileY - 5 && s.y1 < profileY + 70) ++strokesInFrame;
  if (k.sketch == nullptr) {
    EXPECT_EQ(strokesInFrame, 0);
    return;
  }
  EXPECT_GT(strokesInFrame, 0);
  int strokes = 0;
  for (const auto& step : FigureNamed(k.sketch)->steps()) {
    if (step.op != stiffener::SectionFigure::Op::Stroke) continue;
    ++strokes;
    EXPECT_TRUE(HasSegment(page, k.sketchX + step.x1, profileY + step.y1, k.sketchX + step.x2,
                           profileY + step.y2))
        << "stroke " << strokes;
  }
  EXPECT_EQ(strokesInFrame, strokes) << "the sketch of the girder's own form, nothing else";
}

const std::vector<std::string> kLT = {"H", "B", "tw", "tf", "A", "g", "Iy", "Iz"};

INSTANTIATE_TEST_SUITE_P(
    EveryType, GirderTypes,
    ::testing::Values(
        GirderTypeCase{0, "  L 600x200x12.0x20.0", kLT, "L", 30},
        GirderTypeCase{1, "  L 600x200x12.0x20.0", kLT, "L", 30},
        GirderTypeCase{2, "  T 600x200x12.0x20.0", kLT, "T", 30},
        GirderTypeCase{3, "  T 600x200x12.0x20.0", kLT, "T", 30},
        GirderTypeCase{4, "  Fb 600x12.0", {"H", "tw", "A", "g", "Iy"}, "FlatBar", 30},
        GirderTypeCase{5, "  Fb 600x12.0", {"H", "tw", "A", "g", "Iy"}, "FlatBar", 30},
        GirderTypeCase{6, "  HP 600x12.0",
                       {"H", "tw", "c", "r", "B", "tf", "A", "g", "Iy", "Iz"}, "HP", 32},
        GirderTypeCase{7, "  RHS 600x200x12.0", {"H", "B", "t", "A", "g", "Iy"}, "RHS", 32},
        GirderTypeCase{8, "  U 600x200x12.0", {"H", "B", "t", "A", "g", "Iy"}, "U", 30},
        GirderTypeCase{9, "", {}, nullptr, 0}, GirderTypeCase{-1, "", {}, nullptr, 0}),
    [](const auto& info) {
      return "Type" + std::to_string(info.index) + (info.param.sketch ? info.param.sketch : "None");
    });

TEST_F(GirderReportPage, PropertyValuesEndAtSeventyInTheirPatterns) {
  c().girderType = 6;
  c().girder.H = 5;
  c().girder.A = 250;
  c().girder.B = 80.4;
  c().c = 23.5;
  c().r = 7.25;
  print();
  const ValueAt hp[] = {{"05", 70, 36},      {"12.0", 70, 37},    {"23.5", 70, 38},
                        {"7.3", 70, 39},     {"80.4", 70, 40},    {"20.0", 70, 41},
                        {"250", 70, 42},     {"86.0", 70, 43},    {"4.321E+8", 70, 44},
                        {"1.335E+7", 70, 45}};
  for (const auto& v : hp) EXPECT_TRUE(PrintedEndingAt(page, v.text, v.endX, v.row));
  EXPECT_EQ(Behind(page, "250", 42), " ");

  c().girderType = 3;
  print();
  EXPECT_TRUE(PrintedEndingAt(page, "80", 70, 37)) << "a T girder's B is whole";
}

TEST_F(GirderReportPage, AnHPGirderPrintsTheBulbOfItsOwnRowWhenTheStiffenerIsAnHPToo) {
  // The stiffener's HP row was applied after the girder's and left its bulb values in the case.
  session.catalogue.hp.rows = {{200, 10, 21.5f, 8, 2500}, {240, 11, 26.5f, 9.5f, 3300}};
  c().girderType = 6;
  c().girder.catalogueRow.HP = 1;
  c().stiffenerType = 6;
  c().stiffener.catalogueRow.HP = 0;
  c().c = 21.5;
  c().r = 8;
  print();
  EXPECT_TRUE(PrintedEndingAt(page, "26.5", 70, 38)) << "c of the girder's row";
  EXPECT_TRUE(PrintedEndingAt(page, "9.5", 70, 39)) << "r of the girder's row";
  EXPECT_FALSE(PrintedAnywhere(page, "21.5"));
  EXPECT_EQ(c().c, 21.5) << "the case is left as it was";
}

// An HP girder whose row the catalogue lacks (from a file) has no section: the page prints no
// bulb, area or inertia of another row or an earlier section as its own.
TEST_F(GirderReportPage, AnHPGirderWithoutItsRowPrintsNoBulbOrPropertyOfAnother) {
  session.catalogue.hp.rows = {{200, 10, 21.5f, 8, 2500}};
  c().girderType = 6;
  c().girder.catalogueRow.HP = 3;
  c().c = 21.5;
  c().r = 8;
  ASSERT_EQ(SelectGirderProfile(session, 6), ProfileSelection::ProfileMissing);
  print();
  for (double row : {38.0, 39.0, 42.0, 44.0}) EXPECT_TRUE(PrintedEndingAt(page, "-", 70, row)) << "row " << row;
  EXPECT_FALSE(PrintedAnywhere(page, "21.5"));
}

TEST_F(GirderReportPage, SectionBlockOfTheDefaultGirderStandsBesideTheProperties) {
  print();
  const ValueAt values[] = {{"152.3", 98, 36},   {"15.0", 98, 37},    {"2.346E+4", 98, 38},
                            {"1.235E+9", 98, 39}, {"8.800E+6", 98, 40}, {"2.300E+6", 98, 41}};
  for (const auto& v : values) EXPECT_TRUE(PrintedEndingAt(page, v.text, v.endX, v.row));
  const TextAt labels[] = {{"zp", 78, 36}, {"=", 86, 36}, {"zp", 78, 37}, {"Ae", 78, 38},
                           {"Ie", 78, 39}, {"Wep", 78, 40}, {"Weg", 78, 41}};
  for (const auto& t : labels) EXPECT_TRUE(PrintedAt(page, t.text, t.x, t.row));
  EXPECT_EQ(Behind(page, "152.3", 36), " ");
  EXPECT_FALSE(PrintedAnywhere(page, "Plate in compression: "));
  EXPECT_TRUE(HasHorizontalLine(page, 78, 104.5, 42.1));

  const double classX = 78 + GridTextWidth("Flangeclass: ");
  const TextAt classes[] = {{"Webclass: ", 78, 42.3}, {" 1 ", classX, 42.3},
                            {" 3 ", classX, 43.3},    {" 2 ", classX, 44.3},
                            {"Flangeclass: ", 78, 45.3}, {" 1 ", classX, 45.3}};
  for (const auto& t : classes) EXPECT_TRUE(PrintedAt(page, t.text, t.x, t.row));
  EXPECT_EQ(Behind(page, " 1 ", 42.3), " M - Pl in compr.");
  EXPECT_EQ(Behind(page, " 3 ", 43.3), " M - Pl in tens.");
  EXPECT_EQ(Behind(page, " 2 ", 44.3), " N - Axial force");
  EXPECT_EQ(Behind(page, " 1 ", 45.3), "");
}

// The section block's variant, the web note and the rows they leave for the buckling control.
struct SectionCase {
  const char* name;
  int girderType;
  int webClass4;
  double classMTension, classN;
  bool bothPairs;
  bool flangeLine;
  std::vector<std::string> note;  // the web note's lines from row 47
  double closingRule;             // y of the rule above the buckling control
};

class SectionVariants : public GirderReportPage,
                        public ::testing::WithParamInterface<SectionCase> {};

TEST_P(SectionVariants, ChooseTheModulusLinesClassLinesAndNote) {
  const SectionCase& k = GetParam();
  c().girderType = static_cast<std::int16_t>(k.girderType);
  c().WebClass4 = static_cast<std::int16_t>(k.webClass4);
  c().webClassMTension = k.classMTension;
  c().webClassN = k.classN;
  print();

  if (k.bothPairs) {
    const TextAt lines[] = {{"Plate in compression: ", 78, 40}, {"Wep", 78, 41}, {"Weg", 78, 42},
                            {"Plate in tension: ", 78, 43},     {"Wep", 78, 44}, {"Weg", 78, 45}};
    for (const auto& t : lines) EXPECT_TRUE(PrintedAt(page, t.text, t.x, t.row));
    EXPECT_TRUE(PrintedEndingAt(page, "8.100E+6", 98, 41));
    EXPECT_TRUE(PrintedEndingAt(page, "2.200E+6", 98, 42));
    EXPECT_TRUE(PrintedEndingAt(page, "8.800E+6", 98, 44));
    EXPECT_TRUE(PrintedEndingAt(page, "2.300E+6", 98, 45));
    EXPECT_TRUE(HasHorizontalLine(page, 78, 104.5, 46.1));
  } else {
    EXPECT_FALSE(PrintedAnywhere(page, "Plate in compression: "));
    EXPECT_FALSE(PrintedAnywhere(page, "Plate in tension: "));
    EXPECT_TRUE(PrintedEndingAt(page, "8.800E+6", 98, 40)) << "the plate-in-tension pair";
    EXPECT_TRUE(PrintedEndingAt(page, "2.300E+6", 98, 41));
  }
  EXPECT_EQ(PrintedAnywhere(page, "Flangeclass: "), k.flangeLine);

  for (std::size_t i = 0; i < k.note.size(); ++i)
    EXPECT_TRUE(PrintedAt(page, k.note[i], 11, 47 + static_cast<double>(i))) << k.note[i];
  if (k.note.empty()) {
    EXPECT_FALSE(PrintedAnywhere(page, "Local buckling of web taken into account"));
    EXPECT_FALSE(PrintedAnywhere(page, "Local buckling of web not taken into account"));
  }
  EXPECT_TRUE(HasRule(page, k.closingRule));
  EXPECT_TRUE(PrintedAt(page, "Buckling Control: ", 11, k.closingRule + 0.5));
}

const std::vector<std::string> kNoteTaken = {"Local buckling of web taken into account",
                                             "according to Eurocode 3/NS3472"};
const std::vector<std::string> kNoteNotTaken = {"Local buckling of web not taken into account"};

INSTANTIATE_TEST_SUITE_P(
    Cases, SectionVariants,
    ::testing::Values(
        // Variant A: the right column reaches the flange line at 49.3 and decides the rule.
        SectionCase{"ReducedClass4WebOfATee", 3, 0, 4, 2, true, true, kNoteTaken, 50.8},
        SectionCase{"Class4WebNotReduced", 3, 1, 4, 2, false, true, kNoteNotTaken, 48.0},
        SectionCase{"LWebBelowClass4", 0, 0, 3, 2, false, true, {}, 48.0},
        SectionCase{"FlatBarHasNoFlange", 4, 0, 3, 2, false, false, {}, 48.0},
        SectionCase{"BulbFlatHasNoFlange", 6, 0, 3, 2, false, false, {}, 48.0},
        SectionCase{"RhsWithAxialClass4", 7, 0, 3, 4, false, true, kNoteTaken, 49.0},
        SectionCase{"UClass4InTension", 8, 0, 4, 2, false, true, kNoteTaken, 49.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GirderReportPage, AGirderTypeOutsideTheTableEndsTheSectionBlockAfterIe) {
  c().girderType = 12;
  print();
  EXPECT_TRUE(PrintedEndingAt(page, "1.235E+9", 98, 39));
  EXPECT_FALSE(PrintedAnywhere(page, "Wep"));
  EXPECT_FALSE(PrintedAnywhere(page, "Webclass: "));
  EXPECT_TRUE(PrintedAnywhere(page, "Girder property:")) << "the heading stays";
  EXPECT_TRUE(PrintedAnywhere(page, "Buckling Control: "));
}

TEST_F(GirderReportPage, BucklingControlFollowsTheClosingRule) {
  print();
  EXPECT_TRUE(HasRule(page, 48.0));
  EXPECT_TRUE(PrintedAt(page, "Buckling Control: ", 11, 48.5));
  EXPECT_TRUE(PrintedEndingAt(page, "1512.3", 28, 50));
  EXPECT_TRUE(PrintedEndingAt(page, "-98.7", 53, 50));
  EXPECT_TRUE(HasRule(page, 55.5));
  EXPECT_TRUE(HasRule(page, 58.5));
  EXPECT_FALSE(PrintedAnywhere(page, "ERROR in Calculation!"));
}

TEST_F(GirderReportPage, AFailedRunPrintsTheErrorLineWithItsReasonBelowTheBlock) {
  session.CalculationError = 1;
  session.CalculationFailure = "The axial force is at or above the Euler force (NE = 812.4 kN)";
  c().UF1g = std::numeric_limits<double>::quiet_NaN();
  print();
  EXPECT_TRUE(PrintedAt(page, "ERROR in Calculation!", 11, 59));
  EXPECT_TRUE(PrintedAt(page, session.CalculationFailure, 11, 60));
  EXPECT_EQ(Behind(page, "UF1g = ", 51), "-") << "a non-finite factor never reads as passing";
  auto line = page.findText(session.CalculationFailure);
  EXPECT_LT(line->x + line->width, 104.5) << "the reason fits on the page";
  EXPECT_LT(line->y + 1, 68);
}

// The longest failures a run can name, as the engine words them.
class GirderReportLongFailure : public GirderReportPage, public ::testing::WithParamInterface<const char*> {};

TEST_P(GirderReportLongFailure, IsPrintedWholeWithinTheRulesOnTheFullestPage) {
  // The fullest page: an L girder with both modulus pairs, a flange class and the web note.
  c().girderType = 3;
  c().webClassMTension = 4;
  c().WebClass4 = 0;
  session.CalculationError = 1;
  session.CalculationFailure = GetParam();
  print();
  ASSERT_TRUE(PrintedAnywhere(page, "Plate in tension: "));
  ASSERT_TRUE(PrintedAnywhere(page, "according to Eurocode 3/NS3472"));
  auto error = page.findText("ERROR in Calculation!");
  ASSERT_TRUE(error);
  const std::string reason = std::string(GetParam()).substr(std::string("Calculation error: ").size());
  EXPECT_TRUE(platform::PrintedWholeWithin(page, error->y, 68, "ERROR in Calculation! " + reason, 104.5, 68))
      << "error line at row " << error->y;
}

INSTANTIATE_TEST_SUITE_P(
    EngineTexts, GirderReportLongFailure,
    ::testing::Values("Calculation error: the axial force NSd = 7.10E+31 kN reaches the Euler force NE = 3.31E+30 "
                      "kN: the girder buckles, the interaction usage factors fail",
                      "Calculation error: the effective width le is negative: the stiffener spacing is too wide "
                      "for the free girder spacing",
                      "Calculation error: division by zero in the recommended buckling length (Lg, gm or l is 0)",
                      "Calculation error: square root of a negative number in the effective width: |Tau| is above "
                      "fyp / sqrt(3)"));

TEST_F(GirderReportPage, SketchAreaFramesTheLoadSketchAndTheSection) {
  print();
  const double loadX = 300.0 * 59 / 110;
  const double loadY = 500.0 * (68 - 30.5) / 68;
  auto boxes = page.rectangles();
  ASSERT_GE(boxes.size(), 3u);
  EXPECT_NEAR(boxes[1].x1, loadX, 1e-9);
  EXPECT_NEAR(boxes[1].y1, loadY - 5, 1e-9);
  EXPECT_NEAR(boxes[1].x2, loadX + 105, 1e-9);
  EXPECT_NEAR(boxes[1].y2, loadY + 70, 1e-9);
  EXPECT_EQ(boxes[1].pen.width, 4) << "in the rules' pen";

  // The load sketch stands at (loadX + 5, loadY - 4): its check point 1 and its Lg label.
  bool pointOne = false;
  for (const auto& item : page.items())
    if (item.kind == RecordingDrawTarget::Kind::Circle &&
        std::abs(item.x1 - (loadX + 5 + 40)) < 1e-9 && std::abs(item.y1 - (loadY - 4 + 60)) < 1e-9)
      pointOne = true;
  EXPECT_TRUE(pointOne);
  auto sigx = page.findText("Sigx");
  ASSERT_TRUE(sigx);
  EXPECT_NEAR(sigx->x, loadX + 5 - 2, 1e-9);
  EXPECT_NEAR(sigx->y, loadY - 4 + 10, 1e-9);
  EXPECT_EQ(sigx->font.size, 8) << "the sketches' labels are two points smaller";
  EXPECT_TRUE(page.findText("psd")) << "the case's pressure is drawn";

  EXPECT_EQ(page.font().size, 10) << "the font size is back at the body size";
  EXPECT_DOUBLE_EQ(page.scale().height, -500) << "the page keeps the sketch scale";
}

TEST_F(GirderReportPage, PrintingChangesNothingAndRepeatsItself) {
  print();
  const auto first = page.items();
  const GirderCase before = c();
  print();
  ASSERT_EQ(page.items().size(), first.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(page.items()[i].text, first[i].text);
    EXPECT_DOUBLE_EQ(page.items()[i].x1, first[i].x1);
    EXPECT_DOUBLE_EQ(page.items()[i].y1, first[i].y1);
  }
  EXPECT_EQ(c().UF2g, before.UF2g);
  EXPECT_EQ(c().zStar, before.zStar);
}

TEST_F(GirderReportPage, TwoCopiesAreTwoJobsOfTheSamePage) {
  platform::RecordingPrintProvider printer;
  platform::RecordingNotifier notifier;
  printer.choice = platform::PrintChoice{2};
  auto result = report::PrintReport(printer, notifier, [&](platform::DrawTarget& target) {
    PrintReportPage(target, session, clock);
  });
  EXPECT_EQ(result.outcome, report::PrintOutcome::Printed);
  ASSERT_EQ(printer.jobs.size(), 2u);
  const auto& first = printer.jobs[0]->page.texts();
  const auto& second = printer.jobs[1]->page.texts();
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].text, second[i].text);
    EXPECT_DOUBLE_EQ(first[i].x, second[i].x);
    EXPECT_DOUBLE_EQ(first[i].y, second[i].y);
  }
  EXPECT_TRUE(PrintedAt(printer.jobs[1]->page, "Buckling Control: ", 11, 48.5));
  EXPECT_TRUE(printer.jobs[1]->ended);
}

}  // namespace
}  // namespace girder
