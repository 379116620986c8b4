// The report-layout helpers that the stiffener and girder reports share.
#include "stiffener/report/report_layout.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/core/fakes/fixed_clock.h"
#include "stiffener/report/report_designation.h"
#include "stiffener/report/report_header.h"
#include "stiffener/report/tests/support/report_test_page.h"

namespace report {
namespace {

using report_test::PrintedAt;
using report_test::PrintedEndingAt;

class ReportLayoutTest : public ::testing::Test {
 protected:
  ReportLayoutTest() { SetUpReportPage(page, layout); }
  ReportLayout layout;
  platform::RecordingDrawTarget page = report_test::PrinterPage();
};

TEST_F(ReportLayoutTest, SetUpGivesThePageGridTheReportFontAndTheTitleBoxPen) {
  auto s = page.scale();
  EXPECT_DOUBLE_EQ(s.left, 0);
  EXPECT_DOUBLE_EQ(s.top, 0);
  EXPECT_DOUBLE_EQ(s.width, 110);
  EXPECT_DOUBLE_EQ(s.height, 68);
  EXPECT_EQ(page.font().name, "arial");
  EXPECT_EQ(page.font().size, 10);
  EXPECT_EQ(page.drawWidth(), 6);
  EXPECT_DOUBLE_EQ(layout.headerWidth(), 93.5);
  EXPECT_DOUBLE_EQ(layout.ruleEnd(), 104.5);
}

TEST_F(ReportLayoutTest, QuantityValuesOfDifferentWidthsEndAtOneX) {
  const QuantityColumns columns{11, 32, 39, 49};
  PrintQuantity(page, columns, 20, "Youngs modulus", "E", "2.10E+5", "MPa");
  PrintQuantity(page, columns, 21, "Material Factor:", "gm", ".90");
  PrintQuantity(page, columns, 22, {}, "s2", "-12345.6", "mm");
  EXPECT_TRUE(PrintedEndingAt(page, "2.10E+5", 49, 20));
  EXPECT_TRUE(PrintedEndingAt(page, ".90", 49, 21));
  EXPECT_TRUE(PrintedEndingAt(page, "-12345.6", 49, 22)) << "a minus sign stays inside the edge";
  EXPECT_TRUE(PrintedAt(page, "Youngs modulus", 11, 20));
  EXPECT_TRUE(PrintedAt(page, "E", 32, 20));
  EXPECT_TRUE(PrintedAt(page, "=", 39, 20));
  EXPECT_TRUE(PrintedAt(page, "MPa", 49 + report_test::GridTextWidth(" "), 20));
  EXPECT_FALSE(report_test::TextAfter(page, ".90", 21)) << "no unit, no blank";
}

TEST_F(ReportLayoutTest, TextKeepsItsPointSizeOnTheStretchedGrid) {
  PrintAt(page, 11, 10, "Tau");
  auto t = page.findText("Tau");
  ASSERT_TRUE(t);
  // 10 points on a 600 dpi page, half an em a character in the recording metric.
  const double dotsPerUnit = 4961.0 / 110;
  EXPECT_NEAR(t->width * dotsPerUnit, 3 * 0.5 * 10 * 600 / 72.0, 1e-9);
  EXPECT_NEAR(t->height * 7016.0 / 68, 1.2 * 10 * 600 / 72.0, 1e-9);
}

TEST_F(ReportLayoutTest, HeadingsSwitchTheirStylesOffAgain) {
  PrintHeading(page, 11, 13.5, "Material:");
  PrintOn(page, " after");
  PrintSubHeading(page, 53, 39, "Stiffener property:");
  PrintOn(page, " plain");
  auto heading = page.findText("Material:");
  EXPECT_TRUE(heading->font.bold && heading->font.italic && heading->font.underline);
  auto after = page.findText(" after");
  EXPECT_FALSE(after->font.bold || after->font.italic || after->font.underline);
  EXPECT_DOUBLE_EQ(after->x, heading->x + heading->width) << "the position stays behind";
  EXPECT_TRUE(page.findText("Stiffener property:")->font.underline);
  EXPECT_FALSE(page.findText("Stiffener property:")->font.bold);
  EXPECT_FALSE(page.findText(" plain")->font.underline);
}

TEST_F(ReportLayoutTest, RulesAndCentredLines) {
  PrintRule(page, layout, 12.5);
  EXPECT_TRUE(report_test::HasRule(page, 13.0));
  PrintCentred(page, layout, 3.5, "Version 1.6");
  auto t = page.findText("Version 1.6");
  EXPECT_NEAR(t->x + t->width / 2, 11 + 93.5 / 2, 1e-9);
}

TEST(NumberForm, LeavesTheSignsPlaceAndOneTrailingBlank) {
  EXPECT_EQ(NumberForm(1), " 1 ");
  EXPECT_EQ(NumberForm(4), " 4 ");
  EXPECT_EQ(NumberForm(-2), "-2 ");
  EXPECT_EQ(NumberForm(1.5, ','), " 1,5 ");
}

TEST(HeaderTime, PrintsHourAndMinuteWithoutLeadingZeros) {
  EXPECT_EQ(HeaderTime(9, 5), "9:5");
  EXPECT_EQ(HeaderTime(14, 5), "14:5");
  EXPECT_EQ(HeaderTime(0, 0), "0:0");
}

TEST_F(ReportLayoutTest, HeaderRowsAndTheDatePosition) {
  page.setFontSize(11);
  platform::FixedClock clock("24.03.2025", 14, 5);
  PrintHeaderRows(page, layout, 9.5, {"P", "I", "/tmp/Case A.tavro"}, clock);
  const double labelX = std::round(104.5 - report_test::GridTextWidth("Date:   24.03.2025", 11));
  EXPECT_TRUE(PrintedAt(page, "Date:  ", labelX, 9.5));
  EXPECT_TRUE(PrintedAt(page, "Time:", labelX, 10.5));
  const double valueX = labelX + report_test::GridTextWidth("Date:  ");
  EXPECT_TRUE(PrintedAt(page, "24.03.2025", valueX, 9.5));
  EXPECT_TRUE(PrintedAt(page, "14:5", valueX, 10.5));
  EXPECT_TRUE(PrintedAt(page, "/tmp/Case A.tavro", 11 + report_test::GridTextWidth("Identification:") + 2, 11.5));
  EXPECT_EQ(page.font().size, 10) << "the body font stays set";
}

struct DesignationCase {
  int profileType;
  double H, B, tw, tf;
  const char* text;
};

class ReportDesignationTest : public ::testing::TestWithParam<DesignationCase> {};

TEST_P(ReportDesignationTest, PrefixAndDimensionsByType) {
  const auto& d = GetParam();
  EXPECT_EQ(ReportDesignation(d.profileType, d.H, d.B, d.tw, d.tf, '.'), d.text);
}

INSTANTIATE_TEST_SUITE_P(
    Types, ReportDesignationTest,
    ::testing::Values(DesignationCase{0, 200, 90, 9, 12, "  L 200x90x9.0x12.0"},
                      DesignationCase{1, 99.6, 90, 9, 12, "  L 100x90x9.0x12.0"},
                      DesignationCase{3, 300, 150, 10, 15, "  T 300x150x10.0x15.0"},
                      DesignationCase{5, 8, 0, 6, 0, "  Fb 08x6.0"},
                      DesignationCase{6, 200, 30, 9, 20, "  HP 200x9.0"},
                      DesignationCase{7, 200, 100, 8, 8, "  RHS 200x100x8.0"},
                      DesignationCase{8, 160, 80, 6, 6, "  U 160x80x6.0"},
                      DesignationCase{9, 400, 200, 10, 8, "  I 400x200x10.0x8.0"},
                      DesignationCase{10, 200, 90, 9, 12, ""},
                      DesignationCase{-1, 200, 90, 9, 12, ""}));

TEST(ReportDesignationWidth, TheFlangeThicknessKeepsItsOwnPrecision) {
  // 2.35 is stored as a float just below it: its float text 2.35 rounds up, its double text
  // (2.34999990...) would round down.
  EXPECT_EQ(ReportDesignation(0, 200, 90, 9, 2.35f, '.'), "  L 200x90x9.0x2.4");
}

}  // namespace
}  // namespace report
