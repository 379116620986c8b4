#include "plate/report/plate_report_layout.h"

#include "platform/core/number_parse.h"

namespace plate {

report::ReportLayout PlateReportLayout(std::int16_t columns) {
  report::ReportLayout layout;
  layout.lineWidth = kReportLineWidth;
  layout.pageRows = kReportRows;
  layout.pageColumns = columns;
  layout.leftMargin = 0.1 * columns;
  layout.fontSize = kReportFontSize;
  return layout;
}

std::int16_t SketchYAtRow(double row, double rows) {
  return platform::toInt16Rounded(kSketchScaleHeight * (rows - row) / rows);
}

}  // namespace plate
