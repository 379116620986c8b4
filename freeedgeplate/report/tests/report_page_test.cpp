// The free-edge plate report page on a recording printer: the grid measured once, the header
// and project block, the value lines by their patterns, the underlined usage factor, the error
// line of a failed check and the sketch placed among the inputs.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "freeedgeplate/engine/calculate.h"
#include "freeedgeplate/report/report_page.h"
#include "plate/report/report_columns.h"
#include "platform/core/fakes/drawing_assertions.h"
#include "platform/core/fakes/fixed_clock.h"
#include "platform/core/fakes/recording_draw_target.h"

namespace freeedgeplate {
namespace {

using platform::RecordingDrawTarget;

// An A4 page at 600 dots per inch, as the recording printer gives.
RecordingDrawTarget Printer() { return RecordingDrawTarget(4961, 7016, 600); }

// The grid measured at start-up on that page: 108 half-em characters of 11 points at 600 dpi.
std::int16_t A4Columns() {
  RecordingDrawTarget printer = Printer();
  return plate::MeasureReportColumns(printer, 4961);
}

struct Page {
  FreeEdgePlateCase c;
  CheckOutcome outcome;
  RecordingDrawTarget target = Printer();
  std::int16_t columns = A4Columns();
  platform::FixedClock clock{"24.03.2025", 9, 5};

  Page() {
    SetCaseDefaults(c);
    c.fy = 355;
    outcome = Calculate(c);
  }
  void print(const std::string& file = kNewFile) {
    target.clear();
    PrintReportPage(target, columns, {c, "S355", file, outcome, '.'}, clock);
  }
  RecordingDrawTarget::Text text(const std::string& t) const {
    auto found = target.findText(t);
    EXPECT_TRUE(found) << "no text \"" << t << "\"";
    return found.value_or(RecordingDrawTarget::Text{});
  }
  // The right end of a value text.
  double endOf(const std::string& t) const {
    auto found = text(t);
    return found.x + found.width;
  }
};

TEST(FreeEdgeReportPage, TitleBoxAndCentredLines) {
  Page page;
  ASSERT_EQ(page.columns, 108);
  page.print();
  const auto boxes = page.target.rectangles();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_DOUBLE_EQ(boxes[0].x1, 10.8);
  EXPECT_DOUBLE_EQ(boxes[0].y1, 2);
  EXPECT_DOUBLE_EQ(boxes[0].x2, 108 - 0.5 * 10.8);
  EXPECT_DOUBLE_EQ(boxes[0].y2, 10);
  EXPECT_EQ(boxes[0].pen.width, 6);

  const auto title = page.text("F E N R A 2");
  EXPECT_EQ(title.font.size, 20);
  EXPECT_TRUE(title.font.bold);
  EXPECT_DOUBLE_EQ(title.y, 3);
  const double middle = 10.8 + (108 - 1.5 * 10.8) / 2;
  EXPECT_NEAR(title.x + title.width / 2, middle, 1e-9);
  const auto version = page.text("Version 1.6");
  EXPECT_EQ(version.font.size, 12);
  EXPECT_FALSE(version.font.bold);
  EXPECT_DOUBLE_EQ(version.y, 5);
  EXPECT_DOUBLE_EQ(page.text("Buckling control of a simply supported plate with one free edge based on").y, 6);
  EXPECT_DOUBLE_EQ(page.text("NORSOK - Design of Steel Structures -  N-004, Rev 1 Dec 98").y, 7);
}

TEST(FreeEdgeReportPage, ProjectBlockWithDateTimeAndFile) {
  Page page;
  page.c.project = "Jacket A";
  page.print();
  const auto project = page.text("Jacket A");
  const auto ident = page.text("Test");
  EXPECT_DOUBLE_EQ(project.y, 12);
  EXPECT_DOUBLE_EQ(project.x, ident.x);  // both start at the info column
  EXPECT_EQ(project.font.size, 10);
  // "Time:" starts where "Date:   " starts, the time where the date starts.
  const auto dateLabel = page.text("Date:   ");
  const auto date = page.text("24.03.2025");
  const auto time = page.text("9:5");
  EXPECT_DOUBLE_EQ(page.text("Time:").x, dateLabel.x);
  EXPECT_DOUBLE_EQ(time.x, date.x);
  EXPECT_DOUBLE_EQ(time.y, 13);
  EXPECT_NEAR(date.x + date.width, 108 - 0.5 * 10.8, 1e-9);
  // Before any file is opened or saved the file line names "New File".
  EXPECT_DOUBLE_EQ(page.text("New File").y, 14);

  // A path prints as it stands: Linux paths are case-sensitive.
  page.print("/home/Eng/Cases/A.fe2");
  EXPECT_DOUBLE_EQ(page.text("/home/Eng/Cases/A.fe2").y, 14);
}

TEST(FreeEdgeReportPage, InputLinesEndAtTheValueColumn) {
  Page page;
  page.c.gm = 0.9f;
  page.c.s = 500.4f;
  page.print();
  const auto heading = page.text("INPUT:");
  EXPECT_DOUBLE_EQ(heading.y, 17);
  EXPECT_TRUE(heading.font.bold && heading.font.italic && heading.font.underline);
  EXPECT_EQ(heading.font.size, 12);

  const double valueEnd = page.endOf("S355");
  EXPECT_EQ(valueEnd, std::nearbyint(valueEnd));  // a whole grid unit
  EXPECT_DOUBLE_EQ(page.text("S355").y, 33);
  struct Row {
    const char* value;
    double row;
  };
  // gm below 1 has no leading zero; s prints rounded; E in its exponent form.
  for (const Row& r : {Row{"355", 34}, Row{".90", 35}, Row{"2.10E+5", 36}, Row{"500", 37},
                       Row{"20.0", 38}, Row{"-100.0", 39}}) {
    SCOPED_TRACE(r.value);
    EXPECT_NEAR(page.endOf(r.value), valueEnd, 1e-9);
    EXPECT_DOUBLE_EQ(page.text(r.value).y, r.row);
    EXPECT_EQ(page.text(r.value).font.size, 11);
  }
  EXPECT_DOUBLE_EQ(page.text("t").x, page.text("fy").x);
  EXPECT_DOUBLE_EQ(page.text("Plate geometry").y, 37);
}

TEST(FreeEdgeReportPage, AYieldStrengthOfZeroPrintsNoDigits) {
  Page page;
  page.c.fy = 0;
  page.outcome = Calculate(page.c);
  page.print();
  const double valueEnd = page.endOf("S355");
  // The two blanks and the unit follow at the value column.
  const auto texts = page.target.texts();
  bool found = false;
  for (std::size_t i = 0; i + 2 < texts.size(); ++i) {
    if (texts[i].text == "=" && texts[i].y == 34) {
      EXPECT_EQ(texts[i + 1].text, "  ");
      EXPECT_NEAR(texts[i + 1].x, valueEnd, 1e-9);
      EXPECT_EQ(texts[i + 2].text, "MPa");
      found = true;
    }
  }
  EXPECT_TRUE(found);
}

TEST(FreeEdgeReportPage, OutputBlockWithTheUsageFactorUnderlined) {
  Page page;
  page.print();
  const auto heading = page.text("OUTPUT: ");
  EXPECT_DOUBLE_EQ(heading.y, 43);
  const auto note = page.text(" (Permissible Usage Factor; UF<=1.0)");
  EXPECT_NEAR(note.x, heading.x + heading.width, 1e-9);
  EXPECT_FALSE(note.font.bold || note.font.underline || note.font.italic);
  EXPECT_EQ(note.font.size, 11);

  EXPECT_DOUBLE_EQ(page.text("0.52").y, 46);
  EXPECT_DOUBLE_EQ(page.text("1.66").y, 47);
  EXPECT_DOUBLE_EQ(page.text("161.4").y, 48);
  const auto uf = page.text("0.62");
  EXPECT_DOUBLE_EQ(uf.y, 50);
  EXPECT_TRUE(uf.font.underline);
  for (const auto& t : page.target.texts()) {
    if (t.text == "0.62") continue;
    EXPECT_TRUE(!t.font.underline || t.y == 17 || t.y == 43) << t.text;
  }
  EXPECT_FALSE(page.target.findText("ERROR in Calculation ! "));
}

TEST(FreeEdgeReportPage, AFailedCheckPrintsItsErrorLine) {
  Page page;
  page.c.s = 0;
  page.outcome = Calculate(page.c);
  page.print();
  // No result of an earlier case: every result shows a dash.
  std::vector<double> dashRows;
  for (const auto& t : page.target.texts()) {
    if (t.text == "-") dashRows.push_back(t.y);
  }
  EXPECT_EQ(dashRows, (std::vector<double>{46, 47, 48, 50}));
  bool errorLine = false;
  for (const auto& t : page.target.texts()) {
    if (t.text.rfind("ERROR in Calculation ! ", 0) == 0 && t.y == 52) errorLine = true;
  }
  EXPECT_TRUE(errorLine);
}

// The longest failures the check names, each from the input that leads to it.
struct LongFailure {
  const char* name;
  void (*change)(FreeEdgePlateCase&);
};
void PrintTo(const LongFailure& failure, std::ostream* out) { *out << failure.name; }

class FreeEdgeReportLongFailure : public ::testing::TestWithParam<LongFailure> {};

TEST_P(FreeEdgeReportLongFailure, IsPrintedWholeWithinTheRulesOnTheRowsBelow) {
  Page page;
  GetParam().change(page.c);
  page.outcome = Calculate(page.c);
  ASSERT_TRUE(page.outcome.failed);
  page.print();
  const double m = 10.8, ruleEnd = 108 - 0.5 * m;
  const std::string errorLine = CalculationErrorText(page.outcome);
  ASSERT_GT(errorLine.size(), 95u) << "long enough to need a second line: " << errorLine;
  bool onItsRow = false;
  for (const auto& t : page.target.texts())
    if (t.y == 52 && t.x == m && t.text.rfind("ERROR in Calculation ! ", 0) == 0) onItsRow = true;
  EXPECT_TRUE(onItsRow) << "the error line keeps its row";
  EXPECT_TRUE(platform::PrintedWholeWithin(page.target, 52, 64, errorLine, ruleEnd, 64));
}

INSTANTIATE_TEST_SUITE_P(
    EngineTexts, FreeEdgeReportLongFailure,
    ::testing::Values(LongFailure{"NoBucklingStress", [](FreeEdgePlateCase& c) { c.t = 0; }},
                      LongFailure{"NegativeResistance", [](FreeEdgePlateCase& c) { c.gm = -1.15f; }},
                      LongFailure{"NegativeModulus", [](FreeEdgePlateCase& c) { c.E = -1000; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FreeEdgeReportPage, SketchIsDrawnLastAmongTheInputs) {
  Page page;
  page.print();
  ASSERT_EQ(page.columns, 108);
  const platform::UserScale scale = page.target.scale();
  EXPECT_DOUBLE_EQ(scale.left, 0);
  EXPECT_DOUBLE_EQ(scale.top, 300);
  EXPECT_DOUBLE_EQ(scale.width, 200);
  EXPECT_DOUBLE_EQ(scale.height, -300);
  const auto items = page.target.items();
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(items.back().text, "t");
  EXPECT_DOUBLE_EQ(items.back().x1, 30 + 50);
  EXPECT_DOUBLE_EQ(items.back().y1, 150 + 37);
  EXPECT_EQ(items.back().font.size, 10);
}

TEST(FreeEdgeReportPage, EveryCopyUsesTheStartUpGridAndTheTimeOfItsOwn) {
  Page page;
  page.print();
  const double firstTitleX = page.text("F E N R A 2").x;
  page.clock.minuteValue = 6;
  page.print();
  EXPECT_DOUBLE_EQ(page.text("F E N R A 2").x, firstTitleX);
  EXPECT_TRUE(page.target.findText("9:6"));
}

TEST(FreeEdgeReportPage, PrintingChangesNothingInTheCase) {
  Page page;
  const FreeEdgePlateCase before = page.c;
  page.print();
  EXPECT_EQ(page.c.UF, before.UF);
  EXPECT_EQ(page.c.fy, before.fy);
  EXPECT_EQ(page.c.project, before.project);
}

}  // namespace
}  // namespace freeedgeplate
