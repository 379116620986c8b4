#include "plate/report/report_columns.h"

#include <cmath>
#include <limits>

#include "plate/report/plate_report_layout.h"
#include "stiffener/report/report_layout.h"

namespace plate {

std::int16_t ReportColumnsFor(double paperWidth, double sampleWidth) {
  if (!(paperWidth > 0) || !(sampleWidth > 0) || !std::isfinite(paperWidth) ||
      !std::isfinite(sampleWidth))
    return kFallbackReportColumns;
  const double columns = std::nearbyint(std::round(paperWidth) / sampleWidth * 20);
  if (!(columns >= 1) || columns > std::numeric_limits<std::int16_t>::max())
    return kFallbackReportColumns;
  return static_cast<std::int16_t>(columns);
}

std::int16_t MeasureReportColumns(platform::DrawTarget& printer, double paperWidth) {
  const platform::UserScale device = printer.scale();
  printer.setScaleRect(0, 0, device.deviceWidth, device.deviceHeight);
  platform::FontSpec font;
  font.name = report::kReportFontName;
  font.size = kReportFontSize;
  printer.setFont(font);
  const double width = paperWidth > 0 ? paperWidth : device.deviceWidth;
  return ReportColumnsFor(width, printer.textWidth(kColumnSample));
}

}  // namespace plate
