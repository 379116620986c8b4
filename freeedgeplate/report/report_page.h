#pragma once
// The one-page report of the free-edge plate program: the framed title, the project block with
// date and time, the inputs with the load sketch set among them, and the buckling result. The
// page grid is as many average character widths of "arial" 11 as fit across the paper, measured
// once at start-up, by 64 rows down. The page reads the case and the results of its last
// calculation as they stand; it never recalculates and changes nothing in the case.

#include <cstdint>
#include <string>

#include "freeedgeplate/engine/calculate.h"
#include "freeedgeplate/engine/free_edge_plate_case.h"
#include "platform/core/ports/clock.h"
#include "platform/core/ports/draw_target.h"

namespace freeedgeplate {

struct ReportLayout {
  float fontSize = 11.0f;       // body font size; the other sizes follow from it
  std::int16_t lineWidth = 4;   // the title box is drawn with lineWidth + 2
  int columns = 0;              // W: page width in grid units, measured at start-up
  int rows = 64;                // page height in grid units
  double margin = 0;            // m: left margin, a tenth of the width
  std::int16_t sketchX = 30;    // origin of the load sketch on the sketch scale
  std::int16_t sketchY = 150;
};

inline constexpr const char* kReportFont = "arial";
// The text whose measured width gives the grid: 20 characters of average width.
inline constexpr const char* kGridSample = "SmGasdfghjklpoiuytre";

// Width of the grid: paper width over the width of the 20-character sample, times 20, rounded
// to a whole number (halves to even). Both widths in the same unit.
int ReportColumns(double paperWidth, double sampleWidth);

// The start-up measurement: sets the target's font to "arial" at the body size and measures the
// sample on it. paperWidth is the paper's width in the target's current units.
ReportLayout MeasureReportLayout(platform::DrawTarget& printer, double paperWidth);

// What the page prints beside the case.
struct ReportContent {
  const FreeEdgePlateCase& c;
  std::string gradeName;    // the name of the case's grade in the plate grade table
  std::string currentFile;  // printed as it stands (paths are case-sensitive)
  CheckOutcome outcome;     // a failed check prints its error line under the usage factor
  char decimalSeparator = '.';
};

// Draws the page; the caller ends the document.
void PrintReportPage(platform::DrawTarget& page, ReportLayout& layout, const ReportContent& content,
                     const platform::Clock& clock);

}  // namespace freeedgeplate
