#include "plate/report/report_columns.h"

#include <limits>

#include <gtest/gtest.h>

#include "platform/core/fakes/recording_draw_target.h"

namespace plate {
namespace {

struct ColumnsCase {
  double paper, sample;
  std::int16_t columns;
};

TEST(ReportColumns, AverageCharactersAcrossThePaperRoundHalvesToEven) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const ColumnsCase& c : {ColumnsCase{105, 20, 105}, ColumnsCase{41, 8, 102},
                               ColumnsCase{43, 8, 108}, ColumnsCase{4960.6, 916, 108}, ColumnsCase{4960.6, 893.9, 111},
                               // Nothing measurable: the A4 count.
                               ColumnsCase{0, 20, kFallbackReportColumns},
                               ColumnsCase{100, 0, kFallbackReportColumns},
                               ColumnsCase{100, -3, kFallbackReportColumns},
                               ColumnsCase{nan, 20, kFallbackReportColumns},
                               ColumnsCase{100, inf, kFallbackReportColumns},
                               ColumnsCase{100, 1e-9, kFallbackReportColumns}})
    EXPECT_EQ(ReportColumnsFor(c.paper, c.sample), c.columns) << c.paper << " / " << c.sample;
}

TEST(ReportColumns, MeasuredOnThePrinterInTheReportFont) {
  // A4 at 600 dots per inch; the recorder's characters are half an em: 11 pt is 91.67 dots, the
  // sample 916.7 dots, so 4961 dots hold 108.2 average characters.
  platform::RecordingDrawTarget printer{4961, 7016, 600};
  EXPECT_EQ(MeasureReportColumns(printer), 108);
  EXPECT_EQ(printer.font().name, "arial");
  EXPECT_EQ(printer.font().size, 11);
  // The whole paper, when the printer says how wide it is beyond its printable area.
  EXPECT_EQ(MeasureReportColumns(printer, 5100), 111);
}

}  // namespace
}  // namespace plate
