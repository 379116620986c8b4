// The girder property blocks on their own: the rows below the heading row, the columns, and
// the rows the caller keeps.
#include "girder/report/girder_property_blocks.h"

#include <gtest/gtest.h>

#include "girder/report/tests/support/girder_report_session.h"
#include "stiffener/report/report_layout.h"
#include "stiffener/report/tests/support/report_test_page.h"

namespace girder {
namespace {

using report_test::PrintedAt;
using report_test::PrintedEndingAt;

class GirderPropertyBlocks : public ::testing::Test {
 protected:
  void SetUp() override {
    report::SetUpReportPage(page, report::ReportLayout{});
  }
  GirderCase c = girder_report_test::DistinctGirderSession().record;
  platform::RecordingDrawTarget page = report_test::PrinterPage();
};

TEST_F(GirderPropertyBlocks, LinesStartOneRowBelowTheHeadingRowAtTheGivenColumns) {
  PrintPropertiesFlatBar(page, c, 12.5, 40, 45, 60, '.');
  const char* labels[] = {"H", "tw", "A", "g", "Iy"};
  const char* values[] = {"600", "12.0", "10960", "86.0", "4.321E+8"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(PrintedAt(page, labels[i], 40, 13.5 + i));
    EXPECT_TRUE(PrintedAt(page, "=", 45, 13.5 + i));
    EXPECT_TRUE(PrintedEndingAt(page, values[i], 60, 13.5 + i));
  }
  EXPECT_EQ(page.texts().size(), 5u * 5) << "label, =, value, blank, unit";
}

TEST_F(GirderPropertyBlocks, TheValueEndIsAWholeUnitRoundedHalfToEven) {
  PrintPropertiesBox(page, c, 0, 40, 45, 60.5, '.');
  EXPECT_TRUE(PrintedEndingAt(page, "600", 60, 1));
  page.clear();
  PrintPropertiesBox(page, c, 0, 40, 45, 61.5, '.');
  EXPECT_TRUE(PrintedEndingAt(page, "600", 62, 1));
}

TEST_F(GirderPropertyBlocks, ABlockIsChosenByTheGirderTypeAndNoneOutsideIt) {
  c.girderType = 7;
  EXPECT_TRUE(PrintGirderProperties(page, c, 0, 53, 58, 70, ','));
  EXPECT_TRUE(PrintedAt(page, "t", 53, 3));
  EXPECT_TRUE(PrintedEndingAt(page, "12,0", 70, 3)) << "the system's decimal separator";
  EXPECT_FALSE(page.findText("Iz"));
  page.clear();
  c.girderType = 9;
  EXPECT_FALSE(PrintGirderProperties(page, c, 0, 53, 58, 70, '.'));
  EXPECT_TRUE(page.texts().empty());
}

}  // namespace
}  // namespace girder
