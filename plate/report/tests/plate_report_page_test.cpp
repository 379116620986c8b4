#include "plate/report/plate_report_page.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/fakes/drawing_assertions.h"
#include "platform/core/fakes/fixed_clock.h"
#include "platform/core/fakes/recording_draw_target.h"
#include "platform/core/fakes/recording_notifier.h"
#include "platform/core/fakes/recording_print_provider.h"
#include "plate/report/tests/support/report_session.h"
#include "stiffener/report/print_report.h"

namespace plate {
namespace {

using platform::HasSegment;
using platform::RecordingDrawTarget;
using Text = RecordingDrawTarget::Text;

constexpr double kTol = 1e-9;
constexpr std::int16_t kColumns = 100;  // W; the margin m is 10
constexpr double m = 10;
constexpr double kDateEdge = 95;  // W - 0.5 m

// An A4 page at 600 dots per inch, printed with a grid 100 columns wide.
class PlateReportPage : public ::testing::Test {
 protected:
  void print() {
    page.clear();
    PrintReportPage(page, session, kColumns, clock);
  }
  // The texts of one grid row, left to right (the sketch's texts stand far above row 64).
  std::vector<Text> row(double y) const {
    std::vector<Text> out;
    for (const auto& t : page.texts())
      if (std::abs(t.y - y) < kTol) out.push_back(t);
    std::stable_sort(out.begin(), out.end(), [](const Text& a, const Text& b) { return a.x < b.x; });
    return out;
  }
  std::vector<std::string> rowTexts(double y) const {
    std::vector<std::string> out;
    for (const auto& t : row(y))
      if (!t.text.empty()) out.push_back(t.text);
    return out;
  }
  std::optional<Text> onRow(double y, const std::string& text) const {
    for (const auto& t : row(y))
      if (t.text == text) return t;
    return std::nullopt;
  }
  // The width of a text on the page grid in the report font at the given size.
  double widthAt(const std::string& text, double size, bool bold = false) const {
    RecordingDrawTarget ruler{4961, 7016, 600};
    ruler.setScaleRect(0, 0, kColumns, 64);
    platform::FontSpec font;
    font.name = "arial";
    font.size = size;
    font.bold = bold;
    ruler.setFont(font);
    return ruler.textWidth(text);
  }
  bool hasRule(double y) const { return HasSegment(page, m, y, kDateEdge, y); }

  PlateSession session = report_test::DistinctSession();
  platform::FixedClock clock{"31.12.2026", 14, 5};
  RecordingDrawTarget page{4961, 7016, 600};
};

TEST_F(PlateReportPage, TitleBoxHoldsTheCentredTitleLines) {
  print();
  const auto rects = page.rectangles();
  ASSERT_FALSE(rects.empty());
  EXPECT_NEAR(rects[0].x1, m, kTol);
  EXPECT_NEAR(rects[0].y1, 1, kTol);
  EXPECT_NEAR(rects[0].x2, kDateEdge, kTol);
  EXPECT_NEAR(rects[0].y2, 9, kTol);
  EXPECT_EQ(rects[0].pen.width, 6);

  const double centre = m + (kColumns - 1.5 * m) / 2;
  struct Title { double row; const char* text; double size; bool bold; };
  for (const Title& t : {Title{2, "F E N R A 1 ", 20, true}, Title{4, "Version 1.6", 12, false},
                         Title{5, "Buckling and stress control of a simply supported plate based on", 12, false},
                         Title{6, "NORSOK - Design of Steel Structures -  N-004, Rev 1 Dec 98", 12, false}}) {
    auto text = onRow(t.row, t.text);
    ASSERT_TRUE(text) << t.text;
    EXPECT_NEAR(text->x + text->width / 2, centre, 1e-9) << t.text;
    EXPECT_NEAR(text->width, widthAt(t.text, t.size, t.bold), 1e-9) << "measured with its blank";
    EXPECT_EQ(text->font.size, t.size);
    EXPECT_EQ(text->font.bold, t.bold);
    EXPECT_EQ(text->font.name, "arial");
  }
  EXPECT_TRUE(rowTexts(7).empty());
}

TEST_F(PlateReportPage, ProjectLinesStandInTheirColumnsAndTheDateEndsAtTheBoxEdge) {
  print();
  const double valueX = m + widthAt("Identification:", 10) + 2;
  EXPECT_EQ(rowTexts(11), (std::vector<std::string>{"Project: ", "Brage Field", "Date:   ", "31.12.2026"}));
  EXPECT_EQ(rowTexts(12), (std::vector<std::string>{"Identification:", "Deck plate 7", "Time:", "14:5"}));
  EXPECT_EQ(rowTexts(13), (std::vector<std::string>{"Filename:", "/home/Eng/Plates/Deck A.fe1"}))
      << "a path is printed as it is";

  auto label = onRow(11, "Date:   ");
  auto date = onRow(11, "31.12.2026");
  ASSERT_TRUE(label && date);
  EXPECT_NEAR(label->x + widthAt("Date:   31.12.2026", 10), kDateEdge, 1e-9);
  EXPECT_NEAR(date->x + date->width, kDateEdge, 1e-9);
  EXPECT_NEAR(onRow(12, "Time:")->x, label->x, kTol);
  EXPECT_NEAR(onRow(12, "14:5")->x, date->x, kTol);
  for (double r : {11.0, 12.0, 13.0}) {
    EXPECT_NEAR(row(r)[0].x, m, kTol);
    EXPECT_NEAR(row(r)[1].x, valueX, kTol);
    for (const auto& t : row(r)) EXPECT_EQ(t.font.size, 10);
  }
}

TEST_F(PlateReportPage, TheTimePrintsWithoutLeadingZeros) {
  clock = platform::FixedClock{"01.02.2027", 9, 30};
  print();
  EXPECT_TRUE(onRow(12, "9:30"));
}

struct InputRow {
  double row;
  const char* label;
  const char* symbol;
  const char* value;
  const char* unit;
};

TEST_F(PlateReportPage, InputRowsHaveTheirValuesRightAlignedAndUnitsAfterTwoBlanks) {
  print();
  const double symbolX = m + widthAt("Material yield stress:", 11) + 4;
  const double equalsX = symbolX + 8;
  const double valueEnd = equalsX + 17;
  const InputRow rows[] = {
      {32, "Material yield stress", "fy", "355", "MPa"},
      {33, "Material Factor", "gm", "1.15", ""},
      {34, "Youngs modulus", "E", "2.10E+5", "MPa"},
      {35, "Plate geometry", "l", "2400", "mm"},
      {36, "", "s", "800", "mm"},
      {37, "", "t", "12.5", "mm"},
      {38, "Plate stresses", "Sigx1", "-120.2", "MPa"},
      {39, "+ = tension", "Sigx2", "-80.5", "MPa"},
      {40, "", "Sigy1", "-30.0", "MPa"},
      {41, "", "Sigy3", "-20.7", "MPa"},
      {42, "", "Tau", "15.5", "MPa"},
      {43, "Lateral load", "p", "0.050", "MPa"},
  };
  for (const InputRow& r : rows) {
    SCOPED_TRACE(r.symbol);
    if (*r.label) {
      auto label = onRow(r.row, r.label);
      ASSERT_TRUE(label);
      EXPECT_NEAR(label->x, m, kTol);
    }
    auto symbol = onRow(r.row, r.symbol);
    auto equals = onRow(r.row, "=");
    auto value = onRow(r.row, r.value);
    ASSERT_TRUE(symbol && equals && value);
    EXPECT_NEAR(symbol->x, symbolX, kTol);
    EXPECT_NEAR(equals->x, equalsX, kTol);
    EXPECT_NEAR(value->x + value->width, valueEnd, 1e-9);
    EXPECT_EQ(value->font.size, 11);
    EXPECT_FALSE(value->font.bold || value->font.underline || value->font.italic);
    if (*r.unit) {
      auto unit = onRow(r.row, std::string("  ") + r.unit);
      ASSERT_TRUE(unit);
      EXPECT_NEAR(unit->x, valueEnd, 1e-9);
    } else {
      EXPECT_EQ(row(r.row).back().text, r.value);
    }
  }
  // The grade name: right-aligned, without "=" and unit.
  EXPECT_EQ(rowTexts(31), (std::vector<std::string>{"Material:", "S355"}));
  EXPECT_NEAR(onRow(31, "S355")->x + onRow(31, "S355")->width, valueEnd, 1e-9);

  auto heading = onRow(16, "INPUT:");
  ASSERT_TRUE(heading);
  EXPECT_EQ(heading->font.size, 12);
  EXPECT_TRUE(heading->font.bold && heading->font.italic && heading->font.underline);
  for (int r = 14; r <= 30; ++r) {
    if (r == 16) continue;
    EXPECT_TRUE(rowTexts(r).empty()) << "row " << r << " is the sketch's";
  }
}

TEST_F(PlateReportPage, PatternsOfHashesPrintNothingForZeroAndNoLeadingZero) {
  session.record.fy = 0;
  session.record.l = 0;
  session.record.gm = 0.9f;
  print();
  EXPECT_EQ(rowTexts(32), (std::vector<std::string>{"Material yield stress", "fy", "=", "  MPa"}));
  EXPECT_EQ(rowTexts(35), (std::vector<std::string>{"Plate geometry", "l", "=", "  mm"}));
  EXPECT_TRUE(onRow(33, ".90"));
}

TEST_F(PlateReportPage, AGradeOutsideTheTableIsTheUserDefinedGrade) {
  for (std::int16_t grade : {std::int16_t{3}, std::int16_t{20}, std::int16_t{-1}}) {
    session.record.grade = grade;
    print();
    EXPECT_EQ(rowTexts(31), (std::vector<std::string>{"Material:", "User defined"})) << grade;
  }
}

struct PressureCase {
  const char* name;
  float p;
  double output, footnote;
  bool lateral;
};

class PressureRows : public PlateReportPage, public ::testing::WithParamInterface<PressureCase> {};

TEST_P(PressureRows, ALateralPressureAddsItsInputRowAndItsControl) {
  const auto& c = GetParam();
  session.record.p = c.p;
  print();
  const double o = c.output;
  auto output = onRow(o, "OUTPUT: ");
  ASSERT_TRUE(output);
  EXPECT_NEAR(output->x, m, kTol);
  EXPECT_EQ(output->font.size, 12);
  EXPECT_TRUE(output->font.bold && output->font.italic && output->font.underline);
  auto note = onRow(o, " (Permissible Usage Factor; UF<=1.0)");
  ASSERT_TRUE(note);
  EXPECT_NEAR(note->x, m + widthAt("OUTPUT: ", 12, true), 1e-9);
  EXPECT_EQ(note->font.size, 11);
  EXPECT_FALSE(note->font.bold || note->font.underline);

  EXPECT_EQ(onRow(43, "Lateral load").has_value(), c.lateral);
  EXPECT_EQ(onRow(o + 9, "Lateral Control:").has_value(), c.lateral);
  EXPECT_TRUE(hasRule(o + 3.5));
  EXPECT_TRUE(hasRule(o + 8.5));
  EXPECT_EQ(hasRule(o + 10.5), c.lateral);
  auto footnote = onRow(c.footnote, "x) Max of the four corners and in the middle of the plate");
  ASSERT_TRUE(footnote);
  EXPECT_FALSE(footnote->font.underline);
  if (c.lateral) {
    EXPECT_EQ(rowTexts(o + 9), (std::vector<std::string>{"Lateral Control:", "Sigj", "=", "111.9",
                                                          " MPa", "prd", "=", "0.125", " MPa",
                                                          "UF = ", "0.40"}));
  }
}

INSTANTIATE_TEST_SUITE_P(Pressures, PressureRows,
                         ::testing::Values(PressureCase{"None", 0, 45, 55, false},
                                           PressureCase{"Positive", 0.05f, 46, 57, true},
                                           PressureCase{"Negative", -0.02f, 46, 57, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlateReportPage, OutputRowsStandAtTheirOffsetsFromTheMargin) {
  print();
  const double o = 46;
  EXPECT_EQ(rowTexts(o + 2), (std::vector<std::string>{"Stress Control: x)", "Sigj", "=", "141.7",
                                                        " MPa", "UF = ", "0.46"}));
  EXPECT_EQ(rowTexts(o + 4), (std::vector<std::string>{"Buckling Control:", "Sigxsd", "=", "-100.4",
                                                        " MPa", "Sigysd", "=", "-25.4", " MPa"}));
  EXPECT_EQ(rowTexts(o + 5), (std::vector<std::string>{"Cx", "=", "0.87", "Cy", "=", "0.61"}));
  EXPECT_EQ(rowTexts(o + 6), (std::vector<std::string>{"Ct", "=", "0.95", "lamdap", "=", "1.23"}));

  EXPECT_NEAR(onRow(o + 4, "Sigxsd")->x, m + 24, kTol);
  EXPECT_NEAR(onRow(o + 4, "=")->x, m + 32, kTol);
  EXPECT_NEAR(onRow(o + 4, "-100.4")->x + onRow(o + 4, "-100.4")->width, m + 42, 1e-9);
  EXPECT_NEAR(onRow(o + 4, "Sigysd")->x, m + 50, kTol);
  EXPECT_NEAR(onRow(o + 4, "-25.4")->x + onRow(o + 4, "-25.4")->width, m + 68, 1e-9);
  EXPECT_NEAR(onRow(o + 4, " MPa")->x, m + 42, 1e-9);

  for (const char* heading : {"Stress Control: x)", "Buckling Control:"})
    EXPECT_TRUE(page.findText(heading)->font.underline) << heading;
  // "UF = " is plain; the usage factor directly behind it is underlined.
  auto label = onRow(o + 2, "UF = ");
  auto factor = onRow(o + 2, "0.46");
  ASSERT_TRUE(label && factor);
  EXPECT_NEAR(label->x, m + 78, kTol);
  EXPECT_FALSE(label->font.underline);
  EXPECT_TRUE(factor->font.underline);
  EXPECT_NEAR(factor->x, m + 78 + widthAt("UF = ", 11), 1e-9);
  EXPECT_FALSE(onRow(o + 6, "1.23")->font.underline);
}

struct StressStateCase {
  const char* name;
  std::int16_t state;
  std::vector<std::string> resistanceRow;  // row o + 7
  bool factorOnRowAbove;
};

class ResistanceRow : public PlateReportPage,
                      public ::testing::WithParamInterface<StressStateCase> {};

TEST_P(ResistanceRow, FollowsTheStressState) {
  const auto& c = GetParam();
  session.record.PlateStressCase = c.state;
  print();
  const double o = 46;
  EXPECT_EQ(rowTexts(o + 7), c.resistanceRow);
  auto factor = onRow(c.factorOnRowAbove ? o + 6 : o + 7, "UF = ");
  ASSERT_TRUE(factor);
  EXPECT_NEAR(factor->x, m + 78, kTol);
  EXPECT_TRUE(onRow(c.factorOnRowAbove ? o + 6 : o + 7, "1.07"));
}

using Row = std::vector<std::string>;
INSTANTIATE_TEST_SUITE_P(
    States, ResistanceRow,
    ::testing::Values(
        StressStateCase{"One", 1, Row{"Sigxrd", "=", "270.1", " MPa", "UF = ", "1.07"}, false},
        StressStateCase{"Two", 2, Row{"Sigxrd", "=", "270.1", " MPa", "UF = ", "1.07"}, false},
        StressStateCase{"Seven", 7, Row{"Sigxrd", "=", "270.1", " MPa", "UF = ", "1.07"}, false},
        StressStateCase{"Three", 3, Row{"Nysd", "=", "305.6", " kN", "Nyrd", "=", "498.2", " kN", "UF = ", "1.07"}, false},
        StressStateCase{"Four", 4, Row{"Nysd", "=", "305.6", " kN", "Nyrd", "=", "498.2", " kN", "UF = ", "1.07"}, false},
        StressStateCase{"Six", 6, Row{"Nysd", "=", "305.6", " kN", "Nyrd", "=", "498.2", " kN", "UF = ", "1.07"}, false},
        StressStateCase{"Five", 5, Row{"Tau", "=", "15.5", " MPa", "Taurd", "=", "160.3", " MPa", "UF = ", "1.07"}, false},
        // The unloaded plate has no resistance row: its usage factor ends the Ct/lamdap row.
        StressStateCase{"Eight", 8, Row{}, true},
        StressStateCase{"NoState", 0, Row{}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlateReportPage, AFailedRunPrintsDashesAndNamesItsFailure) {
  PlateCase& c = session.record;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (double* v : {&c.SigjMax, &c.UFvm, &c.Cx, &c.Cy, &c.lambdap, &c.Nysd, &c.Nyrd, &c.UFbu, &c.Sigj, &c.UFla})
    *v = nan;
  for (float* v : {&c.Sigxsd, &c.Sigysd, &c.Ct, &c.Prd}) *v = std::numeric_limits<float>::quiet_NaN();
  session.CalculationError = true;
  session.CalculationMessage = "division by zero in the buckling control";
  print();
  const double o = 46;
  EXPECT_EQ(rowTexts(o + 2), (std::vector<std::string>{"Stress Control: x)", "Sigj", "=", "-", " MPa", "UF = ", "-"}));
  EXPECT_EQ(onRow(o + 7, "UF = ").has_value(), true);
  EXPECT_TRUE(onRow(o + 7, "-"));
  EXPECT_EQ(rowTexts(59), (std::vector<std::string>{
                              "ERROR in Calculation ! division by zero in the buckling control"}));
}

// The longest failures a run can name, as the engine words and joins them.
class PlateReportLongFailure : public PlateReportPage, public ::testing::WithParamInterface<const char*> {};

TEST_P(PlateReportLongFailure, IsPrintedWholeWithinTheRulesOnTheRowsBelow) {
  ASSERT_NE(session.record.p, 0) << "the fullest page: a lateral-control row";
  session.CalculationError = true;
  session.CalculationMessage = GetParam();
  print();
  const std::vector<std::string> first = rowTexts(59);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].rfind("ERROR in Calculation ! ", 0), 0u) << "the error line keeps its row";
  EXPECT_NEAR(page.findText(first[0])->x, m, kTol);
  EXPECT_TRUE(platform::PrintedWholeWithin(page, 59, 64, "ERROR in Calculation ! " + session.CalculationMessage,
                                           kDateEdge, 64));
  EXPECT_FALSE(rowTexts(60).empty()) << "too long for one line";
}

INSTANTIATE_TEST_SUITE_P(
    EngineTexts, PlateReportLongFailure,
    ::testing::Values("the material factor gm is zero or negative; the buckling resistance Sigxrd is zero or "
                      "negative: the plate buckles; the lateral-pressure resistance Prd is zero or negative: the "
                      "plate fails under the pressure",
                      "the material factor gm is zero or negative; the transverse stress Sigysd is above its "
                      "resistance Sigyr: the plate buckles; the root of a negative number in Psix of the "
                      "lateral-pressure control",
                      "the material factor gm is zero or negative; the root of a negative number in the "
                      "reduction factor Ct (shear stress above fy/sqrt(3))"));

TEST_F(PlateReportPage, ASuccessfulRunHasNoErrorLine) {
  print();
  for (const auto& t : page.texts()) EXPECT_EQ(t.text.find("ERROR"), std::string::npos);
}

TEST_F(PlateReportPage, TheLoadSketchIsDrawnLastInTheRowsAboveTheMaterialRow) {
  print();
  // The page ends in the sketch scale: 200 across, 300 up.
  const auto scale = page.scale();
  EXPECT_DOUBLE_EQ(scale.left, 0);
  EXPECT_DOUBLE_EQ(scale.top, 300);
  EXPECT_DOUBLE_EQ(scale.width, 200);
  EXPECT_DOUBLE_EQ(scale.height, -300);

  // The sketch starts with the plate outline at (30, 155) + (35, 25).
  const auto& items = page.items();
  auto first = std::find_if(items.begin(), items.end(), [](const auto& item) {
    return item.kind == RecordingDrawTarget::Kind::Rectangle && item.pen.width == 2;
  });
  ASSERT_NE(first, items.end());
  EXPECT_NEAR(first->x1, 65, 1e-9);
  EXPECT_NEAR(first->y1, 180, 1e-9);
  const double top = 300 * (64 - 14) / 64.0, bottom = 300 * (64 - 31) / 64.0;
  for (auto it = first; it != items.end(); ++it) {
    EXPECT_GE(std::min(it->y1, it->y2), bottom - 1e-9) << it->text;
    EXPECT_LE(std::max(it->y1, it->y2), top + 1e-9) << it->text;
    if (it->kind == RecordingDrawTarget::Kind::Text) {
      EXPECT_EQ(it->font.size, 10) << it->text;
    }
  }
  auto label = page.findText("l (l>=s)");
  ASSERT_TRUE(label);
  EXPECT_NEAR(label->x, 81, 1e-9);
  EXPECT_NEAR(label->y, 174, 1e-9);
  // The case's stresses are drawn: both diagrams.
  EXPECT_TRUE(page.findText("Sigx"));
  EXPECT_TRUE(page.findText("Sigy"));
}

TEST_F(PlateReportPage, EveryCopyIsAJobWithTheSamePage) {
  platform::RecordingPrintProvider printer;
  platform::RecordingNotifier notifier;
  printer.choice = platform::PrintChoice{2};
  auto result = report::PrintReport(printer, notifier, [&](platform::DrawTarget& target) {
    PrintReportPage(target, session, kColumns, clock);
  });
  EXPECT_EQ(result.outcome, report::PrintOutcome::Printed);
  ASSERT_EQ(printer.jobs.size(), 2u);
  EXPECT_TRUE(platform::EveryItemShiftedBy(printer.jobs[0]->page, printer.jobs[1]->page, 0, 0));
  EXPECT_TRUE(printer.jobs[0]->ended && printer.jobs[1]->ended);
  EXPECT_TRUE(notifier.messages.empty());
}

}  // namespace
}  // namespace plate
