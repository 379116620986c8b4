#pragma once
// The layout values of the plate report: a page grid of W columns (measured at start-up) by 64
// rows over the printable area, the left margin a tenth of W, the body font at 11 points and
// rules 4 printer dots wide (the title box 6). Set afresh at the start of every page from the
// column count alone.

#include <cstdint>

#include "stiffener/report/report_layout.h"

namespace plate {

inline constexpr float kReportFontSize = 11.0f;
inline constexpr int kReportLineWidth = 4;
inline constexpr double kReportRows = 64;
// The load sketch's scale on the page: 200 across, 300 up, y up, over the same area.
inline constexpr double kSketchScaleWidth = 200;
inline constexpr double kSketchScaleHeight = 300;
inline constexpr std::int16_t kSketchX = 30;

report::ReportLayout PlateReportLayout(std::int16_t columns);

// The y of a grid row in the sketch scale, rounded to a whole unit (halves to even): the sketch
// stands on it and reaches up into the free rows above. Row 31 gives 155.
std::int16_t SketchYAtRow(double row, double rows = kReportRows);

}  // namespace plate
