#pragma once
// The width of the plate report's page grid, measured once when the program starts: the number
// of average characters of the report font at the body size across the paper of the printer
// that is current then. The report keeps that count for the life of the program, whichever
// printer the printer dialog chooses later. Plain C++ on the DrawTarget port.

#include <cstdint>

#include "platform/core/ports/draw_target.h"

namespace plate {

// The sample whose printed width gives the average character width (20 characters).
inline constexpr const char* kColumnSample = "SmGasdfghjklpoiuytre";
// The grid width used when the printer gives no usable measurement: A4 paper in the report
// font at 11 points.
inline constexpr std::int16_t kFallbackReportColumns = 111;

// Columns across a paper of the given width when the sample is sampleWidth wide (both in one
// unit): paperWidth / sampleWidth x 20, rounded to a whole number, halves to even. A width that
// gives no usable count (not positive, not finite, or beyond a 16-bit count) gives the fallback.
std::int16_t ReportColumnsFor(double paperWidth, double sampleWidth);

// Measures the column count on the printer. The target is set to its device units and to the
// report font at 11 points. paperWidth is the whole paper's width in device units; zero or less
// takes the target's own width (its printable area).
std::int16_t MeasureReportColumns(platform::DrawTarget& printer, double paperWidth = 0);

}  // namespace plate
