// The buckling-control block of the girder report on its own: its rows from the row it is
// given, its four columns from the left margin, and the shear note's two endings.
#include "girder/report/buckling_control_block.h"

#include <string>

#include <gtest/gtest.h>

#include "girder/report/tests/support/girder_report_session.h"
#include "stiffener/report/tests/support/report_test_page.h"

namespace girder {
namespace {

using platform::RecordingDrawTarget;
using report_test::GridTextWidth;
using report_test::HasRule;
using report_test::PrintedAt;
using report_test::PrintedEndingAt;
using report_test::TextAfter;

class GirderBucklingControl : public ::testing::Test {
 protected:
  // Prints the block with its heading on row r; returns the row it hands back.
  double print(double r) {
    page.clear();
    report::SetUpReportPage(page, layout);
    page.setDrawWidth(layout.lineWidth);
    double row = r;
    PrintBucklingControl(page, c, layout, row, '.');
    return row;
  }
  std::string behind(const std::string& before, double row) const {
    auto next = TextAfter(page, before, row);
    return next ? next->text : std::string();
  }

  GirderCase c = girder_report_test::DistinctGirderSession().record;
  report::ReportLayout layout;
  RecordingDrawTarget page = report_test::PrinterPage();
};

struct Entry {
  const char* label;
  double labelX;
  const char* value;
  double endX;
  double rowOffset;
  const char* unit;
};

TEST_F(GirderBucklingControl, PrintsEveryEntryInItsColumnAndRow) {
  const double r = 20;
  EXPECT_DOUBLE_EQ(print(r), r + 9.5) << "the row comes back half a row above the closing rule";

  auto heading = page.findText("Buckling Control: ");
  ASSERT_TRUE(heading);
  EXPECT_TRUE(PrintedAt(page, "Buckling Control: ", 11, r));
  EXPECT_TRUE(heading->font.bold && heading->font.italic && heading->font.underline);
  auto legend = TextAfter(page, "Buckling Control: ", r);
  ASSERT_TRUE(legend);
  EXPECT_EQ(legend->text, "(Perm. Usage Factor, UF<=1.0; Index 1=support, 2=field)");
  EXPECT_FALSE(legend->font.bold || legend->font.italic || legend->font.underline);

  const Entry entries[] = {
      {"le", 11, "1512.3", 28, 1.5, "mm"},     {"Sigxsd", 36, "-98.7", 53, 1.5, "MPa"},
      {"p0", 61, "0.012", 78, 1.5, "MPa"},     {"NSd", 11, "1500.4", 28, 2.5, "kN"},
      {"M1gRd", 36, "801.1", 53, 2.5, "kNm"},  {"M1gSd", 61, "101.5", 78, 2.5, "kNm"},
      {"NRd", 11, "2500.7", 28, 3.5, "kN"},    {"M1pRd", 36, "902.2", 53, 3.5, "kNm"},
      {"M1pSd", 61, "112.6", 78, 3.5, "kNm"},  {"NkgRd", 11, "2000.5", 28, 4.5, "kN"},
      {"M2gRd", 36, "703.3", 53, 4.5, "kNm"},  {"M2gSd", 61, "123.7", 78, 4.5, "kNm"},
      {"NkpRd", 11, "2100.6", 28, 5.5, "kN"},  {"M2pRd", 36, "604.4", 53, 5.5, "kNm"},
      {"M2pSd", 61, "134.8", 78, 5.5, "kNm"},  {"VRd", 36, "1700.9", 53, 7.5, "kN"},
      {"V1Sd", 61, "350.4", 78, 7.5, "kN"},
  };
  for (const Entry& e : entries) {
    const double row = r + e.rowOffset;
    EXPECT_TRUE(PrintedAt(page, e.label, e.labelX, row));
    EXPECT_TRUE(PrintedAt(page, "=", e.labelX + 7, row)) << e.label;
    EXPECT_TRUE(PrintedEndingAt(page, e.value, e.endX, row));
    EXPECT_EQ(behind(e.value, row), " ") << e.label;
  }

  struct Factor {
    const char* label;
    const char* value;
    const char* suffix;
    double rowOffset;
  };
  for (const Factor& f : {Factor{"UF1g = ", "0.81", " (girder)", 2.5},
                          Factor{"UF1p = ", "0.72", " (plate)", 3.5},
                          Factor{"UF2g = ", "1.23", " (girder)", 4.5},
                          Factor{"UF2p = ", "0.64", " (plate)", 5.5},
                          Factor{"UF1v = ", "0.21", "", 7.5}}) {
    const double row = r + f.rowOffset;
    EXPECT_TRUE(PrintedAt(page, f.label, 86, row));
    auto value = TextAfter(page, f.label, row);
    ASSERT_TRUE(value) << f.label;
    EXPECT_EQ(value->text, f.value);
    EXPECT_TRUE(value->font.underline) << "only the factor is underlined";
    EXPECT_FALSE(page.findText(f.label)->font.underline);
    EXPECT_EQ(behind(f.value, row), f.suffix);
    if (*f.suffix) {
      EXPECT_FALSE(TextAfter(page, f.value, row)->font.underline);
    }
  }

  auto shear = page.findText("Shear control at support: ");
  ASSERT_TRUE(shear);
  EXPECT_TRUE(PrintedAt(page, "Shear control at support: ", 11, r + 7.5));
  EXPECT_TRUE(shear->font.bold && shear->font.italic && shear->font.underline);
  EXPECT_TRUE(HasRule(page, r + 7.0));
  EXPECT_TRUE(HasRule(page, r + 10.0));
  EXPECT_TRUE(PrintedAt(page, "(NS3472, ch 12.2.5/12.4.4)", 11, r + 8.5));
  EXPECT_FALSE(page.font().bold || page.font().italic || page.font().underline);
}

TEST_F(GirderBucklingControl, ZStarStandsInMillimetresWithItsEqualsUnderTheFactors) {
  c.zStar = 0.0123;
  print(30);
  EXPECT_TRUE(PrintedAt(page, "z*", 86, 31.5));
  EXPECT_TRUE(PrintedAt(page, "= ", 86 + GridTextWidth("UF1g "), 31.5));
  EXPECT_EQ(behind("= ", 31.5), "12.3");
  EXPECT_EQ(behind("12.3", 31.5), " ");
  c.zStar = 0;
  print(30);
  EXPECT_EQ(behind("= ", 31.5), "0.0");
}

TEST_F(GirderBucklingControl, TheShearNoteAsksForMoreControlOnlyAboveHalf) {
  const std::string longNote =
      "(NS3472, ch 12.2.5/12.4.4, UF > 0.50 additional control needed, ref ch 12.2.7/12.2.8)";
  struct NoteCase {
    float uf;
    bool longForm;
  };
  for (const NoteCase& k : {NoteCase{0.5f, false}, NoteCase{0.51f, true}, NoteCase{0.49f, false},
                            NoteCase{1.7f, true}}) {
    c.UF1v = k.uf;
    print(20);
    EXPECT_EQ(PrintedAt(page, longNote, 11, 28.5), k.longForm) << k.uf;
    EXPECT_EQ(PrintedAt(page, "(NS3472, ch 12.2.5/12.4.4)", 11, 28.5), !k.longForm) << k.uf;
  }
}

TEST_F(GirderBucklingControl, AWideValueRunsLeftOverItsEqualsSign) {
  c.NSd = -12345678.9;
  print(20);
  EXPECT_TRUE(PrintedEndingAt(page, "-12345678.9", 28, 22.5));
  EXPECT_TRUE(PrintedAt(page, "=", 18, 22.5));
}

}  // namespace
}  // namespace girder
